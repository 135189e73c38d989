// The pictorial book: its pagers, the collected counts and cells of each
// tab, a brand's clothes and the way back, the outfit cells, and the two
// detail pages with their get buttons behind the level gates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/BrandVo.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "data/tables/UnlockVo.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/AlertSuitPictorial.h"
#include "dressing/BookPager.h"
#include "dressing/OutfitMgr.h"
#include "dressing/PBOutfit.h"
#include "dressing/WinPictorialBook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Toggle.h"
#include "support/GameWorld.h"

namespace {

// Serves twice: as the name the window is opened under and as the first segment of the object
// paths the helpers build.
constexpr const char* kBook = "WinPictorialBook";

// Fixture for the book window on a full game world. The helpers build their paths from kBook, so
// they need the window to be open and fail on a wrong child name.
class Book : public GameWorld {
 protected:
  Book() {
    // The list can still be null for a new player, so it is created before the push below.
    if (!PlayerDataUtil::FunctionGuid()) PlayerDataUtil::FunctionGuid(NewList<SavedText>());
    PlayerDataUtil::FunctionGuid()->push_back(SavedText("1060"));  // the outfit tab's guide was seen
  }

  // Changes the level in place, so a button pressed afterwards is judged by the new value.
  static void Level(int level) { PlayerDataUtil::Level()->level = level; }
  // Reads the gate from the unlock table, which keeps the tests valid when the content moves a
  // gate.
  static int GateLevel(int unlockType) { return JsonDic::dicUnlock.Get(unlockType)->level; }

  // A failed open is reported but does not stop the test. The frame lets the window fill its first
  // tab before anything is read.
  WinPictorialBook* OpenBook() {
    auto* book = Open<WinPictorialBook>(kBook);
    EXPECT_NE(book, nullptr);
    Frame();
    return book;
  }
  // Sets the toggle directly instead of pressing it, then runs a frame so the tab's list is built.
  void Tab(const char* toggle) {
    auto* t = At(std::string(kBook) + "/Bg/ToggleGroup/" + toggle)->GetComponent<bw::Toggle>();
    t->SetIsOn(true);
    Frame();
  }
  // The cells the list shows, in index order.
  std::vector<bw::GameObject*> Cells(const std::string& list) {
    // A preceding press may have changed the list, so a frame runs before the visible items are
    // read.
    Frame();
    std::vector<bw::GameObject*> cells;
    auto* recycle = At(std::string(kBook) + "/" + list)->GetComponent<bw::RecycleList>();
    // Inactive cells are dropped, so a position in the result equals the list index only while no
    // earlier cell is inactive.
    for (const auto& [index, go] : recycle->VisibleItems())
      if (go->activeSelf()) cells.push_back(go);
    return cells;
  }
  static std::string Text(bw::GameObject* cell, const char* path) {
    bw::GameObject* go = cell->Find(path);
    auto* t = go ? go->GetComponent<bw::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Takes null, so a Find result can be passed straight in. When no sprite is loaded it returns
  // the name in missingSprite(), and a test can still compare which picture was asked for.
  static std::string Picture(bw::GameObject* go) {
    auto* image = go ? go->GetComponent<bw::Image>() : nullptr;
    if (!image) return "<none>";
    return image->sprite() ? image->sprite()->name() : image->missingSprite();
  }
  void Arrow(const char* panel, const char* which) {
    Press(std::string(kBook) + "/" + panel + "/" + which);
    Frame();
  }
  // The text has the form "current/total", for example "2/3", with pages counted from one.
  std::string Page(const char* panel) { return TextAt(std::string(kBook) + "/" + panel + "/Page"); }
};

// The first clothes of that part, in table order.
std::shared_ptr<ClothesVo> FirstOfPart(const char* part) {
  for (const auto& [id, c] : JsonDic::dicClothes)
    if (c->partID == part) return c;
  return nullptr;
}

}  // namespace

TEST(BookPagerTest, PagesHoldFourEntriesAndTheArrowsStopAtTheEnds) {
  struct Case {
    int total;
    int pages;
    int lastCount;  // entries on the last page
  };
  // Zero entries still make one page, with a count of 0. Five spill one entry onto a second page,
  // and ten give 4 + 4 + 2.
  const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {8, 2, 4}, {10, 3, 2}};
  for (const Case& c : cases) {
    BookPager pager;
    pager.Reset(c.total);
    EXPECT_EQ(pager.PageText(), "1/" + std::to_string(c.pages)) << c.total;
    // A fresh pager stands on page one, so Left refuses to move and the loop below starts from
    // there.
    EXPECT_FALSE(pager.Left()) << c.total;
    while (pager.Right()) EXPECT_EQ(pager.Count(), pager.page() < c.pages ? 4 : c.lastCount) << c.total;
    // The loop ended because Right refused, which must happen on the last page. For totals of 0, 1
    // and 4 its body never ran, so the two checks from here are the ones that count.
    EXPECT_EQ(pager.page(), c.pages) << c.total;
    EXPECT_EQ(pager.Count(), c.lastCount) << c.total;
    // The range must stay inside the list: with ten entries the last page holds two, so First may
    // be at most 8.
    EXPECT_LE(pager.First() + pager.Count(), c.total) << c.total;
  }
}

TEST_F(Book, TenSuitsTurnOverThreePagesAndTheArrowsStopAtTheEnds) {
  // The table is cut to ten suits before the book opens, by removing whatever stands at index 10
  // until nothing does. The names are collected after that, in table order.
  std::vector<std::string> names;
  while (JsonDic::dicSuit.size() > 10) JsonDic::dicSuit.Remove(JsonDic::dicSuit.At(10).first);
  for (const auto& [id, s] : JsonDic::dicSuit) names.push_back(s->name);
  // Also stops the test when the content itself has fewer than ten suits, since the page texts
  // below assume ten.
  ASSERT_EQ(names.size(), 10u);
  OpenBook();
  // Fetches the cells again on each call, because turning a page changes what they show.
  auto shown = [&] {
    std::vector<std::string> out;
    for (bw::GameObject* cell : Cells("Clothes/Scroll View")) out.push_back(Text(cell, "NameText"));
    return out;
  };
  EXPECT_EQ(Page("Clothes"), "1/3");
  EXPECT_EQ(shown(), std::vector<std::string>(names.begin(), names.begin() + 4));
  // Left on the first page must change nothing.
  Arrow("Clothes", "BtnLeft");
  EXPECT_EQ(Page("Clothes"), "1/3");
  Arrow("Clothes", "BtnRight");
  EXPECT_EQ(Page("Clothes"), "2/3");
  EXPECT_EQ(shown(), std::vector<std::string>(names.begin() + 4, names.begin() + 8));
  // Two presses from page two: the first reaches page three, the second finds no further page and
  // must leave it there.
  Arrow("Clothes", "BtnRight");
  Arrow("Clothes", "BtnRight");
  EXPECT_EQ(Page("Clothes"), "3/3");
  // Only entries 8 and 9 remain, so a cell left over from the full page before would make this
  // comparison fail.
  EXPECT_EQ(shown(), std::vector<std::string>(names.begin() + 8, names.end()));
}

TEST_F(Book, ATabWithoutEntriesShowsAnEmptyFirstPageAndInertArrows) {
  // Cleared before the book opens, so the tab is built from an empty table.
  JsonDic::dicBrand.Clear();
  OpenBook();
  Tab("TogglePinpai");
  EXPECT_EQ(Page("Brand"), "1/1");
  Arrow("Brand", "BtnRight");
  Arrow("Brand", "BtnLeft");
  EXPECT_EQ(Page("Brand"), "1/1");
  EXPECT_TRUE(Cells("Brand/Scroll View").empty());
}

TEST_F(Book, TheSuitTabCountsCompleteSuitsAndMarksEachCell) {
  ASSERT_GE(JsonDic::dicSuit.size(), 4u);
  // Picks by position in the table, not by id, because the cells on page one follow that order.
  auto suit = [](size_t i) { return JsonDic::dicSuit.At(i).second; };
  // Suits 0 and 1 are owned completely, suit 2 in two pieces and suit 3 not at all. This works
  // only while the first four suits share no pieces: one of suit 0's pieces in suit 3 would unlock
  // its cell.
  for (int id : suit(0)->clothesID) Own(id);
  for (int id : suit(1)->clothesID) Own(id);
  Own(suit(2)->clothesID[0]);
  Own(suit(2)->clothesID[1]);
  OpenBook();
  // Only complete suits count here, so the partly owned third one leaves the number at 2.
  EXPECT_EQ(TextAt(std::string(kBook) + "/Clothes/Title"),
            "已收集      2/" + std::to_string(JsonDic::dicSuit.size()));
  const auto cells = Cells("Clothes/Scroll View");
  ASSERT_EQ(cells.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(Text(cells[i], "TipImage/Text"), "已集齐") << i;
    EXPECT_TRUE(cells[i]->Find("TipImage/Huangguan")->activeSelf()) << i;
    // A complete suit shows the crown in place of the number, and an incomplete one the reverse.
    EXPECT_FALSE(cells[i]->Find("TipImage/numText")->activeSelf()) << i;
    EXPECT_EQ(Picture(cells[i]->Find("TipImage/ColorImage")), "zise") << i;
  }
  EXPECT_EQ(Text(cells[2], "TipImage/Text"), "收集中");
  // Pieces owned over pieces in the suit. The suit needs more than two pieces, or it would count
  // as complete.
  EXPECT_EQ(Text(cells[2], "TipImage/numText"), "2/" + std::to_string(suit(2)->clothesID.size()));
  EXPECT_FALSE(cells[2]->Find("TipImage/Huangguan")->activeSelf());
  EXPECT_EQ(Picture(cells[2]->Find("TipImage/ColorImage")), "huise");
  // Nothing of the fourth: the lock, and a click opens nothing.
  EXPECT_TRUE(cells[3]->Find("lockImage")->activeSelf());
  EXPECT_FALSE(cells[3]->Find("TipImage")->activeSelf());
  cells[3]->GetComponent<bw::Button>()->Press();
  EXPECT_FALSE(ui().IsExitsAlert("AlertSuitPictorial"));
  // The same press on a partly owned suit does open the page, which shows that the locked cell
  // refused by its state.
  cells[2]->GetComponent<bw::Button>()->Press();
  EXPECT_TRUE(ui().IsExitsAlert("AlertSuitPictorial"));
}

TEST_F(Book, ABrandShowsItsOwnedPiecesAndTheWayBackKeepsThePage) {
  // With four brands to a page, index 4 is the first entry of page two, so a fifth brand must
  // exist.
  ASSERT_GT(JsonDic::dicBrand.size(), 4u);
  auto brand = JsonDic::dicBrand.At(4).second;  // on the second page
  ASSERT_GE(brand->clothesID.size(), 3u);
  for (size_t i = 0; i < 3; ++i) Own(brand->clothesID[i]);
  const std::string owned = "3/" + std::to_string(brand->clothesID.size());
  OpenBook();
  Tab("TogglePinpai");
  // The title belongs to the view of a single brand and stays hidden while the brands are listed.
  EXPECT_FALSE(Shown(std::string(kBook) + "/Brand/TitleImage"));
  Arrow("Brand", "BtnRight");
  auto cells = Cells("Brand/Scroll View");
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(Text(cells[0], "name"), brand->name);
  EXPECT_EQ(Text(cells[0], "Text"), brand->tag + "  " + owned);
  // Goes from the list of brands to the clothes of this one.
  cells[0]->GetComponent<bw::Button>()->Press();
  Frame();
  // The way back takes the place of the window's own close image, so only one of the two is shown.
  EXPECT_TRUE(Shown(std::string(kBook) + "/BtnCloseBrand"));
  EXPECT_FALSE(Shown(std::string(kBook) + "/CloseImg"));
  EXPECT_EQ(TextAt(std::string(kBook) + "/Brand/TitleImage/Title"), "已收集      " + owned);
  // The clothes start on their own first page although the brands stood on page two.
  EXPECT_EQ(Page("Brand"), "1/" + std::to_string(BookPager::PageCount(static_cast<int>(brand->clothesID.size()))));
  const auto clothes = Cells("Brand/Scroll View1");
  // Three pieces are owned, so the fourth cell is the unowned one that the checks below need.
  ASSERT_GE(clothes.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(clothes[i]->Find("GetImage")->activeSelf(), i < 3) << i;
  // An item opens its page, owned or not.
  clothes[3]->GetComponent<bw::Button>()->Press();
  EXPECT_TRUE(ui().IsExitsAlert("AlertBrandPictorial"));
  ui().CloseAlert("AlertBrandPictorial");
  Press(std::string(kBook) + "/BtnCloseBrand");
  Frame();
  EXPECT_FALSE(Shown(std::string(kBook) + "/BtnCloseBrand"));
  EXPECT_TRUE(Shown(std::string(kBook) + "/CloseImg"));
  EXPECT_FALSE(Shown(std::string(kBook) + "/Brand/TitleImage"));
  // The page of the brand list was kept while the clothes were shown: it reads 2 again, and its
  // first cell is the same brand.
  EXPECT_EQ(Page("Brand"), "2/" + std::to_string(BookPager::PageCount(static_cast<int>(JsonDic::dicBrand.size()))));
  EXPECT_EQ(Text(Cells("Brand/Scroll View")[0], "name"), brand->name);
}

TEST_F(Book, TheSuitPageShowsWhichPartsAreOwned) {
  // A suit of hair, dress, shoes and a coat, of which only the dress is owned.
  auto suit = std::make_shared<SuitVo>(*JsonDic::dicSuit.At(0).second);
  suit->ID = 9901;
  suit->clothesID.clear();
  // The order matters: it puts the dress at index 1, the one piece that is owned further down.
  for (const char* part : {"hair", "dress", "shoes", "coat"}) {
    auto c = FirstOfPart(part);
    ASSERT_TRUE(c) << part;
    suit->clothesID.push_back(c->id);
  }
  // The page receives only the id as text, so the suit must be in the table before it opens.
  JsonDic::dicSuit.Add(suit->ID, suit);
  Own(suit->clothesID[1]);
  auto* page = Open<AlertSuitPictorial>("AlertSuitPictorial", "9901");
  ASSERT_NE(page, nullptr);
  Frame();
  bw::GameObject* list = At("AlertSuitPictorial/Suit/clotheList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ChildCount(), 7u);
  // A second instance that the page never touched supplies the expected look of an unused place,
  // so no picture name has to be written down here.
  const auto template_look = bw::UiTemplate::Load("Prefab/UI/AlertSuitPictorial")->Instantiate(world(), nullptr);
  bw::GameObject* untouched = template_look->Find("Suit/clotheList")->Child(1);
  EXPECT_EQ(Picture(list->Child(0)), "toufa0");
  EXPECT_EQ(Picture(list->Child(1)), Picture(untouched));  // no hat: the template's look
  // The owned dress shows the plain picture name, while the unowned hair and shoes show theirs
  // with a 0 at the end.
  EXPECT_EQ(Picture(list->Child(2)), "qunzi");
  EXPECT_EQ(Picture(list->Child(3)), "xie0");
  EXPECT_EQ(TextAt("AlertSuitPictorial/Suit/name"), suit->name);
  // The fades run one after another up to full opacity.
  for (int i = 0; i < 60; ++i) Frame();
  for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(list->Child(i)->GetComponent<bw::Image>()->color().a, 1.0f) << i;
}

TEST_F(Book, GetButtonsOpenTheirScreenFromExactlyTheGateLevel) {
  struct Case {
    const char* page;
    int route;
    const char* opens;
    int gate;  // the unlock type, 0 for none
  };
  // Shop routes have no gate. The same route number can differ by page: route 3 appears here for
  // the brand page only.
  const Case cases[] = {
      {"AlertSuitPictorial", 1, "AlertShopView", 0},          {"AlertSuitPictorial", 2, "WinBlindBoxView", 1},
      {"AlertBrandPictorial", 1, "AlertShopView", 0},         {"AlertBrandPictorial", 2, "WinBlindBoxView", 1},
      {"AlertBrandPictorial", 3, "WinChallengeLevel", 6},     {"AlertBrandPictorial", 4, "WinIslanderView", 5},
  };
  auto suit = std::make_shared<SuitVo>(*JsonDic::dicSuit.At(0).second);
  suit->ID = 9902;
  JsonDic::dicSuit.Add(suit->ID, suit);
  // The route is written into this record below, and the page finds the piece by the same id.
  auto clothes = Utils::EquipData(std::to_string(JsonDic::dicBrand.At(0).second->clothesID.front()));
  ASSERT_TRUE(clothes);
  const std::string clothesId = std::to_string(clothes->id);
  for (const Case& c : cases) {
    const bool isSuit = std::string(c.page) == "AlertSuitPictorial";
    (isSuit ? suit->getType : clothes->gettype) = c.route;
    // Without a gate the threshold is 1, so the pair of levels is 0 and 1, and the 0 is skipped
    // below.
    const int open = c.gate ? GateLevel(c.gate) : 1;
    // The level just under the gate must refuse and the gate level itself must open: for a gate at
    // 5, that is 4 and 5.
    for (int level : {open - 1, open}) {
      if (level < 1) continue;
      Level(level);
      ui().ShowAlert(c.page, isSuit ? "9902" : clothesId);
      Frame();
      Press(std::string(c.page) + (isSuit ? "/Suit/BtnGet" : "/Brand/BtnGet"));
      Frame();
      const bool shouldOpen = level >= open;
      EXPECT_EQ(ui().IsExitsAlert(c.opens), shouldOpen) << c.page << " route " << c.route << " level " << level;
      if (!shouldOpen) {
        EXPECT_EQ(Toast(), "功能未解锁") << c.page << " route " << c.route;
      }
      // Several cases open the same screen, so one left open would satisfy the next case without
      // its button working.
      ui().CloseAllAlert();
      Frame();
    }
  }
  // A route the pages do not know does nothing.
  suit->getType = 3;
  ui().ShowAlert("AlertSuitPictorial", "9902");
  Press("AlertSuitPictorial/Suit/BtnGet");
  for (const Case& c : cases) EXPECT_FALSE(ui().IsExitsAlert(c.opens)) << c.opens;
}

TEST_F(Book, TheSeasonalSuitOpensItsActivityOnlyInsideTheEventWindow) {
  ASSERT_TRUE(JsonDic::dicSuit.ContainsKey(AlertSuitPictorial::kChristmasSuit));
  struct Case {
    int64_t unixMs;
    bool opens;
  };
  // 2021-12-20 and 2022-02-01, local noon.
  const Case cases[] = {{1640001600000LL, true}, {1643716800000LL, false}};
  for (const Case& c : cases) {
    // The clock is set before the page opens, so the page and its button see the same time.
    clock().SetUnixMs(c.unixMs);
    JsonDic::dicSuit.Get(AlertSuitPictorial::kChristmasSuit)->getType = 1;  // the window wins over the route
    ui().ShowAlert("AlertSuitPictorial", std::to_string(AlertSuitPictorial::kChristmasSuit));
    Press("AlertSuitPictorial/Suit/BtnGet");
    EXPECT_EQ(ui().IsExitsAlert("AlertActivityChrismas"), c.opens) << c.unixMs;
    // Route 1 would lead to the shop, so this shows that it is ignored both inside and outside the
    // window.
    EXPECT_FALSE(ui().IsExitsAlert("AlertShopView"));
    if (!c.opens) {
      EXPECT_EQ(Toast(), "活动已结束");
    }
    ui().CloseAllAlert();
    Frame();
  }
}

TEST_F(Book, DeletingFromItsCellLeavesAnEmptySlotAndTheOthers) {
  auto outfits = OutfitMgr::Instance()->GetOutfitData();
  auto dress = FirstOfPart("dress");
  ASSERT_TRUE(dress);
  // Three saved outfits under keys 1 to 3, each with a single dress, so cell i belongs to key i +
  // 1.
  for (int key : {1, 2, 3}) {
    auto slot = NewList<Ref<SlotVo>>();
    auto s = std::make_shared<SlotVo>();
    s->slotName = "qunzi";
    // Using the dress's first listed picture makes the icon its own and not that of a colour
    // variant.
    s->imgName = Utils::StringToArray(dress->picName).front();
    s->type = Equipe::dress;
    s->equipID = std::to_string(dress->id);
    slot->push_back(s);
    outfits->Set(key, std::make_shared<OutfitData>(key, "我的穿搭" + std::to_string(key), slot));
  }
  OpenBook();
  Tab("ToggleOutfit");
  // Holds because the fixture recorded the guide as seen. Otherwise it could lie over the list.
  EXPECT_FALSE(ui().IsExitsAlert("AlertLoginGuid"));
  auto cells = Cells("Outfit/Scroll View");
  // Three outfits and one free slot, which shows its noText.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_TRUE(cells[3]->Find("noText")->activeSelf());
  EXPECT_EQ(Picture(cells[0]->Find("Icon")), dress->iconName);
  cells[1]->Find("BtnDelete")->GetComponent<bw::Button>()->Press();
  Frame();
  // The question names the outfit of the pressed cell, and the deletion waits for the answer.
  EXPECT_EQ(TextAt("AlertYesOrNo/Bg/Text"), "是否删除我的穿搭2?");
  Press("AlertYesOrNo/Bg/Btn_Sure");
  Frame();
  // Fetched again, since the list may have rebuilt its cells after the deletion.
  cells = Cells("Outfit/Scroll View");
  ASSERT_EQ(cells.size(), 4u);
  // The second slot becomes free in place. The third outfit does not move up, and its key stays 3.
  const bool freed[] = {false, true, false, true};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(cells[i]->Find("noText")->activeSelf(), freed[i]) << i;
    EXPECT_EQ(cells[i]->Find("nameText")->activeSelf(), !freed[i]) << i;
  }
  EXPECT_EQ(Text(cells[2], "nameText"), "我的穿搭3");
  EXPECT_EQ(outfits->Keys(), (std::vector<int>{1, 3}));
}

TEST_F(Book, AnOutfitShowsTheIconOfItsDressThenCoatThenFirstPiece) {
  // Finds a piece of the part with or without colour variants, as asked. Ids up to 10003 are
  // skipped because the default pieces use them.
  auto pick = [](const char* part, bool withVariants) -> std::shared_ptr<ClothesVo> {
    for (const auto& [id, c] : JsonDic::dicClothes)
      if (c->partID == part && c->id > 10003 && Utils::StringToArray(c->colorclothesID).empty() != withVariants)
        return c;
    return nullptr;
  };
  auto dress = pick("dress", true);
  auto plainDress = pick("dress", false);
  auto coat = pick("coat", false);
  auto hat = pick("hat", false);
  ASSERT_TRUE(dress && coat && hat);
  // Makes a worn slot for a piece. Without a picture given it takes the first one the piece lists,
  // and a given one can stand for a dyed look.
  auto entry = [](const std::shared_ptr<ClothesVo>& c, Equipe part, std::string img = "") {
    auto s = std::make_shared<SlotVo>();
    s->type = part;
    s->equipID = c ? std::to_string(c->id) : "10002";
    s->imgName = img.empty() && c ? Utils::StringToArray(c->picName).front() : img;
    return s;
  };
  auto bare = [](Equipe part, const char* id) {
    auto s = std::make_shared<SlotVo>();
    s->type = part;
    s->equipID = id;
    s->imgName = "bare";
    return s;
  };
  // A worn picture that the piece does not list counts as a colour variant, and the icon is then
  // taken from the first variant.
  const std::string firstVariant =
      Utils::EquipColor(Utils::StringToArray(dress->colorclothesID).front())->Icon_name;
  struct Case {
    const char* what;
    std::vector<Ref<SlotVo>> slots;
    std::string icon;
  };
  // The hat stands first in the lists with a dress or coat, so list order alone would give the
  // wrong icon. Id 10002 is the default coat and id 0 a bare limb, and neither supplies an icon.
  const std::vector<Case> cases = {
      {"dress beside hair and hat", {entry(hat, Equipe::hat), entry(dress, Equipe::dress)}, dress->iconName},
      {"coat without a dress", {entry(hat, Equipe::hat), entry(coat, Equipe::coat)}, coat->iconName},
      {"the default coat is passed over", {bare(Equipe::coat, "10002"), entry(hat, Equipe::hat)}, hat->iconName},
      {"dress in a colour variant", {entry(dress, Equipe::dress, "dyed_variant_picture")}, firstVariant},
      {"only defaults and bare limbs", {bare(Equipe::coat, "10002"), bare(Equipe::shoes, "0")}, ""},
  };
  for (const Case& c : cases) {
    auto list = NewList<Ref<SlotVo>>();
    for (const auto& s : c.slots) list->push_back(s);
    EXPECT_EQ(PBOutfit::IconOf(OutfitData(1, "x", list)), c.icon) << c.what;
  }
  // A piece without colour variants, worn under a picture it does not list,
  // keeps its own icon rather than reading a variant that is not there.
  ASSERT_TRUE(plainDress);
  auto list = NewList<Ref<SlotVo>>();
  list->push_back(entry(plainDress, Equipe::dress, "not_one_of_its_pictures"));
  EXPECT_EQ(PBOutfit::IconOf(OutfitData(1, "x", list)), plainDress->iconName);
}
