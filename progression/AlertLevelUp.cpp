/*
 * Fills the level-up window from the chain's current entry and the level table, then credits the
 * diamonds if the chain says they are still due. When the window goes, the chain is told by window
 * name.
 */
#include "progression/AlertLevelUp.h"

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "progression/LevelUpChain.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
void SetText(bw::GameObject* go, const std::string& s) {
  if (auto* t = go ? go->GetComponent<bw::Text>() : nullptr) t->SetText(s);
}
}  // namespace

void AlertLevelUp::WindowStart() {
  if (bw::GameObject* b = gameObject()->Find("Bg/BtnSure"))
    if (auto* btn = b->GetComponent<bw::Button>()) btn->onClick.AddListener([this] { ClickCloseBtn(nullptr); }, this);
  const LevelUpChain::Entry* entry = LevelUpChain::Current();
  auto lv = PlayerDataUtil::Level();
  // Without a chain entry the saved level stands in, and 1 if there is none. A level without a
  // table row pays 0.
  const int level = entry ? entry->level : (lv ? lv->level : 1);
  auto row = Utils::LevelData(std::to_string(level));
  const int gem = row ? row->reward_gem : 0;
  SetText(gameObject()->Find("Bg/Text"), std::to_string(level));
  // The first reward slot shows the diamonds; the others keep the template's.
  bw::GameObject* rewards = gameObject()->Find("Bg/RewardList");
  if (bw::GameObject* slot = rewards && rewards->ChildCount() > 0 ? rewards->Child(0) : nullptr) {
    if (auto* icon = slot->Find("icon") ? slot->Find("icon")->GetComponent<bw::Image>() : nullptr) {
      auto diamond = JsonDic::dicItem.Get(2);
      const std::string name = diamond ? diamond->res : std::string();
      auto sprite = Utils::LoadAtlasSprite("Texture/IconUI/ItemIcon/ItemIcon", name);
      icon->SetSprite(sprite);
      if (!sprite && !name.empty()) icon->SetMissingSprite(name);
    }
    SetText(slot->Find("num"), std::to_string(gem));
  }
  // Payment rests on TakeReward alone: a template without the reward slot or icon still pays, and
  // when it returns false the amount is shown but not credited.
  if (LevelUpChain::TakeReward()) PlayerDataUtil::UpdateDiamont(gem, true);
}

void AlertLevelUp::OnDestroy() {
  // Reported before the base class tears the window down.
  LevelUpChain::PopupGone(m_WinName);
  BaseAlert::OnDestroy();
}
