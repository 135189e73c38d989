/*
 * Drives the timer manager by the test world's clock and checks when handlers are called, how
 * often, and what stays in the running list and the pool. Timers are started on Counter
 * components, and Step advances them directly; tests that add a GameEnter use Frame or a pause, so
 * the entry does that work. Game time in milliseconds and the frame counter are separate: Step
 * moves both, while time spent in the background is added to the frame counter alone.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <limits>
#include <algorithm>
#include "engine/core/Log.h"
#include "app/core/HandlerFailure.h"

#include <string>
#include <vector>

#include "app/GameEnter.h"
#include "app/core/TimerManager.h"
#include "support/TestWorld.h"

namespace {
struct Counter : bw::Component {
  int calls = 0;
  std::function<void()> each;
  void Tick() {
    // Counted before the script runs, so a call that throws or clears its own timer is still
    // included.
    ++calls;
    if (each) each();
  }
  Handler H() { return {this, &Counter::Tick}; }
};

class TimerTest : public TestWorld {
 protected:
  TimerManager& timers() { return PureSingleton<TimerManager>::instance(); }
  Counter* MakeCounter() { return world().CreateObject("c")->AddComponent<Counter>(); }
  // Moves game time on by ms and advances the timers once (one frame).
  void Step(int64_t ms) {
    // The clock goes first; timers advanced before it would still work with the previous frame's
    // time.
    clock().AdvanceMs(ms);
    clock().Tick();
    timers().AdvanceTime();
  }
};
}  // namespace

TEST_F(TimerTest, CatchUpFromDueTimeFiresFourTimesInOneFrame) {
  // A 100 ms loop due at t whose next frame comes at t+350.
  Counter* c = MakeCounter();
  clock().Tick();
  int64_t t = timers().currentTime() + 100;
  timers().doLoop("X", 100, c->H());
  Step(100 + 350);
  // The frame comes at t+350 and owes the calls due at t, t+100, t+200 and t+300. The next stays
  // on the same grid at t+400 instead of being counted from the late frame.
  EXPECT_EQ(c->calls, 4);
  EXPECT_EQ(timers().DueTime("X"), t + 400);
  // On time again: one call a period.
  Step(100);
  EXPECT_EQ(c->calls, 5);
  EXPECT_EQ(timers().DueTime("X"), t + 500);
}

TEST_F(TimerTest, RequestsUnderARunningNameAreIgnored) {
  Counter* a = MakeCounter();
  Counter* b = MakeCounter();
  timers().doLoop("X", 500, a->H());
  timers().doLoop("X", 1000, b->H());
  timers().doOnce("X", 0, b->H());
  Step(500);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 0) << "not even a zero delay runs under a running name";
}

TEST_F(TimerTest, DelaysOfZeroOrLessCallAtOnceAndKeepNothing) {
  struct Case {
    bool loop;
    // A loop without a positive period is treated as a single immediate call. Kept in the list, it
    // would never move past the current time while catching up.
    int delay;
  } cases[] = {{false, 0}, {true, 0}, {true, -5}, {false, -1}};
  for (auto& k : cases) {
    Counter* c = MakeCounter();
    if (k.loop) timers().doLoop("Y", k.delay, c->H());
    else timers().doOnce("Y", k.delay, c->H());
    EXPECT_EQ(c->calls, 1) << k.delay;
    EXPECT_FALSE(timers().IsRunning("Y"));
  }
}

TEST_F(TimerTest, HandlersChangingTheListDuringTheWalk) {
  // A loop that clears itself during a catch-up runs no more that frame.
  Counter* self = MakeCounter();
  self->each = [&] { timers().clearTimer("Self"); };
  timers().doLoop("Self", 100, self->H());
  // A one-shot that starts a timer under its own name.
  Counter* again = MakeCounter();
  // The name has to be free by the time the handler runs, or this request would be ignored as one
  // under a running name. The new delay is not caught up in the same frame; the Step(50) at the
  // end reaches it.
  again->each = [&] { timers().doOnce("Again", 50, again->H()); };
  timers().doOnce("Again", 100, again->H());
  // Two one-shots due in the same frame, the first clearing an earlier
  // timer: the second still runs.
  std::vector<std::string> order;
  Counter* first = MakeCounter();
  Counter* second = MakeCounter();
  first->each = [&] {
    order.push_back("first");
    timers().clearTimer("Self");
  };
  second->each = [&] { order.push_back("second"); };
  timers().doOnce("First", 100, first->H());
  timers().doOnce("Second", 100, second->H());

  // At 500 ms Self owes five calls, but it clears itself in the first and the other four are
  // dropped.
  Step(500);
  EXPECT_EQ(self->calls, 1);
  EXPECT_EQ(again->calls, 1);
  EXPECT_TRUE(timers().IsRunning("Again"));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  Step(50);
  EXPECT_EQ(again->calls, 2);
}

TEST_F(TimerTest, DestroyedTargetIsNeverCalled) {
  Counter* c = MakeCounter();
  // Kept outside the component, because c must not be read once its object is destroyed.
  int calls = 0;
  c->each = [&] { ++calls; };
  timers().doLoop("Z", 100, c->H());
  world().Destroy(c->gameObject());
  Step(1000);
  EXPECT_EQ(calls, 0) << "ten periods passed, none of them called into the dead target";
  EXPECT_FALSE(timers().IsRunning("Z")) << "and its timer is dropped";
}

TEST_F(TimerTest, AThrowingHandlerEndsTheAdvanceAndTheRestRunNextFrame) {
  Counter* a = MakeCounter();
  Counter* bad = MakeCounter();
  Counter* c = MakeCounter();
  bad->each = [] { throw std::runtime_error("boom"); };
  timers().doOnce("A", 100, a->H());
  timers().doOnce("Bad", 100, bad->H());
  timers().doOnce("C", 100, c->H());
  try {
    Step(100);
    ADD_FAILURE() << "the failure reaches the frame loop";
  } catch (const HandlerFailure& e) {
    EXPECT_EQ(e.source(), "timer \"Bad\"");
  }
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(c->calls, 0);
  // A has run and is finished, Bad was removed although its handler threw, and C was not reached,
  // which leaves one timer.
  EXPECT_EQ(timers().RunningCount(), 1u) << "the list is whole again";
  // C is overdue by now and runs in the next advance, while Bad is not tried again.
  Step(16);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(timers().RunningCount(), 0u);
}

TEST_F(TimerTest, TheEntryLogsAFailingTimerByNameAndGoesOn) {
  world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  Counter* bad = MakeCounter();
  Counter* later = MakeCounter();
  bad->each = [] { throw std::runtime_error("boom"); };
  std::vector<std::string> errors;
  auto old = bw::Log::SetSink([&](bw::LogLevel level, const std::string& line) {
    if (level == bw::LogLevel::Error) errors.push_back(line);
  });
  timers().doOnce("Bad", 10, bad->H());
  timers().doOnce("Later", 10, later->H());
  // Both timers are due within this frame. Bad fails in it, and Later has been called by the end
  // of the second; a single error line shows that Bad is not repeated.
  Frame(20);
  Frame(20);
  bw::Log::SetSink(old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("timer \"Bad\""), std::string::npos) << errors[0];
  EXPECT_EQ(later->calls, 1);
}

TEST_F(TimerTest, FrameTimersCountFrames) {
  Counter* once = MakeCounter();
  Counter* loop = MakeCounter();
  timers().doFrameOnce("F1", 3, once->H());
  timers().doFrameLoop("F2", 2, loop->H());
  // Over six frames F1 is called at the third and F2 at the second, fourth and sixth.
  for (int i = 0; i < 6; ++i) Step(1);
  EXPECT_EQ(once->calls, 1);
  EXPECT_EQ(loop->calls, 3);
  EXPECT_FALSE(timers().IsRunning("F1"));
}

TEST_F(TimerTest, ManyDueTimersAllRunInOneFrameInOrder) {
  Counter* c = MakeCounter();
  std::vector<int> order;
  for (int i = 0; i < 2000; ++i) {
    Counter* k = MakeCounter();
    k->each = [&order, i] { order.push_back(i); };
    timers().doOnce("T" + std::to_string(i), 100, k->H());
  }
  timers().doLoop("Loop", 100, c->H());
  Step(100);
  ASSERT_EQ(order.size(), 2000u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(timers().RunningCount(), 1u);
  // Finished one-shots go back to the pool, 2000 of them, while the loop is still running and
  // keeps its own entry.
  EXPECT_EQ(timers().PoolSize(), 2000u);
}

TEST_F(TimerTest, TimeAwayIsCountedInSixtyFourBits) {
  auto* entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  Frame(10);
  world().SetApplicationPaused(true);
  clock().AdvanceMs(3'000'000'000'000LL);  // 3e9 s away: past what an int holds
  world().SetApplicationPaused(false);
  // gameHTtime takes whole seconds: 3,000,000,000,000 ms / 1000 is 3,000,000,000, above the
  // 2,147,483,647 that a 32-bit int can hold.
  EXPECT_EQ(entry->gameHTtime, 3'000'000'000LL);
  EXPECT_EQ(timers().currFrame(), std::numeric_limits<int>::max()) << "the frame counter takes it clamped";
}

TEST_F(TimerTest, ClearAllAndPoolReuse) {
  Counter* c = MakeCounter();
  for (int i = 0; i < 5; ++i) timers().doLoop("T" + std::to_string(i), 10, c->H());
  timers().clearAllTimer();
  EXPECT_EQ(timers().RunningCount(), 0u);
  EXPECT_EQ(timers().PoolSize(), 5u);
  timers().doOnce("again", 10, c->H());
  // Clearing put all five entries into the pool, and the new timer takes one of them back out.
  EXPECT_EQ(timers().PoolSize(), 4u);
}

TEST_F(TimerTest, BackgroundAddsWholeSecondsToTheFrameCounterNotGameTime) {
  auto* entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  Counter* c = MakeCounter();
  Frame(10);
  timers().doOnce("Wait", 1000, c->H());
  Frame(600);  // 400 ms left
  int framesBefore = timers().currFrame();
  world().SetApplicationPaused(true);
  clock().AdvanceMs(30000);
  world().SetApplicationPaused(false);
  EXPECT_EQ(entry->gameHTtime, 30);
  EXPECT_EQ(timers().currFrame(), framesBefore + 30);
  // The 30 s away must not count towards the delay: 600 + 399 is 999 ms, one short of 1000, and
  // the last frame adds the missing millisecond.
  Frame(399);
  EXPECT_EQ(c->calls, 0);
  Frame(1);
  EXPECT_EQ(c->calls, 1);
}
