/*
 * Fills a brand's cell with its picture, name and owned/total label, and turns a click into a
 * message carrying the brand id. The owned number comes from the player's suit index and the total
 * from the brand's own piece list, so the two halves of the label have different sources.
 */
#include "dressing/PBBrandItem.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/ui/BaseWin.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/BrandVo.h"
#include "dressing/DressingUi.h"
#include "dressing/PictorialBookArt.h"

int PBBrandItem::OwnedCount(int brandId) {
  auto index = PlayerDataUtil::SuitByEquip();
  // Find points at the stored list reference, so the pointer and the list behind it are both
  // tested; a brand without an entry counts 0.
  const auto* owned = index ? index->Find(brandId) : nullptr;
  return owned && *owned ? static_cast<int>((*owned)->size()) : 0;
}

void PBBrandItem::init(const std::shared_ptr<BrandVo>& brand) {
  using namespace DressingUi;
  brandVo = brand;
  if (!wired_) {
    DressingUi::OnClick(gameObject(), [this] { PBBrandItem::OnClick(); }, this);
    wired_ = true;
  }
  if (!brand) return;
  bw::GameObject* go = gameObject();
  PictorialBookArt::SetPicture(go->Find("Icon"), PictorialBookArt::kBrandIconFolder + brand->PicRes, true);
  SetText(go->Find("name"), brand->name);
  SetText(go->Find("Text"), brand->tag + "  " + std::to_string(OwnedCount(brand->Id)) + "/" +
                                std::to_string(brand->clothesID.size()));
}

void PBBrandItem::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (brandVo) MessageCenter::Instance().SendMessage(MessageName::PICTORIAL_BOOK_BRAND_CLOTHE, brandVo->Id);
}
