/*
 * Tests the scene manager, its wait screen and the texture pool in a started game. A scene change
 * opens "WinWait", returns, and loads the scene in a later frame; the callback runs after the
 * build and before the wait screen closes. The tests follow that order with a list of log entries,
 * then check the calls that must load nothing and the pool's handling of its keys.
 */
#include "app/scene/SceneMgr.h"

#include <gtest/gtest.h>

#include "app/core/Texture2DPool.h"
#include "app/gate/GateFixture.h"
#include "app/scene/WinWait.h"
#include "engine/core/Scenes.h"

using Core::Managers::SceneMgr;
using SceneMgrTest = GateFixture;

TEST_F(SceneMgrTest, LoadsBehindTheWaitScreenAndRunsTheCallbackBeforeItCloses) {
  StartGame();
  std::vector<std::string> seen;
  // The builder runs when the scene is loaded, so its entry in the log marks the moment of
  // loading.
  bw::Scenes::Register("TestScene", [&](bw::World& w) {
    seen.push_back("built");
    w.CreateObject("TestRoot");
  });
  world().CreateObject("OldSceneRoot");
  SceneMgr::g_Ins().ChangeScene("TestScene", false, [&] {
    // Notes whether the wait screen is open at the moment of the call, which a check after the
    // change could no longer tell.
    seen.push_back(WinOpen("WinWait") ? "callback, wait open" : "callback, wait closed");
  }, false);
  EXPECT_TRUE(WinOpen("WinWait"));
  EXPECT_TRUE(seen.empty()) << "loaded inside the call";
  Frame();
  EXPECT_TRUE(WinOpen("WinWait")) << "the wait screen is drawn at least once";
  ASSERT_TRUE(FramesUntil([&] { return !WinOpen("WinWait"); }));
  EXPECT_EQ(seen, (std::vector<std::string>{"built", "callback, wait open"}));
  EXPECT_EQ(SceneMgr::g_Ins().SceneName(), "TestScene");
  EXPECT_EQ(world().Find("OldSceneRoot"), nullptr) << "the old scene was replaced";
  EXPECT_NE(world().Find("TestRoot"), nullptr);
  EXPECT_NE(world().Find("MgrObj"), nullptr) << "the managers survive";

  // The same scene again: the callback runs at once and nothing loads.
  int calls = 0;
  SceneMgr::g_Ins().ChangeScene("TestScene", false, [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(WinOpen("WinWait"));
  Run(100);
  EXPECT_EQ(seen.size(), 2u);

  // An empty name does nothing.
  SceneMgr::g_Ins().ChangeScene("", false, [&] { ++calls; }, false);
  Run(100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SceneMgr::g_Ins().SceneName(), "TestScene");
}

TEST_F(SceneMgrTest, WaitScreenDrawsOneOfFourBackgrounds) {
  StartGame();
  // The background differs from draw to draw, so twelve rounds check the range 0 to 3 and not a
  // particular picture.
  for (int i = 0; i < 12; ++i) {
    ui().ShowWin("WinWait");
    auto* wait = ui().GetWinComponentByName("WinWait")->GetComponent<WinWait>();
    EXPECT_GE(wait->m_BgIndex, 0);
    EXPECT_LT(wait->m_BgIndex, 4);
    ui().CloseAllWin();
    Frame(37);
  }
}

TEST_F(SceneMgrTest, TexturePoolKeepsTexturesByKey) {
  StartGame();
  Texture2DPool* pool = Texture2DPool::Instance();
  ASSERT_NE(pool, nullptr);
  uint8_t px[4] = {255, 0, 0, 255};
  auto a = bw::Texture::FromRgba(1, 1, px);
  auto b = bw::Texture::FromRgba(1, 1, px);
  EXPECT_EQ(pool->GetObject("hair"), nullptr);
  pool->CreateObject(a, "hair");
  EXPECT_EQ(pool->GetObject("hair"), a);
  pool->DestroyTexture("hair", 0);
  EXPECT_EQ(pool->GetObject("hair"), nullptr) << "every texture of the key is gone";
  pool->CreateObject(b, "hair");
  EXPECT_EQ(pool->GetObject("hair"), b);
  // The count is 2 and not 1: the destroyed texture's entry still counts under its key, although
  // GetObject no longer returns it.
  EXPECT_EQ(pool->Count("hair"), 2u);
  // Clearing a key the pool does not hold must do no harm.
  pool->Clear("absent");
  pool->ClearAll();
  EXPECT_EQ(pool->Count("hair"), 0u);
}
