/*
 * Fills a page for one clothes id from the clothes table and, when the piece's suitID is also
 * found in the brand table, from that brand row. The get button then maps the piece's gettype to
 * the view where it is obtained. Three of the four routes hand BookRoutes an unlock type as well;
 * the shop is opened without one.
 */
#include "dressing/AlertBrandPictorial.h"

#include "app/core/Utils.h"
#include "data/tables/BrandVo.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "dressing/BookRoutes.h"
#include "dressing/DressingUi.h"
#include "dressing/PictorialBookArt.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Image.h"

void AlertBrandPictorial::WindowStart() {
  using namespace DressingUi;
  clothesVo = Utils::EquipData(m_Par);
  bw::GameObject* ui = gameObject();
  // Bound before the row is checked: with an unknown id the button still plays its click effect,
  // and OnBtnGetClick then stops at the empty clothesVo.
  OnClick(ui->Find("Brand/BtnGet"), [this] { OnBtnGetClick(); }, this);
  if (!clothesVo) return;
  brandVo = JsonDic::dicBrand.Get(clothesVo->suitID);
  SetIcon(ui->Find("Brand/icon"), kClothingAtlas, clothesVo->iconName, false);
  bw::GameObject* brandIcon = ui->Find("Brand/brandIcon");
  // A suit's piece has no brand: its brand picture stays hidden.
  SetActive(brandIcon, brandVo != nullptr);
  if (brandVo) PictorialBookArt::SetPicture(brandIcon, PictorialBookArt::kBrandIconFolder + brandVo->PicRes, true);
  SetText(ui->Find("Brand/GetText"), clothesVo->getdes);
  SetText(ui->Find("Brand/StyleText"), clothesVo->des);
  SetText(ui->Find("Brand/name"), clothesVo->name);
  if (auto* image = brandIcon ? brandIcon->GetComponent<bw::Image>() : nullptr) bw::UiTweens::Fade(image, 1.0f, 0.5f);
}

void AlertBrandPictorial::OnBtnGetClick() {
  PlayClickEffect();
  if (!clothesVo) return;
  switch (clothesVo->gettype) {
    case 1: BookRoutes::Open("AlertShopView"); break;
    case 2: BookRoutes::Open("WinBlindBoxView", UnlockType::BlindBox); break;
    case 3: BookRoutes::Open("WinChallengeLevel", UnlockType::MagazineChallenge); break;
    case 4: BookRoutes::Open("WinIslanderView", UnlockType::AddressBook); break;
    default: break;
  }
}
