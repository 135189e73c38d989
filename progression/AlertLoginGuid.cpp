/*
 * Runs the guide overlay from the saved step. In the tutorial, UpdateGuid reads the step's row,
 * sets whether taps advance, lifts the targets and places the hand; a tap on the dimmer reaches
 * ClickNode, which stores the next step and shows it. In a feature guide taps go to GongNengClick,
 * which closes the overlay at the listed steps. Targets, bubble and flower are recorded in
 * separate lists, so changing the targets leaves the other two lifted. Closing the overlay undoes
 * all three.
 */
#include "progression/AlertLoginGuid.h"

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/GuidVo.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/WinMainBg.h"
#include "progression/LevelUpChain.h"
#include "progression/TutorialSteps.h"
#include "progression/TutorialTargets.h"

using Core::Managers::UIMgr;
using N = TutorialTargets::Name;

namespace {
constexpr const char* kSelf = "AlertLoginGuid";
constexpr const char* kAttendance = "AlertDailyAttendance";
constexpr int kDelayMs = 500;

TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }

// A null object, or one without a rect transform, gives the zero vector, so the callers test their
// target for null first.
bw::Vec3 WorldPos(bw::GameObject* go) {
  auto* rt = go ? bw::RectTransform::Of(go) : nullptr;
  return rt ? rt->position() : bw::Vec3{};
}

// The nearest canvas above go that sorts inside another one (a root canvas
// is the screen's own and is never lifted).
bw::GameObject* ParentCanvasObject(bw::GameObject* go) {
  // The walk starts at the parent, so a canvas on go itself does not count. It ends at the first
  // canvas met: if that is the root, the result is null.
  for (bw::GameObject* p = go ? go->parent() : nullptr; p; p = p->parent())
    if (auto* c = p->GetComponent<bw::Canvas>()) return c->isRootCanvas() ? nullptr : p;
  return nullptr;
}
}  // namespace

void AlertLoginGuid::WindowStart() {
  BaseAlert::WindowStart();
  canvas = gameObject()->GetComponent<bw::Canvas>();
  image = gameObject()->Find("maskBg");
  npcNode = image ? image->Find("npcNode") : nullptr;
  NPC = npcNode ? npcNode->Find("NPC") : nullptr;
  TXT_BG = npcNode ? npcNode->Find("TXT_BG") : nullptr;
  bw::GameObject* text = TXT_BG ? TXT_BG->Find("des_txt") : nullptr;
  des_txt = text ? text->GetComponent<bw::Text>() : nullptr;
  hand = gameObject()->Find("hand");
  sparkle = gameObject()->Find("ItemSparkleSoftYellow");
  if (hand) {
    // The hand needs a canvas of its own to sort at 30001, one above the targets lifted to 30000;
    // otherwise a lifted button would cover it.
    auto* handCanvas = hand->GetComponent<bw::Canvas>();
    if (!handCanvas) handCanvas = hand->AddComponent<bw::Canvas>();
    handCanvas->SetOverrideSorting(true);
    handCanvas->SetSortingOrder(kHandOrder);
    hand->SetActive(false);
  }
  if (sparkle) sparkle->SetActive(false);
  if (image) {
    EventTriggerListener* taps = EventTriggerListener::Get(image);
    // Listeners already on the dimmer go first, so that one tap leads to one OnOverlayTap call.
    taps->onClick.RemoveAllListeners();
    taps->onClick.AddListener({this, &AlertLoginGuid::OnOverlayTap});
  }
  const int step = PlayerDataUtil::Guid();
  // The route of the taps is chosen here, from the step at opening. Later only FeatureGuide
  // changes it, so a tutorial that runs on past 1015 in this window keeps its taps in ClickNode.
  featureTaps_ = step > 1015;
  if (featureTaps_) {
    HideText();
  } else {
    UpdateGuid(step);
  }
  // Screens that must lie under the overlay open it with "open".
  if (m_Par == "open") {
    if (!canvas) canvas = gameObject()->AddComponent<bw::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOpenOrder);
  }
}

// The lifted objects belong to other screens and may outlive the overlay, so their canvases are
// restored here. The timers go first, since their handlers are bound to this object.
void AlertLoginGuid::OnDestroy() {
  for (const char* name : {"guid", "guid2", "guid3"}) Timers().clearTimer(name);
  DropAll();
  for (Lift& l : bubbleLift_) DropOne(l);
  for (Lift& l : spineLift_) DropOne(l);
  bubbleLift_.clear();
  spineLift_.clear();
  tweener.Kill();
  sparkleTween_.Kill();
  LevelUpChain::GuideClosed();
  BaseAlert::OnDestroy();
}

// ---- Lifting ----

void AlertLoginGuid::LiftOne(bw::GameObject* go, bool withRaycaster, std::vector<Lift>& into) {
  // The state is recorded before it is changed. A canvas at order 5 without override is stored as
  // false and 5. If the same object is lifted again, the second record holds true and 30000 with
  // nothing added, which is why records must be undone from the last to the first.
  Lift l;
  l.go = go;
  auto* c = go->GetComponent<bw::Canvas>();
  if (!c) {
    c = go->AddComponent<bw::Canvas>();
    l.addedCanvas = true;
  } else {
    l.hadOverride = c->overrideSorting();
    l.hadOrder = c->sortingOrder();
  }
  c->SetOverrideSorting(true);
  c->SetSortingOrder(kUiLayer);
  if (withRaycaster && !go->GetComponent<bw::GraphicRaycaster>()) {
    go->AddComponent<bw::GraphicRaycaster>();
    l.addedRaycaster = true;
  }
  into.push_back(l);
}

// The object is held weakly because its screen may be destroyed while it is lifted; then there is
// nothing to undo. Clearing the reference at the end makes a second drop of the same record do
// nothing.
void AlertLoginGuid::DropOne(Lift& l) {
  bw::GameObject* go = l.go.Get();
  if (!go) return;
  if (auto* c = go->GetComponent<bw::Canvas>()) {
    if (l.addedCanvas) {
      go->world().Destroy(c);
    } else {
      c->SetOverrideSorting(l.hadOverride);
      c->SetSortingOrder(l.hadOrder);
    }
  }
  if (l.addedRaycaster)
    if (auto* r = go->GetComponent<bw::GraphicRaycaster>()) go->world().Destroy(r);
  l.go = nullptr;
}

void AlertLoginGuid::DropAll() {
  // Last lifted first, so that an object lifted twice ends as it began.
  for (auto it = lastNodeList.rbegin(); it != lastNodeList.rend(); ++it) DropOne(*it);
  lastNodeList.clear();
}

// Null entries are skipped, so callers can pass the result of a failed lookup straight in. With
// drop false the earlier targets stay lifted beside the new ones.
void AlertLoginGuid::SetMaskAndBtnHiglight(bool drop, const std::vector<bw::GameObject*>& next, bool bl) {
  if (drop) DropAll();
  for (bw::GameObject* go : next) {
    if (!go) continue;
    // The holder has to be lifted before go: lifting go gives it a canvas, and the test for a
    // missing one would then fail. The order also leaves go last in the list, where Target looks
    // first.
    if (bl && !go->GetComponent<bw::Canvas>())
      if (bw::GameObject* holder = ParentCanvasObject(go)) LiftOne(holder, false, lastNodeList);
    LiftOne(go, true, lastNodeList);
  }
}

// Reads the canvas and not the lists, so the raised bubble and the hand, whose canvas sorts at
// 30001, count as lifted too.
bool AlertLoginGuid::IsLifted(const bw::GameObject* go) {
  auto* c = go ? go->GetComponent<bw::Canvas>() : nullptr;
  return c && c->overrideSorting() && c->sortingOrder() >= kUiLayer;
}

std::vector<bw::GameObject*> AlertLoginGuid::Lifted() const {
  std::vector<bw::GameObject*> out;
  for (const Lift& l : lastNodeList)
    if (bw::GameObject* go = l.go.Get()) out.push_back(go);
  return out;
}

// Searches from the end and passes over objects destroyed since, so the result may be an earlier
// target than the last one lifted.
bw::GameObject* AlertLoginGuid::Target() const {
  for (auto it = lastNodeList.rbegin(); it != lastNodeList.rend(); ++it)
    if (bw::GameObject* go = it->go.Get()) return go;
  return nullptr;
}

// An earlier lift is dropped first, so calling this twice with true leaves a single record.
void AlertLoginGuid::LiftFlowerSpine(bool on) {
  for (Lift& l : spineLift_) DropOne(l);
  spineLift_.clear();
  if (!on) return;
  if (bw::GameObject* spine = TutorialTargets::Find(N::FlowerSpine)) LiftOne(spine, false, spineLift_);
}

// ---- Hand, bubble, sparkle ----

void AlertLoginGuid::showHandAt(bw::GameObject* go, float offsetX, float offsetY) {
  auto* handRt = hand ? bw::RectTransform::Of(hand) : nullptr;
  if (!handRt || !go) return;
  hand->SetActive(true);
  // A pulse cut off midway would leave the hand at its momentary size, so the old tween is killed
  // and the scale set back to 1 before the new one starts.
  tweener.Kill();
  handRt->SetLocalScale({1, 1, 1});
  const bw::Vec3 at = WorldPos(go);
  handRt->SetPosition({at.x + offsetX * Utils::WorldUnit, at.y + offsetY * Utils::WorldUnit, at.z});
  tweener = bw::UiTweens::PunchScale(handRt, {0.5f, 0.5f, 0.5f}, 1.0f, 1, 0).SetEase(bw::Ease::Linear).SetLoops(-1);
}

// The default offset is half a world unit along x and minus half a unit along y from the target's
// position.
void AlertLoginGuid::showHand(bw::GameObject* go) { showHandAt(go, 0.5f, -0.5f); }

// Runs from a timer as well, so it asks for the target again instead of keeping a pointer to a
// button that may be gone by then. With no target left the hand stays as it is.
void AlertLoginGuid::ShowGuidBtn() { showHand(Target()); }

void AlertLoginGuid::ShowMakeUpHand() { showHand(Target()); }

// A hidden hand is left alone, so callers show it before raising it.
void AlertLoginGuid::RaiseHand() {
  if (!hand || !hand->activeSelf()) return;
  auto* c = hand->GetComponent<bw::Canvas>();
  if (!c) c = hand->AddComponent<bw::Canvas>();
  c->SetOverrideSorting(true);
  c->SetSortingOrder(kHandOrder);
}

void AlertLoginGuid::HideHand() {
  tweener.Kill();
  if (hand) hand->SetActive(false);
}

void AlertLoginGuid::RemoveTween() { HideHand(); }

void AlertLoginGuid::ShowText(const GuidVo* guidVo) {
  // A step without a text row keeps the bubble hidden: there is nothing to
  // say, and the step still goes on as usual.
  if (!guidVo) {
    bw::Log::Warn("No guide text for step ", PlayerDataUtil::Guid(), "; the bubble stays hidden.");
    return;
  }
  if (npcNode) npcNode->SetActive(true);
  if (TXT_BG) TXT_BG->SetActive(true);
  // From step 1008 on the bubble is lifted as well, or pop-ups could cover it. The test for an
  // empty list keeps a second ShowText, with no HideText between, from lifting it again.
  if (PlayerDataUtil::Guid() >= 1008 && bubbleLift_.empty() && npcNode && TXT_BG) {
    LiftOne(npcNode, true, bubbleLift_);
    LiftOne(TXT_BG, true, bubbleLift_);
  }
  if (des_txt) des_txt->SetText(guidVo->des);
}

void AlertLoginGuid::HideText() {
  if (npcNode) npcNode->SetActive(false);
  if (TXT_BG) TXT_BG->SetActive(false);
  for (auto it = bubbleLift_.rbegin(); it != bubbleLift_.rend(); ++it) DropOne(*it);
  bubbleLift_.clear();
}

bool AlertLoginGuid::BubbleShown() const { return npcNode && npcNode->activeSelf() && TXT_BG && TXT_BG->activeSelf(); }

const std::string& AlertLoginGuid::BubbleText() const {
  static const std::string kNone;
  return des_txt ? des_txt->text() : kNone;
}

void AlertLoginGuid::showParticle(bw::GameObject* go) {
  auto* rt = sparkle ? bw::RectTransform::Of(sparkle) : nullptr;
  if (!rt || !go) return;
  sparkle->SetActive(true);
  rt->SetPosition(WorldPos(go));
  // The stand-in effect: a soft glow that breathes.
  sparkleTween_.Kill();
  rt->SetLocalScale({1, 1, 1});
  sparkleTween_ = bw::UiTweens::Scale(rt, 1.25f, 0.6f).SetLoops(-1, bw::LoopType::Yoyo);
}

// Step 1014 places the sparkle twice: at once, and here 500 ms later with a fresh lookup, so that
// it ends on the dress item even if that has moved meanwhile.
void AlertLoginGuid::PlaceSparkleAtDressItem() {
  bw::GameObject* item = TutorialTargets::Find(N::DressItem);
  auto* rt = sparkle ? bw::RectTransform::Of(sparkle) : nullptr;
  if (!item || !rt) return;
  rt->SetPosition(WorldPos(item));
}

// ---- The first-run steps ----

void AlertLoginGuid::Guid1003(bw::GameObject* go) {
  if (!go) return;
  SetMaskAndBtnHiglight(false, {go}, false);
  showHand(go);
}

void AlertLoginGuid::Guid1008(bw::GameObject* go) {
  (void)go;  // its canvas goes back with every other lifted object
  DropAll();
}

void AlertLoginGuid::UpdateGuid(int id) {
  // The bubble is hidden before the row is looked up. An id without a row therefore changes
  // nothing else, and isClick keeps the value of the step before.
  HideText();
  const TutorialSteps::Row* row = TutorialSteps::Of(id);
  if (!row) return;
  isClick = row->taps;
  // Hides the hand left over from an earlier step; placing it is up to the cases below.
  if (row->hand == TutorialSteps::Target::None) HideHand();
  if (row->text) ShowText(PlayerDataUtil::GetGuidVo(id).get());
  switch (id) {
    case 1003:
      Guid1003(TutorialTargets::Find(N::SowBtn));
      break;
    case 1004: {
      bw::GameObject* plot = TutorialTargets::Find(N::Plot);
      bw::GameObject* seed = TutorialTargets::Find(N::SeedCell);
      SetMaskAndBtnHiglight(true, {plot, seed}, false);
      auto* handRt = hand ? bw::RectTransform::Of(hand) : nullptr;
      // The hand shows the drag from seed to plot, starting three world units above the seed cell.
      // If either end is not found, the other is still lifted but the movement is left out.
      if (!handRt || !plot || !seed) break;
      hand->SetActive(true);
      tweener.Kill();
      handRt->SetLocalScale({1, 1, 1});
      const bw::Vec3 from = WorldPos(seed);
      handRt->SetPosition({from.x, from.y + 3 * Utils::WorldUnit, from.z});
      tweener = bw::UiTweens::Move(handRt, WorldPos(plot), 1.0f).SetEase(bw::Ease::Linear).SetLoops(-1);
      break;
    }
    case 1005: {
      bw::GameObject* bubble = TutorialTargets::Find(N::Bubble);
      SetMaskAndBtnHiglight(true, {bubble}, true);
      showHand(bubble);
      break;
    }
    case 1007: {
      bw::GameObject* plot = TutorialTargets::Find(N::Plot);
      SetMaskAndBtnHiglight(true, {plot}, false);
      showHand(plot);
      break;
    }
    case 1008:
      Guid1008(TutorialTargets::Find(N::Plot));
      break;
    case 1009:
      if (bw::GameObject* collect = TutorialTargets::Find(N::CollectBtn)) {
        showHand(collect);
        RaiseHand();
      }
      break;
    case 1010:
      SetMaskAndBtnHiglight(true, {TutorialTargets::Find(N::Bubble)}, true);
      // The flower has its own list, so DropAll does not touch it; step 1011 takes it down
      // explicitly.
      LiftFlowerSpine(true);
      break;
    case 1011:
      LiftFlowerSpine(false);
      DropAll();
      break;
    case 1012:
      showHand(TutorialTargets::Find(N::SummonNewBtn));
      break;
    case 1014: {
      SetMaskAndBtnHiglight(true, {TutorialTargets::Find(N::DressUpObj)}, false);
      showParticle(TutorialTargets::Find(N::DressItem));
      Timers().doOnce("guid", kDelayMs, Handler(this, &AlertLoginGuid::PlaceSparkleAtDressItem));
      // Storing 1015 here makes the next tap count as a tap on step 1015, although the screen was
      // set up for 1014. Whether that tap is accepted still depends on the taps flag of the 1014
      // row.
      PlayerDataUtil::Guid(1015);
      break;
    }
    default:
      break;
  }
}

// Moves on whatever isClick says, unlike a tap on the dimmer, so it also serves steps whose row
// ignores such taps.
void AlertLoginGuid::Click() {
  if (sparkle) sparkle->SetActive(false);
  sparkleTween_.Kill();
  const int step = PlayerDataUtil::Guid() + 1;
  PlayerDataUtil::Guid(step);
  UpdateGuid(step);
}

void AlertLoginGuid::isHand() {
  if (!TutorialTargets::PlotAtHarvest()) return;
  showHand(TutorialTargets::Find(N::Bubble));
  RaiseHand();
}

void AlertLoginGuid::Hand() {
  showHand(TutorialTargets::Find(N::DiamondBtn));
  RaiseHand();
}

void AlertLoginGuid::OnOverlayTap(bw::GameObject* go, bw::PointerEventData* data) {
  if (featureTaps_) {
    GongNengClick();
  } else {
    ClickNode(go, data);
  }
}

void AlertLoginGuid::ClickNode(bw::GameObject*, bw::PointerEventData*) {
  if (!isClick) return;
  const int step = PlayerDataUtil::Guid();
  // Tested before the step is raised, so the saved step stays at kLast when the tutorial ends.
  if (step == TutorialSteps::kLast) return EndTutorial();
  PlayerDataUtil::Guid(step + 1);
  UpdateGuid(step + 1);
}

void AlertLoginGuid::EndTutorial() {
  // The wardrobe panel, the last lifted object, goes back as it was.
  DropAll();
  UIMgr& ui = UIMgr::g_Ins();
  ui.CloseAlert(kSelf);
  ui.ShowAlert(kAttendance);
}

void AlertLoginGuid::GongNengClick() {
  // While a target is lifted the player has to use that target and not the dimmer. HideGuidBtn
  // clears the flag.
  if (isGuid) return;
  // The steps at which a feature guide has said its last word.
  static constexpr int kLastSteps[] = {1019, 1022, 1030, 1045, 1046, 1060, 1071, 1080, 2002, 2031, 2040, 2052, 2060};
  // At 1080, the step MakeUpGuid stores, a tap closes the overlay; at a step missing from the
  // list, such as 1039, it does nothing.
  const int step = PlayerDataUtil::Guid();
  for (int last : kLastSteps)
    if (step == last) {
      UIMgr::g_Ins().CloseAlert(kSelf);
      return;
    }
}

void AlertLoginGuid::FeatureGuide(int step) {
  featureTaps_ = true;
  // Must precede ShowText, which reads the stored step: 1060 and 1080 both reach its limit of
  // 1008, so the bubble is raised above pop-ups.
  PlayerDataUtil::Guid(step);
  const std::string marker = std::to_string(step);
  auto markers = PlayerDataUtil::FunctionGuid();
  if (!markers) markers = NewList<SavedText>();
  // A guide started again finds its marker and adds no duplicate. The list goes back to the store
  // either way, which also covers one newly made because none was saved.
  if (!PlayerDataUtil::IsGuid(marker)) markers->push_back(SavedText(marker));
  PlayerDataUtil::FunctionGuid(markers);
  ShowText(PlayerDataUtil::GetGuidVo(step).get());
}

// ---- Guides on other screens' buttons ----

void AlertLoginGuid::ShowGuideBtn(bw::GameObject* btn, bool bl) {
  isGuid = true;
  // The button is lifted before the hand is asked for, because the delayed path finds it through
  // Target, as the last object lifted.
  SetMaskAndBtnHiglight(true, {btn}, false);
  HideText();
  if (bl) {
    showHand(btn);
  } else {
    Timers().doOnce("guid3", kDelayMs, Handler(this, &AlertLoginGuid::ShowGuidBtn));
  }
}

void AlertLoginGuid::ShowGuideBtn(bw::GameObject* btn, float OffsetX, float OffsetY) {
  isGuid = true;
  SetMaskAndBtnHiglight(true, {btn}, false);
  HideText();
  showHandAt(btn, OffsetX, OffsetY);
}

void AlertLoginGuid::MakeUpHand(bw::GameObject* btn) {
  isGuid = true;
  SetMaskAndBtnHiglight(true, {btn}, false);
  HideText();
  Timers().doOnce("guid2", kDelayMs, Handler(this, &AlertLoginGuid::ShowMakeUpHand));
}

void AlertLoginGuid::HideGuidBtn(bw::GameObject* btn) {
  isGuid = false;
  // Only the override is switched off. The lift record stays in the list, so a canvas or raycaster
  // that lifting added is removed by the next DropAll.
  if (auto* c = btn ? btn->GetComponent<bw::Canvas>() : nullptr) c->SetOverrideSorting(false);
}

// ---- Feature guides started by the wardrobe and the book ----

void AlertLoginGuid::MakeUpGuid() { FeatureGuide(1080); }

void AlertLoginGuid::OutfitGuid() { FeatureGuide(1060); }

void AlertLoginGuid::ColorChallengeGuideFine() {
  if (PlayerDataUtil::Guid() != 1039) return;
  // 1046 is among kLastSteps, so once isGuid is clear and taps go to GongNengClick, the next one
  // closes the overlay. The bubble still shows the text of 1039.
  PlayerDataUtil::Guid(1046);
  auto& ui = UIMgr::g_Ins();
  bw::GameObject* hub = ui.IsExistWin("WinMainBg") ? ui.GetWinComponentByName("WinMainBg") : nullptr;
  if (auto* main = hub ? hub->GetComponent<WinMainBg>() : nullptr)
    if (bw::GameObject* dye = main->GetDressItemColor()) HideGuidBtn(dye);
  HideHand();
  ShowText(PlayerDataUtil::GetGuidVo(1039).get());
}
