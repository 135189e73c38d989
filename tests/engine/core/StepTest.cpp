/*
 * Checks when coroutine steps and delayed calls of a component run, and that they stop with their
 * owner. The tests start them on an Owner in the test world, then move game time on by Frame,
 * whose argument is in milliseconds, and look at what was logged or counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {
struct Owner : bw::Component {};

// Logs the frame number after each kind of wait. It keeps raw pointers across its suspensions, so
// the log and the world must outlive the step.
bw::Step Sequence(std::vector<std::string>* log, bw::World* w) {
  log->push_back("start@" + std::to_string(w->FrameCount()));
  co_await bw::NextFrame{};
  log->push_back("next@" + std::to_string(w->FrameCount()));
  co_await bw::WaitSeconds{0.5};
  log->push_back("waited@" + std::to_string(w->FrameCount()));
  co_await bw::EndOfFrame{};
  log->push_back("eof@" + std::to_string(w->FrameCount()));
}

// The shared pointer is taken by value, so the coroutine itself keeps the signal alive while it is
// suspended on it.
bw::Step AwaitReply(std::shared_ptr<bw::Signal<std::string>> reply, std::string* out) {
  *out = co_await *reply;
}
}  // namespace

using StepTest = TestWorld;

TEST_F(StepTest, StepsResumeAfterFramesTimeAndEndOfFrame) {
  std::vector<std::string> log;
  auto* owner = world().CreateObject("O")->AddComponent<Owner>();
  owner->StartStep(Sequence(&log, &world()));
  EXPECT_EQ(log, (std::vector<std::string>{"start@0"})) << "runs at once up to its first wait";
  Frame(100);  // frame 1: next frame resumes
  Frame(300);  // frame 2: 0.3 s of the 0.5 s
  EXPECT_EQ(log.size(), 2u);
  Frame(300);  // frame 3: waited, then end of frame in the same frame
  EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next@1", "waited@3", "eof@3"}));
  EXPECT_EQ(world().RunningSteps(), 0u);
}

TEST_F(StepTest, StepOfDestroyedOwnerIsDropped) {
  std::vector<std::string> log;
  auto* owner = world().CreateObject("O")->AddComponent<Owner>();
  owner->StartStep(Sequence(&log, &world()));
  // The step is waiting for its next frame here; the 1000 ms below would also cover its later
  // half-second wait, so only the destroyed owner keeps the log at one entry.
  world().Destroy(owner->gameObject());
  Frame();
  Frame(1000);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(world().RunningSteps(), 0u);
}

TEST_F(StepTest, ExternalEventFromAnotherThreadResumesOnMainThread) {
  auto* owner = world().CreateObject("O")->AddComponent<Owner>();
  auto reply = std::make_shared<bw::Signal<std::string>>();
  std::string got;
  owner->StartStep(AwaitReply(reply, &got));
  Frame();
  EXPECT_TRUE(got.empty());
  // Joining first makes sure the signal has fired before the frame that has to deliver it.
  std::thread([reply] { reply->Fire("{\"errcode\":0}"); }).join();
  Frame();
  EXPECT_EQ(got, "{\"errcode\":0}");
}

TEST_F(StepTest, DelayedCallsFollowGameTimeAndDieWithOwner) {
  auto* a = world().CreateObject("A")->AddComponent<Owner>();
  auto* b = world().CreateObject("B")->AddComponent<Owner>();
  int calledA = 0, calledB = 0;
  a->Invoke(1.0, [&] { ++calledA; }, "Show");
  b->Invoke(1.0, [&] { ++calledB; });
  EXPECT_TRUE(a->IsInvoking("Show"));
  world().Destroy(b->gameObject());
  world().SetApplicationPaused(true);
  // These 5 s must not count: after the pause 999 ms still falls short of the 1 s delay, and 2 ms
  // more reach it.
  clock().AdvanceMs(5000);
  Frame();
  EXPECT_EQ(calledA, 0) << "paused game time does not run delayed calls";
  world().SetApplicationPaused(false);
  Frame(999);
  EXPECT_EQ(calledA, 0);
  Frame(2);
  EXPECT_EQ(calledA, 1);
  EXPECT_EQ(calledB, 0) << "a destroyed owner is never called";
}
