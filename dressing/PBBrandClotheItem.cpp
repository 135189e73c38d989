/*
 * Fills a brand piece's cell from its table record, and on a click opens the page of the record
 * last given to init.
 */
#include "dressing/PBBrandClotheItem.h"

#include "app/ui/BaseWin.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/tables/ClothesVo.h"
#include "dressing/DressingUi.h"

void PBBrandClotheItem::init(const std::shared_ptr<ClothesVo>& clothes) {
  using namespace DressingUi;
  clothesVo = clothes;
  // init can run again on the same cell with another record; the flag keeps the click listener
  // from being added a second time.
  if (!wired_) {
    DressingUi::OnClick(gameObject(), [this] { PBBrandClotheItem::OnClick(); }, this);
    wired_ = true;
  }
  if (!clothes) return;
  bw::GameObject* go = gameObject();
  SetIcon(go->Find("icon"), kClothingAtlas, clothes->iconName, false);
  SetText(go->Find("Text"), clothes->name);
  SetActive(go->Find("GetImage"), Utils::isUserHave(std::to_string(clothes->id)));
}

void PBBrandClotheItem::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (clothesVo) Core::Managers::UIMgr::g_Ins().ShowAlert("AlertBrandPictorial", std::to_string(clothesVo->id));
}
