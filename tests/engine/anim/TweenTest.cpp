/*
 * Runs tweens on values in a test world, moves its clock forward by set numbers of milliseconds
 * with Frame, and compares the driven value with the one expected at that moment. A tween is
 * started through Tweens::To with an owner, shaped by chained setters, and then followed through
 * the returned handle, the driven value and a completion counter. Most cases use linear easing, so
 * the expected value is simply the start plus the elapsed share of the distance. The cases cover
 * loops, delays, death of the owner, unscaled time, killing, restarting and chaining.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "support/TestWorld.h"

namespace {

using bw::Ease;
using bw::LoopType;
using bw::Tween;
using bw::Tweens;

// A component that owns tweens of its own values.
class Holder : public bw::Component {
 public:
  float value = 0;
  // A counter and not a flag, so that a completion that fires twice shows up.
  int completions = 0;
};

class TweenTest : public TestWorld {
 protected:
  // Each call puts the Holder on a GameObject of its own, so destroying or killing by one object
  // leaves the tweens of other holders alone.
  Holder* MakeHolder(const char* name = "holder") { return world().CreateObject(name)->AddComponent<Holder>(); }
};

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnce) {
  Holder* h = MakeHolder();
  Tween t = Tweens::To(h, &h->value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([h] { ++h->completions; });
  EXPECT_EQ(h->value, 0.0f);
  Frame(250);
  EXPECT_NEAR(h->value, 2.5f, 1e-4f);
  Frame(250);
  EXPECT_NEAR(h->value, 5.0f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  Frame(600);  // past the end: clamped to the end value
  // Compared exactly: 250 + 250 + 600 ms is 1.1 s of a 1 s tween, and the last write must be the
  // end value itself, not an interpolated one close to it.
  EXPECT_EQ(h->value, 10.0f);
  EXPECT_EQ(h->completions, 1);
  EXPECT_FALSE(t.IsActive());
  // One more frame after the end shows that the finished tween has left the active list and cannot
  // complete again.
  Frame(100);
  EXPECT_EQ(h->completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseAndGetterSetter) {
  Holder* h = MakeHolder();
  float seen = -1;
  // The setter writes only to seen, so h->value stays 0 and the tweened value at half time is the
  // eased fraction itself. Starting seen at -1 makes a setter that was never called fail the
  // check.
  Tweens::To<float>(
      h, [h] { return h->value; }, [&](const float& v) { seen = v; }, 1.0f, 1.0f);
  Frame(500);
  EXPECT_NEAR(seen, bw::EaseValue(Tweens::kDefaultEase, 0.5f), 1e-4f);
}

TEST_F(TweenTest, Loops) {
  // Expected values for a 0 to 1 pass of one second. Yoyo runs every second pass backwards: at
  // 1250 ms it is 0.25 into the way back, so 0.75, and it ends at 0 after two passes but at 1
  // after three. Incremental starts each pass where the last one ended: two full passes and a half
  // give 2.5.
  struct Case {
    // -1 loops without end, so 100250 ms is a hundred full passes plus 0.25 of a forward one.
    int loops;
    LoopType type;
    int64_t at;  // ms after the start
    float expected;
    bool active;
  };
  // 0 -> 1 over 1 s, linear.
  const Case cases[] = {
      {2, LoopType::Restart, 1500, 0.5f, true},   {2, LoopType::Restart, 2500, 1.0f, false},
      {2, LoopType::Yoyo, 1250, 0.75f, true},     {2, LoopType::Yoyo, 2500, 0.0f, false},
      {3, LoopType::Yoyo, 3500, 1.0f, false},     {3, LoopType::Incremental, 2500, 2.5f, true},
      {3, LoopType::Incremental, 4000, 3.0f, false}, {-1, LoopType::Yoyo, 100250, 0.25f, true},
      {-1, LoopType::Restart, 100250, 0.25f, true},
  };
  for (const Case& c : cases) {
    // A fresh holder for each case, so that the value and the completion count both start at 0.
    Holder* h = MakeHolder();
    Tween t = Tweens::To(h, &h->value, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([h] { ++h->completions; });
    // Several frames so that loop edges are crossed inside a frame too.
    int64_t left = c.at;
    while (left > 0) {
      // The last step takes only the remainder: 1250 ms runs as four frames of 300 and one of 50.
      // The edge at 1000 ms then falls inside the frame from 900 to 1200.
      int64_t step = std::min<int64_t>(left, 300);
      Frame(step);
      left -= step;
    }
    EXPECT_NEAR(h->value, c.expected, 1e-3f) << c.loops << " loops, type " << static_cast<int>(c.type) << " at " << c.at;
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(h->completions, c.active ? 0 : 1);
    // Ends the endless cases, which would otherwise keep running through the frames of later
    // cases.
    t.Kill();
  }
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  Holder* h = MakeHolder();
  Tweens::To(h, &h->value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frame(400);
  EXPECT_EQ(h->value, 0.0f);
  h->value = 4.0f;  // changed during the delay: the tween starts from here
  Frame(100);
  EXPECT_EQ(h->value, 4.0f);
  // Half of the one second run after the delay: 4 + (10 - 4) * 0.5 = 7. A start read when the
  // tween was created would have given 5.
  Frame(500);
  EXPECT_NEAR(h->value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, DiesWithItsOwnerWithoutCompleting) {
  Holder* h = MakeHolder();
  bool completed = false;
  float outside = 0;
  // The value lives outside the owner; the tween must not touch it after
  // the owner is gone.
  Tweens::To(h, &outside, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Frame(500);
  float before = outside;
  world().Destroy(h->gameObject());
  // Long enough to reach the end value and the completion if the tween had outlived its owner.
  Frame(1000);
  EXPECT_EQ(outside, before);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);

  // A linked object ends it the same way, and so does killing it.
  Holder* owner = MakeHolder("owner");
  Holder* screen = MakeHolder("screen");
  // Here the owner stays alive and only the linked object goes. No frame runs in between, so the
  // value must still be 0.
  Tween linked = Tweens::To(owner, &owner->value, 1.0f, 1.0f).SetLink(screen).OnComplete([&] { completed = true; });
  world().Destroy(screen->gameObject());
  Frame(2000);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(owner->value, 0.0f);
}

TEST_F(TweenTest, RefusesATweenWithoutOwner) {
  float v = 0;
  Tween t = Tweens::To(static_cast<bw::Object*>(nullptr), &v, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  t.SetEase(Ease::Linear).Kill();  // calls on an inert handle do nothing
  Frame(2000);
  EXPECT_EQ(v, 0.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileThePauseHoldsGameTime) {
  Holder* h = MakeHolder();
  float real = 0;
  Tweens::To(h, &h->value, 1.0f, 1.0f).SetEase(Ease::Linear);
  // Both tweens have the same owner, so only SetUnscaled decides which clock they follow.
  Tweens::To(h, &real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  world().SetApplicationPaused(true);
  Frame(500);
  EXPECT_EQ(h->value, 0.0f);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  world().SetApplicationPaused(false);
  // A time scale of 0 is a second way to hold game time, apart from the pause. The unscaled tween
  // goes on from 0.5 to 0.75.
  clock().SetTimeScale(0);
  Frame(250);
  EXPECT_EQ(h->value, 0.0f);
  EXPECT_NEAR(real, 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillPauseAndComplete) {
  Holder* h = MakeHolder();
  Holder* other = MakeHolder("other");
  Tween a = Tweens::To(h, &h->value, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([h] { ++h->completions; });
  // Five seconds long, so it is still running when it is killed by id after 1000 ms of frames.
  Tween b = Tweens::To(other, &other->value, 1.0f, 5.0f).SetId("fade").OnComplete([other] { ++other->completions; });
  Frame(200);
  a.Pause();
  Frame(500);
  EXPECT_NEAR(h->value, 0.2f, 1e-4f);
  EXPECT_FALSE(a.IsPlaying());
  a.Play();
  // The 500 ms spent paused do not count: 200 + 300 ms gives 0.5.
  Frame(300);
  EXPECT_NEAR(h->value, 0.5f, 1e-4f);

  // Kill by target (the GameObject that carries the owner component works too).
  EXPECT_EQ(Tweens::Kill(h->gameObject()), 1);
  EXPECT_EQ(h->completions, 0);
  // Kill by id with completion: jumps to the end.
  EXPECT_EQ(Tweens::Kill(std::string_view("fade"), true), 1);
  EXPECT_EQ(other->value, 1.0f);
  EXPECT_EQ(other->completions, 1);
  EXPECT_FALSE(b.IsActive());

  Tween c = Tweens::To(h, &h->value, 3.0f, 1.0f).SetLoops(-1, LoopType::Restart);
  // An endless tween has no last pass, yet Complete puts it at its end value and ends it.
  c.Complete();
  EXPECT_EQ(h->value, 3.0f);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenTest, RestartGoesBackToTheStart) {
  Holder* h = MakeHolder();
  Tween t = Tweens::To(h, &h->value, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frame(600);
  t.Restart();
  // Restart writes the start value at once, before any frame runs. The 0.3 below shows that the
  // elapsed time went back to zero too.
  EXPECT_EQ(h->value, 0.0f);
  Frame(300);
  EXPECT_NEAR(h->value, 0.3f, 1e-4f);
}

TEST_F(TweenTest, ChainsStartedByACompletionMoveFromTheNextFrame) {
  Holder* h = MakeHolder();
  float second = 0;
  Tweens::To(h, &h->value, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
    Tweens::To(h, &second, 1.0f, 0.2f).SetEase(Ease::Linear);
  });
  // The first tween ends exactly at this frame. The one its completion starts gets no share of
  // that frame, so 100 ms later it is halfway through its 200 ms.
  Frame(200);
  EXPECT_EQ(h->value, 1.0f);
  EXPECT_EQ(second, 0.0f);
  Frame(100);
  EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TweensOfVectorsAndColours) {
  Holder* h = MakeHolder();
  bw::Vec2 v{0, 0};
  bw::Color c{1, 1, 1, 0};
  Tweens::To(h, &v, bw::Vec2{10, -10}, 1.0f).SetEase(Ease::Linear);
  Tweens::To(h, &c, bw::Color{0, 0.5f, 1, 1}, 1.0f).SetEase(Ease::Linear);
  Frame(500);
  EXPECT_NEAR(v.x, 5, 1e-4f);
  EXPECT_NEAR(v.y, -5, 1e-4f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  // Each channel moves on its own: green goes from 1 to 0.5, so halfway it is 0.75.
  EXPECT_NEAR(c.g, 0.75f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

}  // namespace
