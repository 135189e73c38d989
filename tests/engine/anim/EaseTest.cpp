#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace {

using bw::Ease;

constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo, Ease::InBack,    Ease::OutBack,
                         Ease::InOutBack, Ease::OutBounce, Ease::OutElastic, Ease::Spring};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : kAll) {
    EXPECT_EQ(bw::EaseValue(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(bw::EaseValue(e, 1.0f), 1.0f) << static_cast<int>(e);
    // Progress outside the range is clamped.
    EXPECT_EQ(bw::EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(bw::EaseValue(e, 1.5f), 1.0f);
  }
  EXPECT_EQ(bw::EaseValue(Ease::Punch, 0.0f), 0.0f);
  EXPECT_EQ(bw::EaseValue(Ease::Punch, 1.0f), 0.0f);
}

TEST(Ease, Midpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutBack, 0.5f, 1.08770f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::Punch, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(bw::EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, OvershootingCurvesGoPastTheEndAndSettle) {
  float springPeak = 0, elasticPeak = 0;
  for (int i = 1; i < 100; ++i) {
    float t = static_cast<float>(i) / 100;
    springPeak = std::max(springPeak, bw::EaseValue(Ease::Spring, t));
    elasticPeak = std::max(elasticPeak, bw::EaseValue(Ease::OutElastic, t));
  }
  EXPECT_GT(springPeak, 1.05f);
  EXPECT_GT(elasticPeak, 1.05f);
  EXPECT_NEAR(bw::EaseValue(Ease::Spring, 0.95f), 1.0f, 0.01f);
  EXPECT_NEAR(bw::EaseValue(Ease::OutElastic, 0.95f), 1.0f, 0.01f);
}

TEST(Ease, PunchSwingsAndComesBack) {
  // One swing reaches the whole punch halfway.
  EXPECT_NEAR(bw::PunchCurve(0.5f, 1, 0), 1.0f, 1e-5f);
  // Without elasticity it never goes back past the start.
  for (int i = 0; i <= 100; ++i) EXPECT_GE(bw::PunchCurve(static_cast<float>(i) / 100, 5, 0), 0.0f);
  // With elasticity the second swing goes the other way, smaller.
  float back = bw::PunchCurve(0.3f, 5, 1);
  EXPECT_LT(back, 0.0f);
  EXPECT_GT(back, -1.0f);
  EXPECT_EQ(bw::PunchCurve(1.0f, 5, 1), 0.0f);
}

TEST(Ease, ByName) {
  EXPECT_EQ(bw::EaseFromName("Spring"), Ease::Spring);
  EXPECT_EQ(bw::EaseFromName("OutSine"), Ease::OutSine);
  EXPECT_EQ(bw::EaseFromName("nonsense", Ease::Linear), Ease::Linear);
}

}  // namespace
