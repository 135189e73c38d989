/*
 * Runs the home hub from opening to destruction: it finds the character and the wardrobe panel,
 * builds the part tabs, and subscribes to the two messages that change the character's look. A tab
 * click passes through OnToggleClick, which slides the panel in if needed and tells the wardrobe
 * list which part to show; ClickCanvas takes the panel back. Both share moveType, which also
 * matches whether the click catcher is active. The getters at the end look up live tabs and cells
 * on each call and return null when there is none.
 */
#include "home/WinMainBg.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "data/badges/RedDotItem.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "dressing/DressingUi.h"
#include "dressing/EquipScript.h"
#include "dressing/PlayerScript.h"
#include "dressing/SpineChage.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTemplate.h"

namespace {
// Used both as an index into tabs_ and as a sibling index under the tab content. The two agree as
// long as that content starts empty and each tab made has a Toggle.
constexpr int kDressTab = 2;
constexpr const char* kTabContent = "WinMain/DressUpObj/Scroll View/Viewport/Content";
constexpr const char* kListContent = "WinMain/DressUpObj/Image/Scroll View/Viewport/Content";

// The tutorial's first steps and the colour guide's step 1038 lead to the
// dress tab: no other tab answers then.
bool OnlyDressTab() {
  const int step = PlayerDataUtil::Guid();
  return step <= 1015 || step == 1038;
}
}  // namespace

void WinMainBg::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.SendMessage(MessageName::WIN_TOP_CHANGE, 1);
  if (bw::GameObject* player = m_UI ? m_UI->Find("Player") : nullptr) {
    spineChage = player->GetComponent<SpineChage>();
    playerScript = player->GetComponent<PlayerScript>();
  }
  if (m_UI) {
    dressUpObj_ = m_UI->Find("WinMain/DressUpObj");
    // The resting place is read once, before anything slides. Both slide targets are worked out
    // from it, so repeated slides cannot make the panel drift.
    if (auto* rt = dressUpObj_ ? dressUpObj_->GetComponent<bw::RectTransform>() : nullptr) rest_ = rt->anchoredPosition();
    clickLayer_ = m_UI->Find("WinMain/clickLayer");
    if (bw::GameObject* content = m_UI->Find(kListContent)) equipScript = content->GetComponent<EquipScript>();
  }
  BuildPartTabs();
  // The catcher stays off while the panel is at rest, so it cannot take taps meant for the room.
  DressingUi::SetActive(clickLayer_, false);
  DressingUi::OnClick(clickLayer_, [this] { ClickCanvas(); }, this);
  if (MusicMgr* music = MusicMgr::Instance()) music->PlayBg(MusicType::MusicEffect::MainScene);
  // The dresser first, then the rig.
  if (spineChage) spineChage->Init();
  if (playerScript) playerScript->Init();
  bus.RigisterListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RigisterListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  // The first tutorial steps open the wardrobe on the dress tab.
  if (PlayerDataUtil::Guid() <= 1015 && tabs_.size() > kDressTab) {
    bw::Toggle* dress = tabs_[kDressTab];
    dress->SetIsOn(true);
    // The direct call opens the panel whether or not SetIsOn notified the listener; if it did,
    // moveType keeps the slide from starting twice.
    OnToggleClick(dress, true);
  }
}

void WinMainBg::BuildPartTabs() {
  bw::GameObject* content = m_UI ? m_UI->Find(kTabContent) : nullptr;
  auto tpl = bw::UiTemplate::Load("Prefab/ItemPrefab/PartsBtn");
  if (!content || !tpl) {
    bw::Log::Error("WinMainBg: no part tabs (", content ? "template" : "tab content", " missing)");
    // tabs_ stays empty here, so GetDressBtn returns null and the tutorial opening in WindowStart
    // is skipped.
    return;
  }
  auto* group = content->GetComponent<bw::ToggleGroup>();
  for (const auto& [key, part] : JsonDic::dicParts) {
    (void)part;
    bw::GameObject* tab = tpl->Instantiate(world(), content);
    if (!tab) continue;
    tab->SetName(key);  // a tab is found by its part ("…/Content/dress")
    DressingUi::SetIcon(tab->Find("icon"), DressingUi::kMainSceneAtlas, key, true);
    if (bw::GameObject* dot = tab->Find("RedDotItem"))
      if (auto* badge = dot->GetComponent<RedDotItem>()) badge->InitRedDot({Utils::GetRedDotType(key)});
    auto* toggle = tab->GetComponent<bw::Toggle>();
    if (!toggle) continue;
    toggle->onValueChanged.RemoveAllListeners();
    // The tab is switched off silently and joins its group before the listener is added, so
    // building the tabs does not count as a choice by the player.
    toggle->SetIsOnWithoutNotify(false);
    if (group) toggle->SetGroup(group);
    toggle->onValueChanged.AddListener([this, toggle](bool on) { OnToggleClick(toggle, on); }, this);
    tabs_.push_back(toggle);
  }
}

void WinMainBg::OnToggleClick(bw::Toggle* toggle, bool value) {
  // Switching tabs also reports the one that goes off; only the one that comes on is a choice.
  if (!value || !toggle) return;
  const int index = toggle->gameObject()->SiblingIndex();
  // At step 1010 tab 0 stops here, before the sound and the slide; at step 1020 it goes through.
  if (OnlyDressTab() && index != kDressTab) return;
  PlayClickEffect();
  // With the panel already out, another tab only swaps the list. From a resting x of 300 the first
  // choice slides the panel to 94.
  if (!moveType && dressUpObj_) {
    moveType = true;
    DressingUi::SetActive(clickLayer_, true);
    SlidePanel({rest_.x - kPanelSlide, rest_.y});
  }
  if (equipScript) equipScript->showEquip(index);
}

void WinMainBg::ClickCanvas() {
  if (!moveType) return;
  moveType = false;
  DressingUi::SetActive(clickLayer_, false);
  SlidePanel(rest_);
}

// The panel goes between two fixed places, its place at rest and 206 units
// in, so a tap on the catcher while it still slides brings it home.
void WinMainBg::SlidePanel(bw::Vec2 to) {
  auto* rt = dressUpObj_ ? dressUpObj_->GetComponent<bw::RectTransform>() : nullptr;
  if (!rt) return;
  // The earlier tween must stop first, or two tweens would write the same position when a tap
  // comes in mid-slide.
  slide_.Kill();
  slide_ = bw::UiTweens::MoveAnchored(rt, to, 0.5f).SetEase(bw::Ease::Spring);
}

bw::GameObject* WinMainBg::GetDressBtn() const {
  return tabs_.size() > kDressTab ? tabs_[kDressTab]->gameObject() : nullptr;
}

bw::GameObject* WinMainBg::GetDressItem() const {
  bw::RecycleList* cells = equipScript ? equipScript->recycleList() : nullptr;
  if (!cells) return nullptr;
  // The list reports the cells now in view, so once the first item is scrolled away this returns
  // null.
  for (const auto& [index, go] : cells->VisibleItems())
    if (index == 0) return go;
  return nullptr;
}

bw::GameObject* WinMainBg::GetDressItemColor() const {
  bw::GameObject* first = GetDressItem();
  return first ? first->Find("byebtn") : nullptr;
}

bw::GameObject* WinMainBg::getColorItem() const {
  bw::RecycleList* cells = equipScript ? equipScript->recycleList() : nullptr;
  if (!cells) return nullptr;
  bw::GameObject* best = nullptr;
  int bestIndex = -1;
  for (const auto& [index, go] : cells->VisibleItems()) {
    // A cell's index may lie outside the current items, so it is checked before the lookup.
    if (index < 0 || index >= static_cast<int>(equipScript->items.size())) continue;
    const auto& clothes = equipScript->items[static_cast<size_t>(index)].clothes;
    // The lowest index wins whatever order the cells come in: with dyeable pieces at 7 and 2, the
    // cell for 2 is returned.
    if (clothes && clothes->color == 1 && (bestIndex < 0 || index < bestIndex)) {
      best = go;
      bestIndex = index;
    }
  }
  return best;
}

void WinMainBg::OnUpdateMainSpine(const Message&) {
  if (playerScript) playerScript->Init();
}

void WinMainBg::OnOutfitReplaceClothes(const Message&) {
  // The dresser takes the replaced outfit before the rig is refreshed, the same order as in
  // WindowStart.
  if (spineChage) spineChage->SpineInfoOutfit();
  if (playerScript) playerScript->SpineInfo();
}

void WinMainBg::OnDestroy() {
  // The bus holds this window's pointer, so both subscriptions go before the base class finishes
  // the teardown.
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::UPDATE_MAIN_SPINE, {this, &WinMainBg::OnUpdateMainSpine});
  bus.RemoveListener(MessageName::OUTFIT_REPLACE_CLOTHES, {this, &WinMainBg::OnOutfitReplaceClothes});
  BaseWin::OnDestroy();
}
