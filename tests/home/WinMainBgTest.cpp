// The home hub's wardrobe panel: its part tabs, the slide in and back, the
// part a tab lists, and the tabs that answer during the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "dressing/EquipScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "home/WinMainBg.h"
#include "support/GameWorld.h"

namespace {

class WinMainBgTest : public GameWorld {
 protected:
  WinMainBg* Open(int step) {
    PlayerDataUtil::Guid(step);
    for (const char* id : {"10101", "10103", "10105", "10110", "10112"}) Own(id);
    Core::Managers::UIMgr::g_Ins().ShowWin("WinMainBg");
    Frame();
    bw::GameObject* go = Core::Managers::UIMgr::g_Ins().GetWinComponentByName("WinMainBg");
    return go ? go->GetComponent<WinMainBg>() : nullptr;
  }
  float PanelX(WinMainBg* w) { return bw::RectTransform::Of(w->GetDressUpObj())->anchoredPosition().x; }
  void Settle() {
    for (int i = 0; i < 60; ++i) Frame(16);
  }
  void Choose(WinMainBg* w, int tab) {
    w->PartTabs()[static_cast<size_t>(tab)]->SetIsOn(true);
    Frame();
  }
  std::vector<std::string> Listed(WinMainBg* w) {
    std::vector<std::string> ids;
    for (const auto& item : w->equipScript->items) ids.push_back(item.id);
    return ids;
  }
};

TEST_F(WinMainBgTest, ATabSlidesThePanelInAndListsItsPartTheCatcherSlidesItBack) {
  WinMainBg* w = Open(1016);
  ASSERT_TRUE(w && w->equipScript);
  // One tab per part, in the parts table's order, named by the part.
  ASSERT_EQ(w->PartTabs().size(), JsonDic::dicParts.size());
  EXPECT_EQ(w->PartTabs()[2]->gameObject()->name(), "dress");
  EXPECT_EQ(w->GetDressBtn(), w->PartTabs()[2]->gameObject());
  bw::GameObject* catcher = w->gameObject()->Find("WinMain/clickLayer");
  const float rest = PanelX(w);
  EXPECT_FALSE(w->moveType);
  EXPECT_FALSE(catcher->activeSelf());

  Choose(w, 0);  // hair
  Settle();
  EXPECT_TRUE(w->moveType);
  EXPECT_TRUE(catcher->activeSelf());
  EXPECT_NEAR(PanelX(w), rest - WinMainBg::kPanelSlide, 0.5f);
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"10101", "10110"}));

  // Another tab only changes the list.
  Choose(w, 2);
  Settle();
  EXPECT_NEAR(PanelX(w), rest - WinMainBg::kPanelSlide, 0.5f);
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"10103", "10112"}));
  EXPECT_TRUE(w->GetDressItem());

  catcher->GetComponent<bw::Button>()->Press();
  Frame();
  EXPECT_FALSE(catcher->activeSelf());
  // A tap while it slides back leaves it at rest all the same.
  w->ClickCanvas();
  Settle();
  EXPECT_FALSE(w->moveType);
  EXPECT_NEAR(PanelX(w), rest, 0.5f);
}

TEST_F(WinMainBgTest, DuringTheTutorialOnlyTheDressTabAnswers) {
  struct Case {
    int step;
    bool opensOnDress;  // the window opens with the wardrobe out on the dress tab
    bool otherTabs;     // the other tabs answer
  };
  const Case cases[] = {{1014, true, false}, {1015, true, false}, {1016, false, true},
                        {1038, false, false}, {1039, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Core::Managers::UIMgr::g_Ins().CloseWin("WinMainBg");
    Frame();
    WinMainBg* w = Open(c.step);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->moveType, c.opensOnDress);
    if (c.opensOnDress) {
      EXPECT_EQ(w->equipScript->part, 2);
    }
    Choose(w, 1);  // hat
    EXPECT_EQ(w->equipScript->part == 1, c.otherTabs);
    Choose(w, 2);
    EXPECT_EQ(w->equipScript->part, 2);
    EXPECT_TRUE(w->moveType);
  }
}

}  // namespace
