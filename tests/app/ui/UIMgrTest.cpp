#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/BaseAlert.h"
#include "app/ui/BaseTips.h"
#include "app/ui/BaseWin.h"
#include "app/ui/UIMgr.h"
#include "engine/audio/Audio.h"
#include "support/TestWorld.h"

using Core::Managers::UIMgr;

namespace {
// Points at the running fixture's log and is null outside it, in which case Note() drops the text.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// Records whether the manager already lists the window while its start step runs.
struct TestWin : Kesto::UI::BaseWin {
  bool sawItselfOpen = false;
  void WindowStart() override { sawItselfOpen = UIMgr::g_Ins().IsExistWin(m_WinName); }
};

// Copies the parameter and the presence of the callback during the start step, so a test can tell
// that both were set before it and not just by the time ShowAlert returned.
struct TestAlert : Kesto::UI::BaseAlert {
  std::string parAtStart;
  bool hadCallbackAtStart = false;
  void WindowStart() override {
    parAtStart = m_Par;
    hadCallbackAtStart = static_cast<bool>(m_CloseCallBack);
    Note("open " + m_WinName + " " + m_Par);
  }
  void OnDestroy() override {
    // Noted before the base step, so the log shows the order in which pop-ups start to go.
    Note("destroy " + m_WinName);
    BaseAlert::OnDestroy();
  }
};

struct TestTips : Kesto::UI::BaseTips {
  // Starts as true so that the expected false can only come from WindowStart having run.
  bool listedAtStart = true;
  std::vector<std::string> shown;
  void WindowStart() override { listedAtStart = UIMgr::g_Ins().IsExitsTips(m_WinName); }
  void ShowNewInfo(const std::string& p) override { shown.push_back(p); }
};

class UIMgrTest : public TestWorld {
 public:
  UIMgrTest() {
    g_log = &log;
    winRoot = world().CreateObject("WinRoot");
    alertRoot = world().CreateObject("AlertRoot");
    tipsRoot = world().CreateObject("TipsRoot");
    ui().InitUIRoot(nullptr, nullptr, nullptr, winRoot, alertRoot, tipsRoot);
    // A null result stands for a screen that does not exist, and a bare object for a panel without
    // its screen class. The other names get a class by prefix: Alert, Tips, and a window for the
    // rest.
    ui().SetInstanceMaker([this](const std::string& name) -> bw::GameObject* {
      if (name == "NoSuchScreen") return nullptr;
      bw::GameObject* go = world().CreateObject(name);
      if (name == "NoScreenClass") return go;
      if (name.rfind("Alert", 0) == 0) {
        go->AddComponent<TestAlert>();
        world().CreateObject("CloseImg", go);
      } else if (name.rfind("Tips", 0) == 0) {
        go->AddComponent<TestTips>();
      } else {
        // notFull is read when the window is made, so a test has to fill it before calling
        // ShowWin; windows not named there count as full backgrounds.
        go->AddComponent<TestWin>()->m_IsFullBG = !notFull.count(name);
      }
      return go;
    });
  }
  // The log member dies before the TestWorld base does. A screen destroyed during that later
  // teardown would otherwise write its note into a dead vector.
  ~UIMgrTest() override { g_log = nullptr; }

  UIMgr& ui() { return UIMgr::g_Ins(); }
  // Null when no such pop-up is open. Answer() uses the result unchecked, so it needs an open one.
  TestAlert* alert(const std::string& name) {
    bw::GameObject* go = ui().GetAlertComponentByName(name);
    return go ? go->GetComponent<TestAlert>() : nullptr;
  }
  // False both for a window that is closed and for one that is open but hidden; pair it with
  // IsExistWin where the difference matters.
  bool shown(const std::string& win) {
    bw::GameObject* go = ui().GetWinComponentByName(win);
    return go && go->activeSelf();
  }
  // Answers an open pop-up the way its buttons do.
  void Answer(const std::string& name, const char* ret) {
    // The text has to be set first, because CloseAlert hands it to the callback before it returns.
    alert(name)->m_RetStr = ret;
    ui().CloseAlert(name);
  }
  // The callback writes through out, so the vector must live until the pop-up has closed.
  AlertCallBack Record(std::vector<std::optional<std::string>>* out) {
    return AlertCallBack::Function(nullptr, out, [out](const std::optional<std::string>& r) { out->push_back(r); });
  }
  // A callback without an owner, for openers that outlive the test.
  static AlertCallBack Unowned(std::function<void(const std::optional<std::string>&)> fn) {
    return AlertCallBack::Function(nullptr, nullptr, std::move(fn));
  }

  std::vector<std::string> log;
  std::set<std::string> notFull;
  bw::GameObject *winRoot, *alertRoot, *tipsRoot;
};
}  // namespace

// This request is not exclusive, so the second one is neither shown nor queued: the return is 0,
// the first parameter stays, and the second callback is never called.
TEST_F(UIMgrTest, SecondRequestForAnOpenAlertIsDropped) {
  std::vector<std::optional<std::string>> first, second;
  EXPECT_EQ(ui().ShowAlert("AlertGet", "reward_coin+50", Record(&first)), 1);
  EXPECT_EQ(ui().ShowAlert("AlertGet", "reward_gem+5", Record(&second)), 0);
  EXPECT_EQ(alert("AlertGet")->m_Par, "reward_coin+50");
  ui().CloseAlert("AlertGet");
  Frame();
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(ui().QueuedAlerts(), 0u);
}

TEST_F(UIMgrTest, ExclusiveQueueScenarios) {
  // An expect of 1 means opened at once, and 0 means put in the queue.
  struct Request {
    const char* name;
    int priority;
    bool exclusive;
    int expect;  // return of ShowAlert
  };
  struct Case {
    const char* what;
    std::vector<Request> requests;        // made in order while the first is open
    std::vector<std::string> closeOrder;  // closed one a frame
    std::vector<std::string> opened;      // "open" notes in order
  };
  // In the fourth case the queue is A, B while AlertPopup is open. Closing AlertYesOrNo pops A,
  // which cannot open yet and goes back behind B. Closing AlertPopup then opens B, and closing B
  // opens A. In the second case AlertC, with priority 1, passes A and B although it came last.
  std::vector<Case> cases = {
      {"a waiting exclusive opens when the open one goes",
       {{"AlertPopup", 0, true, 1}, {"AlertNoticePhoto", 0, true, 0}},
       {"AlertPopup"},
       {"AlertPopup", "AlertNoticePhoto"}},
      {"priority first, equal priorities in arrival order",
       {{"AlertPopup", 0, true, 1}, {"AlertA", 0, true, 0}, {"AlertB", 0, true, 0}, {"AlertC", 1, true, 0}},
       {"AlertPopup", "AlertC", "AlertA"},
       {"AlertPopup", "AlertC", "AlertA", "AlertB"}},
      {"a non-exclusive alert is never held back",
       {{"AlertPopup", 0, true, 1}, {"AlertYesOrNo", 0, false, 1}},
       {},
       {"AlertPopup", "AlertYesOrNo"}},
      {"closing an unrelated alert pops the head, which goes back behind its equals",
       {{"AlertPopup", 0, true, 1}, {"AlertYesOrNo", 0, false, 1}, {"AlertA", 0, true, 0}, {"AlertB", 0, true, 0}},
       {"AlertYesOrNo", "AlertPopup", "AlertB"},
       {"AlertPopup", "AlertYesOrNo", "AlertB", "AlertA"}},
      {"an exclusive request for an open name waits",
       {{"AlertPopup", 0, true, 1}, {"AlertPopup", 0, true, 0}},
       {"AlertPopup"},
       {"AlertPopup", "AlertPopup"}},
  };
  for (auto& c : cases) {
    // The manager outlives each case, and closing the open pop-ups does not empty the queue. The
    // loop opens what waits and closes it until nothing is left, and the log is cleared afterwards
    // because this draining writes notes too.
    ui().CloseAllAlert();
    while (ui().QueuedAlerts()) ui().ShowSaveAlertView(), ui().CloseAllAlert();
    log.clear();
    for (auto& r : c.requests)
      EXPECT_EQ(ui().ShowAlert(r.name, std::string("p-") + r.name, nullptr, false, r.exclusive, r.priority), r.expect)
          << c.what << ": " << r.name;
    for (auto& name : c.closeOrder) {
      ui().CloseAlert(name);
      Frame();
    }
    // Cuts the name out of a note such as "open AlertA p-AlertA": it starts at 5, the next space
    // is at 11, so 6 characters are taken. Destroy notes are passed over.
    std::vector<std::string> opened;
    for (auto& l : log)
      if (l.rfind("open ", 0) == 0) opened.push_back(l.substr(5, l.find(' ', 5) - 5));
    EXPECT_EQ(opened, c.opened) << c.what;
  }
}

// The stack from the bottom is WinMainBg, WinTop, WinA, WinB. Only what lies above the named
// window goes, so WinMainBg stays as well, and two children remain once the frame has carried out
// the destruction.
TEST_F(UIMgrTest, CloseOtherWinKeepsTheNamedWindowAndClosesTheOnesAboveIt) {
  notFull = {"WinTop", "WinA", "WinB"};
  for (const char* w : {"WinMainBg", "WinTop", "WinA", "WinB"}) ui().ShowWin(w);
  ui().CloseOtherWin("WinTop");
  Frame();
  EXPECT_TRUE(ui().IsExistWin("WinMainBg"));
  EXPECT_TRUE(ui().IsExistWin("WinTop"));
  EXPECT_FALSE(ui().IsExistWin("WinA"));
  EXPECT_FALSE(ui().IsExistWin("WinB"));
  EXPECT_EQ(winRoot->ChildCount(), 2u) << "the closed ones are destroyed";
  EXPECT_TRUE(winRoot->Find("WinTop")->activeSelf());
  // A name that is not open: everything above goes, and it is logged.
  ui().CloseOtherWin("WinNone");
  Frame();
  EXPECT_FALSE(ui().IsExistWin("WinTop"));
  EXPECT_FALSE(ui().IsExistWin("WinMainBg"));
}

// The toast under the other name is the control: it must survive both the matching close and the
// one that finds nothing.
TEST_F(UIMgrTest, CloseTipsClosesEveryToastOfThatName) {
  ui().ShowTips("TipsTipView", "a");
  ui().ShowTips("TipsOther", "b");
  ASSERT_TRUE(ui().IsExitsTips("TipsTipView"));
  ui().CloseTips("TipsTipView");
  Frame();
  EXPECT_FALSE(ui().IsExitsTips("TipsTipView"));
  EXPECT_TRUE(ui().IsExitsTips("TipsOther"));
  ui().CloseTips("TipsTipView");  // not open: logged, nothing else happens
  EXPECT_TRUE(ui().IsExitsTips("TipsOther"));
}

// AlertWait holds the exclusive place like any other pop-up, so AlertPopup has to queue behind it.
// The difference shows only when it closes.
TEST_F(UIMgrTest, TheWaitScreenDoesNotAdvanceTheQueue) {
  EXPECT_EQ(ui().ShowAlert("AlertWait", "", nullptr, false, true), 1);
  EXPECT_EQ(ui().ShowAlert("AlertPopup", "", nullptr, false, true), 0);
  EXPECT_EQ(ui().QueuedAlerts(), 1u);
  ui().CloseAlert("AlertWait");
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert("AlertPopup")) << "the wait screen's going opens nothing";
  EXPECT_EQ(ui().QueuedAlerts(), 1u);
  // Any other pop-up's going opens the head of the queue.
  EXPECT_EQ(ui().ShowAlert("AlertYesOrNo", "q", nullptr, false, false), 1);
  ui().CloseAlert("AlertYesOrNo");
  Frame();
  EXPECT_TRUE(ui().IsExitsAlert("AlertPopup"));
}

// Closing the top window shows the new top one and the nearest full background at or below it.
// Windows between the two are left as they were, which is why WinTop comes back after WinFeature
// but not after WinB, when WinA is on top.
TEST_F(UIMgrTest, WindowVisibilityFollowsFullBackgrounds) {
  notFull = {"WinTop", "WinA"};
  ui().ShowWin("WinMainBg");
  ui().ShowWin("WinTop");
  ui().ShowWin("WinFeature");
  EXPECT_FALSE(shown("WinMainBg"));
  EXPECT_FALSE(shown("WinTop"));
  ui().CloseWin("WinFeature");
  EXPECT_TRUE(shown("WinTop")) << "most recent";
  EXPECT_TRUE(shown("WinMainBg")) << "first full background from the top";

  ui().ShowWin("WinA");
  ui().ShowWin("WinB");
  EXPECT_FALSE(shown("WinA"));
  EXPECT_FALSE(shown("WinTop"));
  ui().CloseWin("WinB");
  EXPECT_TRUE(shown("WinA"));
  EXPECT_TRUE(shown("WinMainBg"));
  EXPECT_FALSE(shown("WinTop")) << "a hidden window under the top keeps its visibility";

  // The short name "Main" reaches WinMainBg, so this call does not need the full window name.
  ui().SetWinActiveByName("Main", false);
  EXPECT_FALSE(shown("WinMainBg"));
  ui().SetWinPeak("WinTop");
  EXPECT_TRUE(shown("WinTop"));
  EXPECT_EQ(ui().GetWinComponentByName("WinTop")->SiblingIndex(), ui().GetWinComponentByName("WinA")->SiblingIndex() + 1);
}

TEST_F(UIMgrTest, AWindowLiftedOverAFullBackgroundStaysShown) {
  // The HUD over the garden: lifted over the full-background window opened
  // after it, it stays shown when a later window comes and goes.
  notFull = {"WinTop", "WinWait"};
  ui().ShowWin("WinTop");
  ui().ShowWin("WinGrowFlower");
  EXPECT_FALSE(shown("WinTop"));
  // The order is now WinGrowFlower, WinTop. When WinWait closes, WinTop is therefore the top
  // window and is shown, with WinGrowFlower as the full background beneath it.
  ui().SetWinPeak("WinTop");
  EXPECT_TRUE(shown("WinTop"));
  ui().ShowWin("WinWait");
  ui().CloseWin("WinWait");
  EXPECT_TRUE(shown("WinTop"));
  EXPECT_TRUE(shown("WinGrowFlower"));
  ui().ShowWin("WinFeature");  // a full background over both hides both
  EXPECT_FALSE(shown("WinTop"));
  EXPECT_FALSE(shown("WinGrowFlower"));
}

TEST_F(UIMgrTest, OpeningRunsStartStepsAndListsAtTheRightMoment) {
  ui().ShowWin("WinGrowFlower");
  EXPECT_TRUE(ui().GetWinComponentByName("WinGrowFlower")->GetComponent<TestWin>()->sawItselfOpen);
  ui().ShowTips("TipsTipView", "first");
  auto* tips = tipsRoot->Find("TipsTipView")->GetComponent<TestTips>();
  EXPECT_FALSE(tips->listedAtStart) << "tips are listed after their start step";
  // The second request goes to the toast that is already open, so the tips pointer taken above
  // stays good and both texts arrive through ShowNewInfo.
  ui().ShowTips("TipsTipView", "second");
  EXPECT_EQ(tips->shown, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(ui().ShowAlert("AlertYesOrNo", "q?", Unowned([](auto&) {})), 1);
  EXPECT_EQ(alert("AlertYesOrNo")->parAtStart, "q?");
  EXPECT_TRUE(alert("AlertYesOrNo")->hadCallbackAtStart);
  EXPECT_EQ(alertRoot->Child(0)->name(), "AlertYesOrNo");
}

TEST_F(UIMgrTest, ResultsReachTheOpenerAfterTheAlertIsUnlisted) {
  std::vector<std::optional<std::string>> got;
  bool unlistedFirst = false;
  ui().ShowAlert("AlertYesOrNo", "q", Unowned([&](const std::optional<std::string>& r) {
                   got.push_back(r);
                   unlistedFirst = !ui().IsExitsAlert("AlertYesOrNo");
                 }));
  Answer("AlertYesOrNo", "1");
  EXPECT_EQ(got, (std::vector<std::optional<std::string>>{"1"}));
  EXPECT_TRUE(unlistedFirst);
  // The same name can be opened again without a frame in between, since closing has already
  // unlisted it.
  ui().ShowAlert("AlertYesOrNo", "q", Record(&got));
  // A click on the close cross, as the event system delivers it: closed at
  // once, with no text.
  bw::GameObject* cross = ui().GetAlertComponentByName("AlertYesOrNo")->Find("CloseImg");
  ASSERT_NE(cross, nullptr);
  // The maker adds a bare CloseImg without a handler, so finding one here shows that opening the
  // pop-up wired the cross.
  auto* click = cross->GetComponent<bw::IPointerClickHandler>();
  ASSERT_NE(click, nullptr);
  bw::PointerEventData e;
  click->OnPointerClick(e);
  EXPECT_FALSE(ui().IsExitsAlert("AlertYesOrNo"));
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], std::nullopt);
}

namespace {
// A screen that opens pop-ups and notes their answers.
struct Opener : bw::Component {
  std::vector<std::optional<std::string>> got;
  void OnAnswer(const std::optional<std::string>& r) {
    got.push_back(r);
    // Also written to the log, so an answer can be noticed after the component itself is gone.
    Note("answer " + r.value_or("none"));
  }
};
}  // namespace

TEST_F(UIMgrTest, APopUpWhoseOpenerIsGoneClosesWithoutCallingIt) {
  int calls = 0;
  // One opener answered by a method, one by a function it owns; the second
  // pop-up waits in the exclusive queue while the first is open.
  auto* win = world().CreateObject("WinOpener")->AddComponent<Opener>();
  bw::GameObject* other = world().CreateObject("WinOther");
  EXPECT_EQ(ui().ShowAlert("AlertPopup", "", AlertCallBack(win, &Opener::OnAnswer), false, true, 0), 1);
  EXPECT_EQ(ui().ShowAlert("AlertNoticePhoto", "",
                           AlertCallBack::Function(other, &calls, [&](const std::optional<std::string>&) { ++calls; }),
                           false, true, 0),
            0);
  // Both openers go while one pop-up is open and the other still queued, which covers both places
  // where a callback is kept. The frame completes the destruction before any answer is given.
  world().Destroy(win->gameObject());
  world().Destroy(other);
  Frame();
  Answer("AlertPopup", "1");
  EXPECT_FALSE(ui().IsExitsAlert("AlertPopup"));
  Frame();
  ASSERT_TRUE(ui().IsExitsAlert("AlertNoticePhoto")) << "the waiting pop-up still opens";
  alert("AlertNoticePhoto")->ClickCloseBtn(nullptr);
  EXPECT_FALSE(ui().IsExitsAlert("AlertNoticePhoto"));
  Frame();
  EXPECT_EQ(calls, 0);
  // The opener can no longer be read through win, so the log is where a wrongly delivered answer
  // would show.
  for (const auto& l : log) EXPECT_EQ(l.rfind("answer", 0), std::string::npos) << l;
  EXPECT_TRUE(ui().AlertNames().empty());
}

// The counterpart of the test above: the same kind of callback does arrive while its owner lives.
TEST_F(UIMgrTest, AnOpenerThatLivesGetsItsAnswer) {
  auto* win = world().CreateObject("WinOpener")->AddComponent<Opener>();
  ui().ShowAlert("AlertYesOrNo", "q", AlertCallBack(win, &Opener::OnAnswer));
  Answer("AlertYesOrNo", "2");
  EXPECT_EQ(win->got, (std::vector<std::optional<std::string>>{"2"}));
}

// The destroy steps run inside the call, newest pop-up first, with no frame needed. Clearing the
// log beforehand drops the open notes.
TEST_F(UIMgrTest, CloseAllAlertRunsDestroyStepsWithoutCallbacks) {
  int callbacks = 0;
  ui().ShowAlert("AlertA", "", Unowned([&](auto&) { ++callbacks; }));
  ui().ShowAlert("AlertB", "", Unowned([&](auto&) { ++callbacks; }));
  log.clear();
  ui().CloseAllAlert();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy AlertB", "destroy AlertA"}));
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(ui().AlertNames().empty());
}

// A return of -1 tells a screen that cannot be made from one that is dropped or queued, which
// gives 0. For the panel without a class an object was already made, so the child count is checked
// after a frame.
TEST_F(UIMgrTest, ScreensThatCannotOpen) {
  EXPECT_EQ(ui().ShowAlert("NoSuchScreen"), -1);
  EXPECT_EQ(ui().ShowAlert("NoScreenClass"), -1);
  EXPECT_FALSE(ui().IsExitsAlert("NoScreenClass")) << "a panel without its screen class is taken away";
  Frame();
  EXPECT_EQ(alertRoot->ChildCount(), 0u);
  ui().ShowWin("NoSuchScreen");
  EXPECT_TRUE(ui().WinNames().empty());
}

TEST_F(UIMgrTest, ClosingPlaysTheClickThenUnlistsThenAnswers) {
  world().CreateObject("MgrObj");
  // Earlier sounds would spoil the count taken in the callback. Taking it there, and not after
  // CloseAlert, proves that both clicks were requested before the answer.
  bw::Audio::Get().ClearRequests();
  std::vector<std::string> order;
  ui().ShowAlert("AlertYesOrNo", "q", Unowned([&](const std::optional<std::string>&) {
                   order.push_back(std::to_string(bw::Audio::Get().Requests().size()) + " sounds");
                   order.push_back(ui().IsExitsAlert("AlertYesOrNo") ? "listed" : "unlisted");
                 }));
  ui().CloseAlert("AlertYesOrNo");
  EXPECT_EQ(order, (std::vector<std::string>{"2 sounds", "unlisted"}))
      << "the close control and the close step each play the click";
  for (auto& r : bw::Audio::Get().Requests()) EXPECT_NE(r.clip.find("eff_click_all"), std::string::npos) << r.clip;
}
