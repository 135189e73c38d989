/*
 * Fills a suit's cell in one of three states, with none, some or all of its pieces owned, from a
 * count made afresh in init. The suit and the count are kept for the click handler, so a click
 * goes by the count of the last init, not by what the player has gained since.
 */
#include "dressing/PBClotheItem.h"

#include "app/ui/BaseWin.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/RankEnum.h"
#include "data/tables/SuitVo.h"
#include "dressing/DressingUi.h"
#include "dressing/PictorialBookArt.h"

namespace {

// Initial is answered before the cast; every other quality is read as the RankEnum with the same
// number.
std::string QualityName(EnemuType::ClotheQuality q) {
  if (q == EnemuType::ClotheQuality::Initial) return "Initial";
  return std::string(RankEnumName(static_cast<RankEnum>(q)));
}

}  // namespace

int PBClotheItem::OwnedCount(const SuitVo& suit) {
  int n = 0;
  for (int id : suit.clothesID)
    if (Utils::isUserHave(std::to_string(id))) ++n;
  return n;
}

void PBClotheItem::init(const std::shared_ptr<SuitVo>& suit) {
  using namespace DressingUi;
  suitVo = suit;
  if (!wired_) {
    DressingUi::OnClick(gameObject(), [this] { PBClotheItem::OnClick(); }, this);
    wired_ = true;
  }
  if (!suit) return;
  bw::GameObject* go = gameObject();
  SetText(go->Find("NameText"), suit->name);
  // The badge shows the quality of the first listed piece only; an empty list or an id without a
  // clothes record gives an empty sprite name.
  auto first = suit->clothesID.empty() ? nullptr : Utils::EquipData(std::to_string(suit->clothesID.front()));
  SetIcon(go->Find("LevelImage"), PictorialBookArt::kBookAtlas, first ? QualityName(first->rank) : "", false);
  haveNum = OwnedCount(*suit);
  const int total = static_cast<int>(suit->clothesID.size());
  bw::GameObject* tip = go->Find("TipImage");
  // The early return can leave the tip's children as they were, since they are hidden with their
  // parent. A suit with an empty piece list also ends here, so 0 of 0 never shows as complete.
  if (haveNum == 0) {
    SetActive(tip, false);
    SetActive(go->Find("Icon"), false);
    SetActive(go->Find("lockImage"), true);
    return;
  }
  SetActive(tip, true);
  SetActive(go->Find("lockImage"), false);
  SetActive(go->Find("Icon"), true);
  PictorialBookArt::SetPicture(go->Find("Icon"), PictorialBookArt::kSuitIconFolder + suit->IconRes, false);
  // With 3 of 5 pieces the label reads "3/5" beside "huise"; with 5 of 5 the crown replaces the
  // label and the badge is "zise".
  const bool complete = haveNum == total;
  SetActive(go->Find("TipImage/numText"), !complete);
  SetActive(go->Find("TipImage/Huangguan"), complete);
  SetIcon(go->Find("TipImage/ColorImage"), PictorialBookArt::kBookAtlas, complete ? "zise" : "huise", false);
  SetText(go->Find("TipImage/Text"), complete ? "已集齐" : "收集中");
  if (!complete) SetText(go->Find("TipImage/numText"), std::to_string(haveNum) + "/" + std::to_string(total));
}

void PBClotheItem::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (!suitVo || haveNum <= 0) return;
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertSuitPictorial", std::to_string(suitVo->ID));
}
