/*
 * Looks up the suit, gathers the part pictures, gives them their owned or missing sprites and
 * fades the page in. PictureOf ties a part to a position in clotheImages, so the order of the
 * children under clotheList has to match its table. The get button reads the same suitVo when
 * clicked and leaves the opening of screens to BookRoutes.
 */
#include "dressing/AlertSuitPictorial.h"

#include <charconv>

#include "app/core/ActivityMgr.h"
#include "app/core/Tips.h"
#include "app/core/Utils.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "dressing/BookRoutes.h"
#include "dressing/DressingUi.h"
#include "dressing/PictorialBookArt.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kIconFade = 0.5f;
constexpr float kPartFade = 0.1f;

// Fades the graphics to full opacity one after another, from `from` on.
template <class G>
void FadeChain(const std::vector<G*>& graphics, size_t from) {
  // Null entries are skipped, and each fade starts the next when it completes: for A, null, C it
  // fades A, then C. The callback holds its own copy of the pointer list, not of the graphics.
  for (size_t i = from; i < graphics.size(); ++i) {
    if (!graphics[i]) continue;
    bw::UiTweens::Fade(graphics[i], 1.0f, kPartFade).OnComplete([graphics, i] { FadeChain(graphics, i + 1); });
    return;
  }
}

}  // namespace

// A "hat" gives position 1 with "toushi" or "toushi0"; a "coat" is not in the table and gives -1.
AlertSuitPictorial::PartPicture AlertSuitPictorial::PictureOf(const std::string& partID) {
  static constexpr std::pair<const char*, PartPicture> kParts[] = {
      {"hair", {0, "toufa", "toufa0"}},         {"hat", {1, "toushi", "toushi0"}},
      {"dress", {2, "qunzi", "qunzi0"}},        {"shoes", {3, "xie", "xie0"}},
      {"bag", {4, "shoushi", "shoushi0"}},      {"necklace", {5, "xianglian", "xianglian0"}},
      {"earing", {6, "erhuan", "erhuan0"}},
  };
  for (const auto& [part, picture] : kParts)
    if (partID == part) return picture;
  return {-1, "", ""};
}

void AlertSuitPictorial::WindowStart() {
  using namespace DressingUi;
  int id = 0;
  std::from_chars(m_Par.data(), m_Par.data() + m_Par.size(), id);
  suitVo = JsonDic::dicSuit.Get(id);
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* list = ui->Find("Suit/clotheList")) {
    for (size_t i = 0; i < list->ChildCount(); ++i) {
      bw::GameObject* part = list->Child(i);
      // A null is stored too: leaving it out would shift the later pictures away from their
      // positions.
      clotheImages.push_back(part->GetComponent<bw::Image>());
      bw::GameObject* name = part->Find("name");
      clotheNames.push_back(name ? name->GetComponent<bw::Text>() : nullptr);
    }
  }
  OnClick(ui->Find("Suit/BtnGet"), [this] { OnBtnGetClick(); }, this);
  // The button is already bound here, so OnBtnGetClick has to test suitVo again.
  if (!suitVo) return;
  SetText(ui->Find("Suit/name"), suitVo->name);
  bw::GameObject* icon = ui->Find("Suit/Icon");
  PictorialBookArt::SetPicture(icon, PictorialBookArt::kSuitIconFolder + suitVo->IconRes, false);
  SetText(ui->Find("Suit/GetText"), suitVo->getdes);
  SetText(ui->Find("Suit/StyleText"), suitVo->des);
  for (int c : suitVo->clothesID) {
    const std::string cid = std::to_string(c);
    auto clothes = Utils::EquipData(cid);
    if (!clothes) continue;
    const PartPicture p = PictureOf(clothes->partID);
    // Passes over parts without a picture and also positions beyond the pictures the template
    // really has.
    if (p.index < 0 || p.index >= static_cast<int>(clotheImages.size())) continue;
    SetIcon(clotheImages[static_cast<size_t>(p.index)], PictorialBookArt::kBookAtlas,
            Utils::isUserHave(cid) ? p.owned : p.missing, false);
  }
  if (auto* image = icon ? icon->GetComponent<bw::Image>() : nullptr) bw::UiTweens::Fade(image, 1.0f, kIconFade);
  // The two chains and the icon's fade run side by side; seven pictures at 0.1 each take 0.7, the
  // icon 0.5.
  FadeChain(clotheImages, 0);
  FadeChain(clotheNames, 0);
}

void AlertSuitPictorial::OnBtnGetClick() {
  PlayClickEffect();
  if (!suitVo) return;
  // Tested before getType, so this suit depends on the activity's dates whatever its getType says.
  if (suitVo->ID == kChristmasSuit) {
    if (ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime))
      BookRoutes::Open("AlertActivityChrismas");
    else
      Tips::Show("活动已结束");
    return;
  }
  // Type 2 passes through the blind box's gate, type 1 has no gate, and other values open nothing.
  if (suitVo->getType == 2)
    BookRoutes::Open("WinBlindBoxView", UnlockType::BlindBox);
  else if (suitVo->getType == 1)
    BookRoutes::Open("AlertShopView");
}
