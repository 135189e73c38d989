/*
 * Fills the suit's pop-up and, when the suit is complete, pays its diamonds in the same pass. All
 * of it runs in WindowStart and turns on two counts, the pieces owned and the size of the suit.
 * Opening is what pays, so a caller must not open it merely to look at a full suit.
 */
#include "dressing/AlertCollectDressView.h"

#include "app/services/MusicMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "data/tables/TableText.h"
#include "dressing/DressingUi.h"
#include "dressing/SummonRewards.h"
#include "engine/core/Log.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Image.h"

void AlertCollectDressView::WindowStart() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_callpopup, 1);
  int suitId = 0;
  // Text that is no number gives no suit, just like an id the table lacks; both end in the
  // warning.
  auto suit = TableText::ParseInt(m_Par, &suitId) ? JsonDic::dicSuit.Get(suitId) : nullptr;
  if (!suit) {
    bw::Log::Warn("AlertCollectDressView: no suit \"", m_Par, "\"");
    return;
  }
  bw::GameObject* root = gameObject();
  DressingUi::SetText(root->Find("Image/nameText"), suit->name);
  if (bw::GameObject* go = root->Find("Image/iconImage"))
    if (auto* img = go->GetComponent<bw::Image>()) {
      const std::string path = "Texture/IconUI/SuitIcon/" + suit->IconRes;
      auto sprite = bw::Sprites::Load(path);
      img->SetSprite(sprite);
      // The fallback gets the bare resource name, not the path that failed to load.
      if (!sprite) img->SetMissingSprite(suit->IconRes);
    }
  const int n = SummonRewards::OwnedCount(*suit);
  const int size = SummonRewards::SuitSize(*suit);
  bw::GameObject* schedule = root->Find("Image/scheduleText");
  bw::GameObject* success = root->Find("Image/successText");
  if (n == size) {
    DressingUi::SetActive(schedule, false);
    DressingUi::SetActive(success, true);
    DressingUi::SetText(success, "套装集齐，获得 " + std::to_string(suit->reward_gem));
    PlayerDataUtil::UpdateDiamont(suit->reward_gem, true);
    Core::Managers::UIMgr::g_Ins().ShowAlert("AlertGet", "reward_gem+" + std::to_string(suit->reward_gem));
    TAMgr::Instance().Track("handbook_clothesid", {{"collected_plant_id", int64_t{suit->ID}}});
  } else {
    DressingUi::SetActive(schedule, true);
    // With 4 of 7 pieces owned the label ends in "4/7".
    DressingUi::SetText(schedule, "图鉴解锁  " + std::to_string(n) + "/" + std::to_string(size));
    DressingUi::SetActive(success, false);
  }
  if (n >= size) {
    // Suit 302 gives "4" and suit 601 gives "5"; for an id not listed the pointer stays null and
    // no achievement is updated.
    const char* achievement = suit->ID == 301   ? "3"
                              : suit->ID == 302 ? "4"
                              : suit->ID == 601 ? "5"
                              : suit->ID == 701 ? "6"
                                                : nullptr;
    if (achievement) PlayerDataUtil::UpdateUserAchievement(achievement, 0);
  }
}
