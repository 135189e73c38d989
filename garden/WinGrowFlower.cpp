/*
 * Runs the plots and the seed bag of the garden window. WindowStart registers the listeners, finds
 * the scenery, wires the buttons and only then fills the bag, the plots and the backgrounds. Plots
 * are the children of PlantLayer, paired by position with the keys of Utils::LandKeys, so the
 * order of the children matters. Whether the bag is up is kept in the bag's own isTip flag, which
 * every raise and lowering goes through.
 */
#include "garden/WinGrowFlower.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "app/ui/GuideTargets.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/anim/Moves.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTemplate.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerScript.h"
#include "garden/GardenGuideHooks.h"
#include "garden/LightMgrScript.h"
#include "garden/seedNodeScript.h"

namespace {
constexpr float kBagRise = 400;  // canvas units the seed bag moves
}

void WinGrowFlower::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseWin::ReadTemplateFields(fields);
  seedNode = fields.GetObject("seedNode");
  downBtnNode = fields.GetObject("downBtnNode");
  PlantLayer = fields.GetObject("PlantLayer");
  ChallengeLevelTips = fields.GetObject("ChallengeLevelTips");
  if (bw::GameObject* lights = fields.GetObject("LightMgr")) LightMgr = lights->GetComponent<LightMgrScript>();
}

// The order counts: FindScenery must come before UpdateBgByTime and UpdateSeasonBg, which draw on
// the pictures it finds, and the plots must be set up before the fairy's work is settled on them.
void WinGrowFlower::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::FLOWER_STATE, {this, &WinGrowFlower::showStatePopu});
  bus.RigisterListener(MessageName::UP_LEVEL, {this, &WinGrowFlower::updateFlowerLock});
  registered_ = true;
  StartScenery();
  bus.SendMessage(MessageName::WIN_TOP_CHANGE, 2);
  bus.SendMessage(MessageName::POPUPMGR_SHOW_CHALLENGE);
  if (LightMgr) LightMgr->Init();
  FindScenery();

  if (bw::GameObject* close = seedNode ? seedNode->Find("Image") : nullptr)
    if (auto* b = close->GetComponent<bw::Button>()) b->onClick.AddListener([this] { HideSeedNodeTween(); }, this);
  if (bw::GameObject* sow = GetSowBtn())
    if (auto* b = sow->GetComponent<bw::Button>()) b->onClick.AddListener([this] { SowBtnClick(); }, this);

  GuideTargets::SetObject("WinGrowFlower/ChangeBtn", GetChangeBtn());
  GuideTargets::SetStep("WinGrowFlower/HideSeedNodeTween", {this, &WinGrowFlower::HideSeedNodeTween});

  if (seedNodeScript* bag = Bag()) bag->Init();
  // Every plot catches up with the time away, then the fairy's work is
  // settled; all of it is saved once.
  PlayerDataUtil::SaveBatch batch;
  updateFlowerType();
  UpdateBgByTime();
  UpdateSeasonBg();
  const int step = PlayerDataUtil::Guid();
  // Step 1001 opens the login guide and steps above 1015 ask for the phone pop-up; a step between,
  // such as 1010, does neither.
  if (step > 1015) bus.SendMessage(MessageName::POPUPMGR_OPEN_PHONE);
  if (step == 1001) Core::Managers::UIMgr::g_Ins().ShowAlert("AlertLoginGuid");
  // Has to stay in this scope: batch lives until the function returns, and a settlement run after
  // that would no longer share its single save.
  if (ElfHangUpMgr* fairy = ElfHangUpMgr::Instance()) fairy->SettlementFlower();
}

void WinGrowFlower::OnDestroy() {
  if (registered_) {
    MessageCenter& bus = MessageCenter::Instance();
    bus.RemoveListener(MessageName::FLOWER_STATE, {this, &WinGrowFlower::showStatePopu});
    bus.RemoveListener(MessageName::UP_LEVEL, {this, &WinGrowFlower::updateFlowerLock});
  }
  // Stands outside the test above because the scenery keeps a flag of its own and also has a timer
  // to clear.
  StopScenery();
  BaseWin::OnDestroy();
}

seedNodeScript* WinGrowFlower::Bag() const { return seedNode ? seedNode->GetComponent<seedNodeScript>() : nullptr; }

// The shorter of the two lists sets the end: 9 keys and 6 children set up six plots. A child
// without a FlowerScript still uses up its key, so the plots after it keep theirs.
void WinGrowFlower::updateFlowerType() {
  if (!PlantLayer) return;
  const auto keys = Utils::LandKeys();
  for (size_t i = 0; i < keys.size() && i < PlantLayer->ChildCount(); ++i)
    if (auto* plot = PlantLayer->Child(i)->GetComponent<FlowerScript>()) plot->Info(keys[i]);
}

void WinGrowFlower::updateFlowerLock(const Message&) {
  if (!PlantLayer) return;
  const auto keys = Utils::LandKeys();
  for (size_t i = 0; i < keys.size() && i < PlantLayer->ChildCount(); ++i)
    if (auto* plot = PlantLayer->Child(i)->GetComponent<FlowerScript>()) plot->CheckLock(keys[i]);
}

// The message carries a plot id. Only the first plot with that id is looked at, and the bag rises
// only if that plot is empty.
void WinGrowFlower::showStatePopu(const Message& m) {
  const std::string* plotId = m.BodyAs<std::string>();
  if (!plotId || !PlantLayer) return;
  for (size_t i = 0; i < PlantLayer->ChildCount(); ++i)
    if (auto* plot = PlantLayer->Child(i)->GetComponent<FlowerScript>(); plot && plot->id == *plotId) {
      if (plot->flowerType == FlowerType::EMPTY) SeedNodeTween();
      return;
    }
}

// The target is the present height plus the distance: from y 100, a distance of 400 ends at 500
// and -400 brings it back to 100. Callers must therefore alternate the two, which the isTip tests
// see to.
void WinGrowFlower::MoveSeedNode(float by) {
  auto* rt = bw::RectTransform::Of(seedNode);
  if (!rt) return;
  bw::Moves::MoveTo(seedNode, bw::MoveArgs().y(rt->position().y + by).time(0.5f).easetype(bw::Ease::Spring));
}

void WinGrowFlower::SeedNodeTween() {
  seedNodeScript* bag = Bag();
  // A second raise would lift the bag another 400 units, so a bag already up is left alone.
  if (!bag || bag->isTip()) return;
  // The list returns to the same scroll position at each raise, wherever the last visit left it.
  if (bag->ScrollView)
    if (auto* scroll = bag->ScrollView->GetComponent<bw::ScrollRect>()) scroll->SetNormalizedPosition({0, 1});
  Utils::NodeTweenUp(downBtnNode);
  bag->isTip(true);
  MoveSeedNode(kBagRise);
}

// Called by the bag's close button and by the guide step registered in WindowStart. When the bag
// is already down nothing moves; otherwise it would sink a further 400 units.
void WinGrowFlower::HideSeedNodeTween() {
  seedNodeScript* bag = Bag();
  if (!bag || !bag->isTip()) return;
  bag->isTip(false);
  MoveSeedNode(-kBagRise);
  Utils::NodeTweenDown(downBtnNode);
}

void WinGrowFlower::SowBtnClick() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
  // Up to and including step 1003 the tap also counts as a click for the guide, which is told
  // before the bag rises.
  if (PlayerDataUtil::Guid() <= 1003) GardenGuideHooks::Click();
  SeedNodeTween();
}

bw::GameObject* WinGrowFlower::GetChangeBtn() const { return gameObject()->Find("ChangeBtn"); }
bw::GameObject* WinGrowFlower::GetSowBtn() const { return downBtnNode ? downBtnNode->Find("SowBtn") : nullptr; }
bw::GameObject* WinGrowFlower::GetFlower() const {
  return PlantLayer && PlantLayer->ChildCount() ? PlantLayer->Child(0) : nullptr;
}
// The path has to match the object names in the window's template. An empty bag, like a missing
// node, gives null.
bw::GameObject* WinGrowFlower::SeedPre() const {
  bw::GameObject* content = seedNode ? seedNode->Find("Scroll View/Viewport/Content") : nullptr;
  return content && content->ChildCount() ? content->Child(0) : nullptr;
}
bw::GameObject* WinGrowFlower::FlowerNode() const {
  bw::GameObject* p = GetFlower();
  auto* plot = p ? p->GetComponent<FlowerScript>() : nullptr;
  return plot ? plot->GetFlowerIcon() : nullptr;
}
bw::GameObject* WinGrowFlower::FlowerSpine() const {
  bw::GameObject* p = GetFlower();
  auto* plot = p ? p->GetComponent<FlowerScript>() : nullptr;
  return plot ? plot->GetSpine() : nullptr;
}
// NONE also stands for a missing first plot, so callers cannot tell that case from a plot whose
// stage is NONE.
StageTyope WinGrowFlower::GatstageType() const {
  bw::GameObject* p = GetFlower();
  auto* plot = p ? p->GetComponent<FlowerScript>() : nullptr;
  return plot ? plot->stageType : StageTyope::NONE;
}
