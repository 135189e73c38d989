/*
 * Fills a flower's cell from its seed record and the player's count of that flower. The count
 * taken in init also decides whether a later click opens the page, so the cell needs another init
 * to unlock after a flower is obtained.
 */
#include "dressing/PBFlowerItem.h"

#include "app/ui/BaseWin.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/RankEnum.h"
#include "data/tables/SeedVo.h"
#include "dressing/DressingUi.h"
#include "dressing/PictorialBookArt.h"

int PBFlowerItem::FlowerCount(int seedId) {
  auto flowers = PlayerDataUtil::DicPBFlower();
  return flowers ? flowers->Get(seedId) : 0;
}

void PBFlowerItem::init(const std::shared_ptr<SeedVo>& seed) {
  using namespace DressingUi;
  seedVo = seed;
  if (!wired_) {
    DressingUi::OnClick(gameObject(), [this] { PBFlowerItem::OnClick(); }, this);
    wired_ = true;
  }
  if (!seed) return;
  bw::GameObject* go = gameObject();
  num = FlowerCount(seed->id);
  SetText(go->Find("name"), seed->name);
  // The badge's sprite name is the RankEnum name of the number that Utils::GetRank makes of the
  // seed's rank.
  SetIcon(go->Find("Level"), PictorialBookArt::kBookAtlas,
          std::string(RankEnumName(static_cast<RankEnum>(Utils::GetRank(seed->rank)))), false);
  const bool have = num > 0;
  SetActive(go->Find("lock"), !have);
  SetActive(go->Find("Icon"), have);
  if (have) {
    // A seed's growth pictures are filed under its Pic_id.
    auto pictures = Utils::picData(seed->Pic_id);
    // Without a growth-picture record, the Pic_id itself serves as the sprite name.
    SetIcon(go->Find("Icon"), PictorialBookArt::kFlowerAtlas, pictures ? pictures->SlotPic5 : seed->Pic_id, false);
  }
}

void PBFlowerItem::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (!seedVo || num <= 0) return;
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertFlowerPictorial", std::to_string(seedVo->id));
}
