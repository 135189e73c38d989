/*
 * Runs the pictorial book, a window with four tabs: clothes suits, flowers, brands and saved
 * outfits. WindowStart loads the table rows once, gives each paged list a renderer that reads its
 * rows through a pager, and opens the clothes tab. Showing a tab resets its pager, if it has one,
 * and renders the list; the arrows move that pager and render again. The brand tab has two levels,
 * the brands and one brand's clothes, and brandClothesShown tells the shared arrows which of them
 * to turn.
 */
#include "dressing/WinPictorialBook.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/BrandVo.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedVo.h"
#include "data/tables/SuitVo.h"
#include "app/core/Utils.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingUi.h"
#include "dressing/PBBrandClotheItem.h"
#include "dressing/PBBrandItem.h"
#include "dressing/PBClotheItem.h"
#include "dressing/PBFlowerItem.h"
#include "dressing/PBOutfit.h"
#include "dressing/PictorialBookArt.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Toggle.h"

namespace {

using Kesto::UI::BaseWin;
constexpr const char* kGuide = "AlertLoginGuid";
constexpr const char* kOutfitGuideMarker = "1060";

// The renderer keeps references to the rows and the pager, so a later refill or page turn shows up
// without binding again. Both must therefore outlive the renderer, which is why members of the
// window are passed in.
template <class Cell, class Row>
void Bind(bw::RecycleList* list, const std::vector<std::shared_ptr<Row>>& rows, const BookPager& pager,
          const bw::Object* owner) {
  if (!list) return;
  list->SetItemRenderer(
      [&rows, &pager](bw::GameObject* go, int index) {
        // A cell index counts from the start of the page: with First() at 12, cell 3 shows row 15.
        // An index past the last row leaves the cell untouched.
        const int at = pager.First() + index;
        if (at < 0 || at >= static_cast<int>(rows.size())) return;
        if (auto* cell = go->GetComponent<Cell>()) cell->init(rows[static_cast<size_t>(at)]);
      },
      owner);
}

// Two full pages have the same item count, so the count alone does not say that the rows behind
// the cells changed; hence the explicit refresh. The scroll then brings the new page to its start.
void Render(bw::RecycleList* list, int count) {
  if (!list) return;
  list->SetItemCount(count);
  list->RefreshCells();
  list->ScrollToIndex(0);
}

std::string Ratio(int have, size_t total) { return std::to_string(have) + "/" + std::to_string(total); }

}  // namespace

// Compares sizes, not ids: a suit of 5 pieces counts once its owned entry also holds 5. A suit
// with no entry, or a null one, is not counted.
int WinPictorialBook::CompleteSuits() {
  auto index = PlayerDataUtil::SuitByEquip();
  int n = 0;
  for (const auto& [id, suit] : JsonDic::dicSuit) {
    const auto* owned = index ? index->Find(id) : nullptr;
    if (suit && owned && *owned && (*owned)->size() == suit->clothesID.size()) ++n;
  }
  return n;
}

// Whatever is not found stays null in the panel, and callers pass these pointers on without
// checking that the panel is whole.
WinPictorialBook::Panel WinPictorialBook::Find(const char* name, const char* list) {
  Panel p;
  p.root = gameObject()->Find(name);
  if (!p.root) return p;
  if (bw::GameObject* view = p.root->Find(list)) p.list = view->GetComponent<bw::RecycleList>();
  p.title = p.root->Find("Title");
  p.page = p.root->Find("Page");
  return p;
}

void WinPictorialBook::WindowStart() {
  using DressingUi::OnClick;
  Listen(true);
  bw::GameObject* ui = gameObject();
  const std::pair<const char*, void (WinPictorialBook::*)(bool)> tabs[] = {
      {"Bg/ToggleGroup/TogglePinpai", &WinPictorialBook::ShowBrand},
      {"Bg/ToggleGroup/ToggleClothe", &WinPictorialBook::ShowClothe},
      {"Bg/ToggleGroup/ToggleHuahua", &WinPictorialBook::ShowFlower},
      {"Bg/ToggleGroup/ToggleOutfit", &WinPictorialBook::ShowOutfit},
  };
  for (const auto& [path, handler] : tabs)
    if (auto* toggle = ui->Find(path) ? ui->Find(path)->GetComponent<bw::Toggle>() : nullptr)
      toggle->onValueChanged.AddListener(this, handler);

  clothes_ = Find("Clothes");
  flowers_ = Find("Flowers");
  brand_ = Find("Brand");
  outfit_ = Find("Outfit");
  closeImg_ = ui->Find("CloseImg");
  btnCloseBrand_ = ui->Find("BtnCloseBrand");
  // The brand panel differs from the others: it holds a second list for one brand's clothes, and
  // its title sits under "TitleImage", so the title that Find looked up directly is replaced here.
  if (brand_.root) {
    brandListView_ = brand_.root->Find("Scroll View");
    brandClotheView_ = brand_.root->Find("Scroll View1");
    if (brandClotheView_) brandClotheList_ = brandClotheView_->GetComponent<bw::RecycleList>();
    brandTitle_ = brand_.root->Find("TitleImage");
    brand_.title = brandTitle_ ? brandTitle_->Find("Title") : nullptr;
    brandIcon_ = brand_.root->Find("icon");
  }
  for (const auto& [panel, left, right] :
       {std::tuple{clothes_.root, &WinPictorialBook::ClotheLeft, &WinPictorialBook::ClotheRight},
        std::tuple{flowers_.root, &WinPictorialBook::FlowerLeft, &WinPictorialBook::FlowerRight},
        std::tuple{brand_.root, &WinPictorialBook::BrandLeft, &WinPictorialBook::BrandRight}}) {
    if (!panel) continue;
    // The clicks come long after this loop, so each lambda keeps its own copy of the method
    // pointer.
    OnClick(panel->Find("BtnLeft"), [this, l = left] { (this->*l)(); }, this);
    OnClick(panel->Find("BtnRight"), [this, r = right] { (this->*r)(); }, this);
  }
  OnClick(btnCloseBrand_, [this] { CloseBrandClothe(); }, this);

  for (const auto& [id, suit] : JsonDic::dicSuit) suitList.push_back(suit);
  for (const auto& [id, seed] : JsonDic::dicSeed) seedList.push_back(seed);
  for (const auto& [id, brand] : JsonDic::dicBrand) brandList.push_back(brand);
  // The pagers get their sizes from the lists filled just above, so the rows must be loaded first.
  suitPager.Reset(static_cast<int>(suitList.size()));
  seedPager.Reset(static_cast<int>(seedList.size()));
  brandPager.Reset(static_cast<int>(brandList.size()));
  Bind<PBClotheItem>(clothes_.list, suitList, suitPager, this);
  Bind<PBFlowerItem>(flowers_.list, seedList, seedPager, this);
  Bind<PBBrandItem>(brand_.list, brandList, brandPager, this);
  // This list is still empty here; OnBrandClothe fills it later, and the renderer sees the new
  // rows through its reference.
  Bind<PBBrandClotheItem>(brandClotheList_, brandClotheList, brandClothePager, this);
  // The outfit list has neither rows nor a pager; each cell gets its bare index, 0 to 3, given the
  // count in ShowOutfit.
  if (outfit_.list)
    outfit_.list->SetItemRenderer(
        [](bw::GameObject* go, int index) {
          if (auto* cell = go->GetComponent<PBOutfit>()) cell->init(index);
        },
        this);

  // Called directly, not through the toggle, so the first page is there even if no toggle reports
  // a change.
  ShowClothe(true);
}

// One table serves both directions, so a listener added to it is also removed on destroy.
void WinPictorialBook::Listen(bool on) {
  MessageCenter& bus = MessageCenter::Instance();
  using H = MessageCenter::messageDelHandle;
  const std::pair<const char*, H> handlers[] = {
      {MessageName::PICTORIAL_BOOK_BRAND_CLOTHE, H(this, &WinPictorialBook::OnBrandClothe)},
      {MessageName::OUTFIT_DELETE, H(this, &WinPictorialBook::OnOutfitChanged)},
      {MessageName::OUTFIT_CHANGE_NAME, H(this, &WinPictorialBook::OnOutfitChanged)},
  };
  for (const auto& [name, h] : handlers) {
    if (on)
      bus.RigisterListener(name, h);
    else
      bus.RemoveListener(name, h);
  }
}

void WinPictorialBook::OnDestroy() {
  Listen(false);
  BaseAlert::OnDestroy();
}

// Puts the close controls back to their normal state too, because a tab can be switched while one
// brand's clothes are open and their own close button is showing.
void WinPictorialBook::ShowPanel(bw::GameObject* shown) {
  BaseWin::PlayClickEffect();
  DressingUi::SetActive(btnCloseBrand_, false);
  DressingUi::SetActive(closeImg_, true);
  for (bw::GameObject* p : {clothes_.root, flowers_.root, brand_.root, outfit_.root}) DressingUi::SetActive(p, p == shown);
}

void WinPictorialBook::Page(const Panel& panel, const BookPager& pager) {
  DressingUi::SetText(panel.page, pager.PageText());
}

void WinPictorialBook::ShowClothe(bool isOn) {
  // A toggle also reports being switched off; only the one switched on may act, or the tab being
  // left would show its panel again.
  if (!isOn) return;
  ShowPanel(clothes_.root);
  suitPager.Reset(static_cast<int>(suitList.size()));
  Page(clothes_, suitPager);
  // With 3 of 40 suits complete, the title ends in "3/40". It counts the whole book, not the page
  // on view.
  DressingUi::SetText(clothes_.title, kCollected + Ratio(CompleteSuits(), suitList.size()));
  Render(clothes_.list, suitPager.Count());
}

void WinPictorialBook::ShowFlower(bool isOn) {
  if (!isOn) return;
  ShowPanel(flowers_.root);
  seedPager.Reset(static_cast<int>(seedList.size()));
  Page(flowers_, seedPager);
  auto flowers = PlayerDataUtil::DicPBFlower();
  DressingUi::SetText(flowers_.title, kCollected + Ratio(flowers ? static_cast<int>(flowers->Count()) : 0,
                                                          seedList.size()));
  Render(flowers_.list, seedPager.Count());
}

void WinPictorialBook::ShowBrand(bool isOn) {
  if (!isOn) return;
  ShowPanel(brand_.root);
  brandPager.Reset(static_cast<int>(brandList.size()));
  Page(brand_, brandPager);
  // Must be cleared together with the views below: the arrows read it, and a stale true would make
  // them turn the hidden clothes list.
  brandClothesShown = false;
  DressingUi::SetActive(brandTitle_, false);
  DressingUi::SetActive(brandListView_, true);
  DressingUi::SetActive(brandClotheView_, false);
  DressingUi::SetActive(brandIcon_, false);
  Render(brand_.list, brandPager.Count());
}

void WinPictorialBook::ShowOutfit(bool isOn) {
  if (!isOn) return;
  ShowPanel(outfit_.root);
  Render(outfit_.list, 4);
  if (!PlayerDataUtil::IsGuid(kOutfitGuideMarker)) {
    auto& ui = Core::Managers::UIMgr::g_Ins();
    ui.ShowAlert(kGuide);
    // As the alert may not have opened, its presence is checked before the guide hook is run.
    if (ui.IsExitsAlert(kGuide))
      if (const auto& guide = DressingHooks::Current().outfitGuide) guide();
  }
  TAMgr::Instance().Track("dresssave_use", {{"dresssave_use_num", 1}});
}

void WinPictorialBook::OnBrandClothe(const Message& m) {
  const int* id = m.BodyAs<int>();
  auto brand = id ? JsonDic::dicBrand.Get(*id) : nullptr;
  if (!brand) return;
  // The list is refilled before ShowBrandClothes, which takes the size of its pager from it. An
  // unknown brand id has already returned, so the old rows survive.
  brandClotheList.clear();
  for (int c : brand->clothesID) brandClotheList.push_back(Utils::EquipData(std::to_string(c)));
  ShowBrandClothes(brand->Id);
}

// Expects brandClotheList to hold this brand's clothes already; it loads only the brand record,
// for the title and the icon.
void WinPictorialBook::ShowBrandClothes(int brandId) {
  auto brand = JsonDic::dicBrand.Get(brandId);
  if (!brand) return;
  brandClothesShown = true;
  DressingUi::SetActive(btnCloseBrand_, true);
  DressingUi::SetActive(closeImg_, false);
  DressingUi::SetActive(brandTitle_, true);
  DressingUi::SetActive(brandListView_, false);
  DressingUi::SetActive(brandClotheView_, true);
  DressingUi::SetActive(brandIcon_, true);
  DressingUi::SetText(brand_.title, kCollected + Ratio(PBBrandItem::OwnedCount(brandId), brand->clothesID.size()));
  PictorialBookArt::SetPicture(brandIcon_, PictorialBookArt::kBrandIconFolder + brand->PicRes, true);
  brandClothePager.Reset(static_cast<int>(brandClotheList.size()));
  Page(brand_, brandClothePager);
  Render(brandClotheList_, brandClothePager.Count());
}

// Goes back to the brand list without resetting brandPager, so the player returns to the page they
// left; ShowBrand, by contrast, resets it.
void WinPictorialBook::CloseBrandClothe() {
  BaseWin::PlayClickEffect();
  brandClothesShown = false;
  DressingUi::SetActive(btnCloseBrand_, false);
  DressingUi::SetActive(closeImg_, true);
  DressingUi::SetActive(brandTitle_, false);
  DressingUi::SetActive(brandListView_, true);
  DressingUi::SetActive(brandClotheView_, false);
  DressingUi::SetActive(brandIcon_, false);
  Page(brand_, brandPager);
  Render(brand_.list, brandPager.Count());
}

// A rename or deletion changes what the cells show but not their number, so a refresh is enough
// and the scroll position is not reset.
void WinPictorialBook::OnOutfitChanged(const Message&) {
  if (outfit_.list) outfit_.list->RefreshCells();
}

namespace {

// One arrow: the click sound, then a move; the page re-renders when it
// moved, and the label follows.
void Turn(BookPager& pager, bool right, bw::RecycleList* list, bw::GameObject* label) {
  BaseWin::PlayClickEffect();
  if (right ? pager.Right() : pager.Left()) Render(list, pager.Count());
  DressingUi::SetText(label, pager.PageText());
}

}  // namespace

void WinPictorialBook::ClotheLeft() { Turn(suitPager, false, clothes_.list, clothes_.page); }
void WinPictorialBook::ClotheRight() { Turn(suitPager, true, clothes_.list, clothes_.page); }
void WinPictorialBook::FlowerLeft() { Turn(seedPager, false, flowers_.list, flowers_.page); }
void WinPictorialBook::FlowerRight() { Turn(seedPager, true, flowers_.list, flowers_.page); }
// The brand panel has one pair of arrows and one page label for both levels, so the flag picks the
// pager and the list together. Mixing them would render one list with the other's count.
void WinPictorialBook::BrandLeft() {
  if (brandClothesShown)
    Turn(brandClothePager, false, brandClotheList_, brand_.page);
  else
    Turn(brandPager, false, brand_.list, brand_.page);
}
void WinPictorialBook::BrandRight() {
  if (brandClothesShown)
    Turn(brandClothePager, true, brandClotheList_, brand_.page);
  else
    Turn(brandPager, true, brand_.list, brand_.page);
}
