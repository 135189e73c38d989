/*
 * Runs the started game through its entry screens and checks where each saved state leads. The
 * tests write the save fields straight through PlayerDataUtil::F(), call Reopen so that the
 * loading window decides again, and read the outcome from the open alerts, windows, active scene,
 * save or analytics. StartGame comes before those writes, since it installs the game whose state
 * they change. Waits given in milliseconds run on game time, while scene changes are awaited with
 * FramesUntil, which has a limit in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/gate/AlertInputName.h"
#include "app/gate/AlertOpenAnimView.h"
#include "app/gate/GateFlow.h"
#include "app/gate/SensitiveHelper.h"
#include "app/scene/SceneMgr.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/services/Services.h"
#include "engine/res/Resources.h"
#include "data/player/PlayerData.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "app/gate/GateFixture.h"

namespace {
// What the loading window opens for a saved state.
struct GateCase {
  // Printed when the row fails, as the rows share one expectation.
  const char* what;
  const char* name;
  const char* pUid;
  // comicSeen is no field of the save: the test turns it into the "OpenAnim" marker in
  // functionGuid.
  bool adult, protocol, comicSeen;
  const char* opens;  // the alert, or "" for none (going on)
};
}  // namespace

class GateTest : public GateFixture {
 protected:
  // A verified adult who accepted the agreement and saw the comic: the
  // loading window opens the name input.
  AlertInputName* AtNameInput() {
    // The name is left as it stands. With a name already saved the loading window opens no alert
    // for this state, and the result is null, so callers come here before naming the player.
    auto& f = PlayerDataUtil::F();
    f.pUid = "pi";
    f.isAdult = true;
    f.isProtocol = true;
    f.functionGuid->push_back("OpenAnim");
    Reopen();
    bw::GameObject* go = ui().GetAlertComponentByName("AlertInputName");
    return go ? go->GetComponent<AlertInputName>() : nullptr;
  }
};

// The rows overlap on purpose, which pins the order of the rules. "Named, not adult" has accepted
// the agreement and seen the comic and still gets the login tip, so age is checked before both.
// "Agreement open" has not seen the comic either, yet gets the agreement first. An empty pUid
// leads to verification for the nameless player but to the login tip once a name is saved.
TEST_F(GateTest, LoadingWindowOpensTheFirstRuleThatApplies) {
  StartGame();
  const GateCase cases[] = {
      {"new player", "", "", false, false, false, "AlertVerified"},
      {"named, not adult", "小花", "pi", false, true, true, "AlertLoginTip"},
      {"named, never verified, not adult", "小花", "", false, true, true, "AlertLoginTip"},
      {"verified minor", "", "pi", false, true, true, "AlertLoginTip"},
      {"verified adult, agreement open", "", "pi", true, false, false, "AlertProtocol"},
      {"closed during the name choice", "", "pi", true, true, true, "AlertInputName"},
      {"agreed, comic not seen", "", "pi", true, true, false, "AlertOpenAnimView"},
      {"returning adult", "小花", "pi", true, true, true, ""},
  };
  for (const GateCase& c : cases) {
    auto& f = PlayerDataUtil::F();
    f.name = c.name;
    f.pUid = c.pUid;
    f.isAdult = c.adult;
    f.isProtocol = c.protocol;
    // Markers would otherwise carry over: the row for the unseen comic follows one that has seen
    // it.
    f.functionGuid->clear();
    if (c.comicSeen) f.functionGuid->push_back("OpenAnim");
    Reopen();
    // The whole list is compared, so a second alert left open fails as well. An empty opens
    // expects no alert at all.
    EXPECT_EQ(ui().AlertNames(), c.opens[0] ? std::vector<std::string>{c.opens} : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(GateTest, ReturningPlayerGoesOnAfterOneSecondByTutorialStep) {
  struct Case {
    int guid;
    const char* scene;
    const char* hub;
    // Step 0 goes to the flower scene and stays 0; steps 10000 and 1005 both go to the main scene
    // and are rewritten to 1016.
    int stepAfter;
  } cases[] = {{0, "GrowFlowersScene", "WinGrowFlower", 0}, {10000, "MainScene", "WinMainBg", 1016},
               {1005, "MainScene", "WinMainBg", 1016}};
  StartGame();
  for (const Case& c : cases) {
    auto& f = PlayerDataUtil::F();
    f.name = "小花";
    f.pUid = "pi";
    f.isAdult = true;
    f.guid = c.guid;
    Reopen();
    // Stops short of the one-second wait, so the loading window must still be there; the 200 ms
    // below carry the clock past it.
    Run(900);
    EXPECT_TRUE(WinOpen("WinLoading")) << c.guid;
    Run(200);
    // The scene change may need real time as well as frames, so this polls for the hub window
    // instead of running a fixed number of frames.
    ASSERT_TRUE(FramesUntil([&] { return WinOpen(c.hub); })) << c.guid;
    EXPECT_FALSE(WinOpen("WinLoading"));
    EXPECT_FALSE(WinOpen("WinWait"));
    EXPECT_EQ(bw::Scenes::Active(), c.scene);
    EXPECT_EQ(PlayerDataUtil::Guid(), c.stepAfter);
    // Back to a neutral scene for the next case.
    Core::Managers::SceneMgr::g_Ins().ChangeScene("Empty", false, nullptr, false);
    // Gives the change to the empty scene some frames before the next case reopens the loading
    // window.
    Run(100);
  }
}

// Steps 1012 and 1013 are the two sides of the border: up to 1012 the new name leads to the flower
// window, from 1013 to the main one. This differs from a returning player, whom step 1005 already
// takes to the main window.
TEST_F(GateTest, FirstNameRoutesByTutorialStep) {
  StartGame();
  struct Case {
    int guid;
    const char* hub;
  } cases[] = {{1001, "WinGrowFlower"}, {1012, "WinGrowFlower"}, {1013, "WinMainBg"}, {1020, "WinMainBg"}};
  for (const Case& c : cases) {
    auto& f = PlayerDataUtil::F();
    // The case before saved a name, and with one the name input would not open.
    f.name = "";
    f.pUid = "pi";
    f.isAdult = true;
    f.isProtocol = true;
    f.guid = c.guid;
    f.functionGuid->clear();
    f.functionGuid->push_back("OpenAnim");
    Reopen();
    ASSERT_TRUE(AlertOpen("AlertInputName"));
    auto* popup = ui().GetAlertComponentByName("AlertInputName")->GetComponent<AlertInputName>();
    popup->inputField->SetText("花间小雨");
    popup->OnBtnSure();
    ASSERT_TRUE(FramesUntil([&] { return WinOpen(c.hub); })) << c.guid;
    EXPECT_EQ(PlayerDataUtil::Guid(), c.guid) << "the first name leaves the step alone";
    EXPECT_EQ(PlayerDataUtil::Name(), "花间小雨");
    Core::Managers::SceneMgr::g_Ins().ChangeScene("Empty", false, nullptr, false);
    Run(100);
  }
}

// The id is the device id followed by the Unix time in milliseconds at which it was made. A second
// id made 5000 ms later would differ, so an equal one shows that the saved id was kept.
TEST_F(GateTest, AnalyticsAccountIdIsMadeOnce) {
  StartGame();
  GateFlow::StartGameServices();
  // Built after the call, so it matches only while the test clock stands still between the two.
  const std::string first = bw::Services::Analytics().DeviceId() + std::to_string(clock().UnixMs());
  EXPECT_EQ(PlayerDataUtil::TAID(), first);
  clock().AdvanceMs(5000);
  GateFlow::StartGameServices();
  EXPECT_EQ(PlayerDataUtil::TAID(), first);
}

TEST_F(GateTest, ComicFramesFollowTheirTimesAndWaitOnTheLast) {
  StartGame();
  auto& f = PlayerDataUtil::F();
  f.pUid = "pi";
  f.isAdult = true;
  f.isProtocol = true;
  const int64_t opened = world().clock().GameMillis();  // Reopen opens it before its frame
  Reopen();
  ASSERT_TRUE(AlertOpen("AlertOpenAnimView"));
  auto* comic = ui().GetAlertComponentByName("AlertOpenAnimView")->GetComponent<AlertOpenAnimView>();
  // Frame 1 for 3.5 s, frames 2 to 5 for 4 s, later frames 3.5 s, each
  // counted from the frame in which the one before it was shown.
  const int hold[] = {3500, 4000, 4000, 4000, 4000, 3500, 3500, 3500};
  // Counting starts before Reopen, whose own frame already uses up part of the first 3.5 s.
  int64_t shown = opened;
  for (int n = 1; n <= 8; ++n) {
    // Taken from the frame that really showed the picture, so overshoot adds up. With 16 ms frames
    // from 0, the first picture is due at 3500 but can turn at 3504 at the earliest, which makes
    // the second due at 7504, not 7500.
    const int64_t due = shown + hold[n - 1];
    while (world().clock().GameMillis() + 16 < due) Frame(16);
    // At most one 16 ms frame is left before the due time here, so a picture that turns early is
    // caught.
    EXPECT_EQ(comic->animNum, n);
    while (comic->animNum == n && world().clock().GameMillis() < due + 100) Frame(16);
    // The loop above gives up 100 ms after the due time: a picture that never turns fails here
    // instead of hanging the test.
    EXPECT_EQ(comic->animNum, n + 1);
    EXPECT_GE(world().clock().GameMillis(), due);
    shown = world().clock().GameMillis();
  }
  // The last frame's time runs out: it stays, waiting for one more tap.
  Run(3600);
  // Eight hold times lead to the ninth picture. Its own time only sets isClose and neither closes
  // the alert nor saves the marker, so a game left at this point would show the comic again.
  EXPECT_EQ(comic->animNum, 9);
  EXPECT_TRUE(comic->isClose);
  EXPECT_TRUE(AlertOpen("AlertOpenAnimView"));
  EXPECT_FALSE(GateFlow::HasGuideMarker("OpenAnim"));
  // This tap closes the comic, saves the marker and lets the gate go on to its next rule, the name
  // input.
  comic->clickBtn();
  Frame();
  EXPECT_FALSE(AlertOpen("AlertOpenAnimView"));
  EXPECT_TRUE(AlertOpen("AlertInputName"));
  EXPECT_TRUE(GateFlow::HasGuideMarker("OpenAnim"));
}

TEST_F(GateTest, ATapMovesOnAtOnceAndRestartsTheFrameTime) {
  StartGame();
  auto& f = PlayerDataUtil::F();
  f.pUid = "pi";
  f.isAdult = true;
  f.isProtocol = true;
  Reopen();
  auto* comic = ui().GetAlertComponentByName("AlertOpenAnimView")->GetComponent<AlertOpenAnimView>();
  Run(1000);
  comic->clickBtn();
  EXPECT_EQ(comic->animNum, 2);
  // Frame 1 would have run out about 2.5 s into this stretch. Still being on frame 2 shows that
  // the tap dropped the old time and started a full 4 s.
  Run(3900);
  EXPECT_EQ(comic->animNum, 2);
  // Now 4.1 s after the tap, just past the hold of frame 2.
  Run(200);
  EXPECT_EQ(comic->animNum, 3);
}

TEST_F(GateTest, NamesAreCheckedForListedWordsBeforeEmptiness) {
  StartGame();
  struct Case {
    const char* name;
    // The text shown to the player, or "" when the name is accepted. One blank counts as empty
    // while two blanks pass, and a leading blank does not hide a listed word.
    const char* refusal;
  } cases[] = {
      {"", "名字不能为空"},
      {" ", "名字不能为空"},
      {"  ", ""},
      {"我是管理员啊", "名字中包含敏感词汇"},
      {" 客服", "名字中包含敏感词汇"},
      {"花间小雨", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AlertInputName::CheckName(c.name), c.refusal) << "[" << c.name << "]";

  // Refused through the pop-up: the toast, the dialog stays, nothing saved.
  auto* popup = AtNameInput();
  popup->inputField->SetText("GM小号");
  popup->OnBtnSure();
  Frame();
  EXPECT_EQ(Toast(), "名字中包含敏感词汇");
  EXPECT_TRUE(AlertOpen("AlertInputName"));
  EXPECT_EQ(PlayerDataUtil::Name(), "");
}

TEST_F(GateTest, RandomNameJoinsTwoRowsOfTheNameTable) {
  StartGame();
  auto* popup = AtNameInput();
  popup->OnBtnRandom();
  const std::string name = popup->inputField->text();
  bool found = false;
  // The pick is random, so the test looks for some pair of rows that yields the name: name1 of one
  // followed by name2 of another, or of the same row.
  for (const auto& [i, a] : JsonDic::dicName)
    for (const auto& [j, b] : JsonDic::dicName) found = found || name == a->name1 + b->name2;
  EXPECT_TRUE(found) << name;
}

TEST_F(GateTest, AgreementPagesOpenOnTheSettingsHostAndYesGoesOn) {
  bw::Settings::Set("protocol.host", "https://pages.example.com/");
  std::vector<std::string> opened;
  // Stands in for the system browser: it records the address and reports success.
  bw::Platform::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  StartGame();
  auto& f = PlayerDataUtil::F();
  f.pUid = "pi";
  f.isAdult = true;
  Reopen();
  bw::GameObject* popup = ui().GetAlertComponentByName("AlertProtocol");
  ASSERT_NE(popup, nullptr);
  popup->Find("Bg/BtnUser")->GetComponent<bw::Button>()->Press();
  popup->Find("Bg/BtnPrivacy")->GetComponent<bw::Button>()->Press();
  // Comparing the full list also checks the order and that each press opens one page.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://pages.example.com/privacy_policy_barin.html",
                                              "https://pages.example.com/privacy_vask.html"}));
  popup->Find("Bg/BtnYes")->GetComponent<bw::Button>()->Press();
  Frame();
  // Yes saves the consent and goes straight on to the next rule; the comic has not been seen, so
  // it opens.
  EXPECT_TRUE(PlayerDataUtil::isProtocol());
  EXPECT_TRUE(AlertOpen("AlertOpenAnimView"));
  EXPECT_FALSE(AlertOpen("AlertProtocol"));
  // "No" quits.
  PlayerDataUtil::F().isProtocol = false;
  // Withdrawing the consent is enough to bring the agreement back, because it is checked before
  // the comic.
  Reopen();
  ui().GetAlertComponentByName("AlertProtocol")->Find("Bg/BtnNo")->GetComponent<bw::Button>()->Press();
  EXPECT_TRUE(world().QuitRequested());
  // Settings outlive the test, so the host is removed again.
  bw::Settings::Clear();
}

TEST_F(GateTest, QuitRecordsStep10000AndTheQuitTimeInTheSave) {
  StartGame();
  PlayerDataUtil::F().guid = 1005;
  const int64_t now = clock().UnixMs();
  // Destroying the entry object stands for quitting. The save is written within this call, without
  // another frame, so the time read just before must match exactly.
  world().DestroyImmediate(entry->gameObject());
  EXPECT_EQ(PlayerDataUtil::Guid(), 10000);
  EXPECT_EQ(PlayerDataUtil::HangUpTime(), now);
  // What the next start reads.
  std::string bytes = *bw::Resources::ReadFile(PlayerData::path());
  auto holder = PlayerData::Bytes2Object(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(holder);
  // Read from the stored bytes, not from the live player data, which would hold 10000 even if
  // nothing had been written.
  EXPECT_EQ(holder->Get("playerVo")->guid, 10000);
}

TEST_F(GateTest, ResumeReportsWholeSecondsAway) {
  StartGame();
  // A value no absence can give, so a message that never arrives is noticed.
  int body = -1;
  struct Listener : bw::Component {
    int* out = nullptr;
    // Later messages overwrite earlier ones, so the test sees the last. A body that is not an int
    // makes any_cast throw.
    void On(const Message& m) { *out = std::any_cast<int>(m.Body); }
  };
  auto* l = world().CreateObject("L")->AddComponent<Listener>();
  l->out = &body;
  MessageCenter::Instance().RigisterListener(MessageName::On_Application_Pause, {l, &Listener::On});
  // Paused at 10.9 s, resumed at 106.6 s of real time since launch.
  clock().AdvanceMs(10900 - static_cast<int64_t>(world().clock().RealtimeSinceStartup() * 1000));
  world().SetApplicationPaused(true);
  clock().AdvanceMs(95700);
  world().SetApplicationPaused(false);
  // The absence is 95.7 s; cutting off the fraction of that difference would give 95.
  EXPECT_EQ(body, 96);
}

namespace {
// The user properties the first name leaves with the analytics service.
bw::PropList FirstNameProperties(AlertInputName* popup) {
  popup->inputField->SetText("花间小雨");
  popup->OnBtnSure();
  bw::LocalAnalytics* analytics = bw::Services::LocalAnalyticsService();
  return analytics ? analytics->UserProperties() : bw::PropList{};
}
}  // namespace

TEST_F(GateTest, FirstNameSetsTheRoleAndRegisterTimeOnce) {
  StartGame();
  PlayerDataUtil::F().guid = 1001;
  bw::PropList user = FirstNameProperties(AtNameInput());
  const bw::PropValue* role = bw::FindProp(user, "role_id");
  ASSERT_NE(role, nullptr);
  // The role id is the chosen name itself.
  EXPECT_EQ(std::get<std::string>(*role), "花间小雨");
  EXPECT_NE(bw::FindProp(user, "register_time"), nullptr);
  EXPECT_NE(bw::FindProp(user, "first_login_time"), nullptr) << "below step 1013";
}

// 1013 is the first step that no longer counts as a first login.
TEST_F(GateTest, FirstNamePastStep1013SetsNoFirstLoginTime) {
  StartGame();
  PlayerDataUtil::F().guid = 1013;
  bw::PropList user = FirstNameProperties(AtNameInput());
  // Proves that the list was filled, so the missing first_login_time below is not just an empty
  // list.
  EXPECT_NE(bw::FindProp(user, "role_id"), nullptr);
  EXPECT_EQ(bw::FindProp(user, "first_login_time"), nullptr);
}
