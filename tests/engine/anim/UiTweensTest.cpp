/*
 * Checks the tweens for UI nodes and the argument-table moves built with MoveArgs, by running
 * short frames and comparing positions, scale, rotation and colour with worked values. The nodes
 * sit under a moved and doubled parent, so a mix-up of world and local units changes the result.
 * Moves on one object are also tested against each other: a new move replaces the earlier one of
 * its kind, while a scale goes on beside it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Moves.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using bw::Ease;
using bw::MoveArgs;
using bw::Moves;
using bw::RectTransform;
using bw::UiTweens;
using bw::Vec2;
using bw::Vec3;

// A widget with a colour that fades can drive.
class Swatch : public bw::Component, public bw::IColorTarget {
 public:
  bw::Color color{1, 1, 1, 1};
  // A fade knows the widget only through IColorTarget: it reads the current colour here and writes
  // the new one through SetTweenColor.
  bw::Color TweenColor() const override { return color; }
  void SetTweenColor(bw::Color c) override { color = c; }
};

class UiTweensTest : public TestWorld {
 protected:
  // A node under a parent that is moved and scaled, so that world and local
  // positions differ.
  RectTransform* MakeNode() {
    bw::GameObject* parent = world().CreateObject("parent");
    RectTransform* prt = RectTransform::Ensure(parent);
    prt->SetAnchoredPosition({100, 200});
    // With the doubled parent, a move of 100 in world units is one of 50 in the node's local
    // units.
    prt->SetLocalScale({2, 2, 1});
    bw::GameObject* node = world().CreateObject("node", parent);
    RectTransform* rt = RectTransform::Ensure(node);
    rt->SetAnchoredPosition({10, 20});
    return rt;
  }
  void Run(int64_t ms) {
    // Splits the time into frames of at most 50 ms, so that effects are stepped through and not
    // jumped over. Run(120) gives frames of 50, 50 and 20.
    for (; ms > 0; ms -= 50) Frame(std::min<int64_t>(ms, 50));
  }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(UiTweensTest, MovesScaleAndRotation) {
  RectTransform* rt = MakeNode();
  Vec3 world0 = rt->position();
  // The target is a world height, while x and z must keep their values.
  UiTweens::MoveY(rt, world0.y - 100, 1.0f).SetEase(Ease::Linear);
  Run(500);
  ExpectNear(rt->position(), {world0.x, world0.y - 50, world0.z});
  Run(600);
  ExpectNear(rt->position(), {world0.x, world0.y - 100, world0.z});

  // Three tweens drive different properties of one node at the same time. Only the rotation is
  // linear, so it alone is checked halfway; the others are checked at their end.
  UiTweens::MoveAnchored(rt, Vec2{0, 0}, 0.5f);
  UiTweens::Scale(rt, 3.0f, 0.5f);
  UiTweens::Rotate(rt, 180, 0.5f).SetEase(Ease::Linear);
  Run(250);
  EXPECT_NEAR(rt->localRotation(), 90, 1e-3f);
  Run(300);
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{0, 0}));
  ExpectNear(rt->localScale(), {3, 3, 3});
  EXPECT_EQ(rt->localRotation(), 180);
}

TEST_F(UiTweensTest, PunchAndShakeComeBackToWhereTheyStarted) {
  RectTransform* rt = MakeNode();
  Vec3 local0 = rt->localPosition();
  // With these arguments the punch swings out once and back, so it peaks at half time: 1 + 0.5 =
  // 1.5.
  bw::Tween punch = UiTweens::PunchScale(rt, {0.5f, 0.5f, 0.5f}, 1.0f, 1, 0).SetLoops(-1);
  UiTweens::PunchPosition(rt, {0, 20, 0}, 1.0f, 1, 0);
  // Set before the shake is created, so that the shake swings around 15 and has to return there
  // and not to 0.
  rt->SetLocalRotation(15);
  UiTweens::ShakeRotation(rt, {30, 0, 30}, 1.0f, 10, 180);
  Run(500);
  ExpectNear(rt->localScale(), {1.5f, 1.5f, 1.5f});
  ExpectNear(rt->localPosition(), local0 + Vec3{0, 20, 0});
  float maxShake = 0;
  for (int i = 0; i < 10; ++i) {
    Frame(50);
    // The path of the shake is not fixed by the test. It only has to move at all and stay within
    // its strength of 30 degrees around the start.
    maxShake = std::max(maxShake, std::abs(rt->localRotation() - 15));
  }
  EXPECT_GT(maxShake, 0.0f);
  EXPECT_LE(maxShake, 30.0f);
  Run(10);
  ExpectNear(rt->localPosition(), local0);
  EXPECT_NEAR(rt->localRotation(), 15, 1e-3f);
  // The endless punch restarts from its own start every second.
  Run(1500);
  // By now 2510 ms have passed, which is 510 ms into the third pass. That is just beyond the peak,
  // hence the wider tolerance.
  ExpectNear(rt->localScale(), {1.5f, 1.5f, 1.5f}, 0.05f);
  EXPECT_TRUE(punch.IsActive());
  world().Destroy(rt->gameObject());
  Frame();
  EXPECT_FALSE(punch.IsActive());
}

TEST_F(UiTweensTest, FadesOfAColourTarget) {
  Swatch* s = world().CreateObject("swatch")->AddComponent<Swatch>();
  // Fade drives the alpha alone, while FadeColor below drives all four channels.
  UiTweens::Fade(s, 0.0f, 1.0f).SetEase(Ease::Linear);
  Run(500);
  EXPECT_NEAR(s->color.a, 0.5f, 1e-4f);
  Run(500);
  EXPECT_EQ(s->color.a, 0.0f);
  UiTweens::FadeColor(s, bw::Color{0, 0, 0, 1}, 0.2f);
  Run(200);
  EXPECT_EQ(s->color, (bw::Color{0, 0, 0, 1}));

  // Widgets and canvas groups.
  bw::GameObject* go = world().CreateObject("img");
  RectTransform::Ensure(go);
  auto* img = go->AddComponent<bw::Image>();
  auto* group = go->AddComponent<bw::CanvasGroup>();
  // Starts at 0 so that an alpha of 1 at the end can only come from the fade.
  group->SetAlpha(0);
  UiTweens::Fade(img, 0.25f, 0.2f);
  UiTweens::Fade(group, 1.0f, 0.2f);
  Run(200);
  EXPECT_FLOAT_EQ(img->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UiTweensTest, ArgumentTableMoves) {
  RectTransform* rt = MakeNode();
  Vec3 world0 = rt->position();
  bool done = false;
  // Default easing is OutExpo; only the y axis is driven.
  Moves::MoveTo(rt->gameObject(), MoveArgs().y(world0.y + 100).time(1.0f).oncomplete([&] { done = true; }));
  // Half of the move's time, so the expected height is the start plus 100 times the eased fraction
  // at 0.5.
  Run(500);
  EXPECT_NEAR(rt->position().y, world0.y + 100 * bw::EaseValue(Ease::OutExpo, 0.5f), 1e-2f);
  EXPECT_NEAR(rt->position().x, world0.x, 1e-3f);
  Run(500);
  EXPECT_TRUE(done);
  EXPECT_NEAR(rt->position().y, world0.y + 100, 1e-2f);

  // Local space, by an amount, after a delay.
  Vec3 local0 = rt->localPosition();
  Moves::MoveBy(rt->gameObject(), MoveArgs().amount({-206, 0, 0}).islocal(true).time(0.5f).delay(0.5f).easetype(Ease::Linear));
  // Uses up exactly the delay, so the node must not have moved yet. The amount is in local units,
  // so the parent's scale does not enter into it.
  Run(500);
  ExpectNear(rt->localPosition(), local0);
  Run(500);
  ExpectNear(rt->localPosition(), local0 + Vec3{-206, 0, 0});
}

TEST_F(UiTweensTest, ANewMoveEndsTheEarlierOneWithoutItsCompletion) {
  RectTransform* rt = MakeNode();
  int first = 0, second = 0;
  Moves::MoveTo(rt->gameObject(), MoveArgs().x(0).time(1).oncomplete([&] { ++first; }));
  Moves::ScaleTo(rt->gameObject(), MoveArgs().scale({2, 2, 2}).time(0.5f));  // another kind: keeps running
  Run(300);
  Moves::MoveTo(rt->gameObject(), MoveArgs().x(500).time(0.5f).oncomplete([&] { ++second; }));
  // Brings the total to 1300 ms, past the one second of the first move. Had that move still been
  // alive, its completion would have been counted.
  Run(1000);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(rt->position().x, 500, 1e-2f);
  // The scale needed 500 ms and the second move came at 300, so reaching 2 shows that the new move
  // left it running.
  ExpectNear(rt->localScale(), {2, 2, 2});

  // Ping-pong runs on without end until stopped.
  bw::Tween pp = Moves::MoveBy(rt->gameObject(), MoveArgs().amount({0, 30, 0}).islocal(true).looptype(bw::MoveLoop::pingPong));
  Run(5000);
  EXPECT_TRUE(pp.IsActive());
  // Stop returns how many it ended. The earlier moves and the scale have finished by now, so only
  // the ping-pong counts.
  EXPECT_EQ(Moves::Stop(rt->gameObject()), 1);
  EXPECT_FALSE(pp.IsActive());
  // A node without a RectTransform is refused.
  EXPECT_FALSE(Moves::MoveTo(world().CreateObject("plain"), MoveArgs().x(1)).IsActive());
}

}  // namespace
