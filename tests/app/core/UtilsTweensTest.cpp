#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "engine/anim/Ease.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

class UtilsTweensTest : public TestWorld {};

TEST_F(UtilsTweensTest, NodeTweensMoveFiveWorldUnitsInHalfASecond) {
  bw::GameObject* node = world().CreateObject("downBtnNode");
  bw::RectTransform* rt = bw::RectTransform::Ensure(node);
  rt->SetAnchoredPosition({40, -300});
  bw::Vec3 start = rt->position();
  const float shift = 5 * Utils::WorldUnit;

  Utils::NodeTweenUp(node);
  Frame(250);
  EXPECT_NEAR(rt->position().y, start.y - shift * bw::EaseValue(bw::Ease::OutExpo, 0.5f), 0.05f);
  Frame(250);
  EXPECT_NEAR(rt->position().y, start.y - shift, 1e-3f);
  EXPECT_NEAR(rt->position().x, start.x, 1e-3f);

  Utils::NodeTweenDown(node);
  Frame(250);
  EXPECT_NEAR(rt->position().y, start.y - shift + shift * bw::EaseValue(bw::Ease::Spring, 0.5f), 0.05f);
  Frame(250);
  EXPECT_NEAR(rt->position().y, start.y, 1e-3f);

  // Down while up is still running takes over from where the node is.
  Utils::NodeTweenUp(node);
  Frame(100);
  float mid = rt->position().y;
  Utils::NodeTweenDown(node);
  Frame(500);
  EXPECT_NEAR(rt->position().y, mid + shift, 1e-3f);
  // A node without a rect transform is left alone: nothing is added to it.
  bw::GameObject* plain = world().CreateObject("plain");
  Utils::NodeTweenUp(plain);
  Frame(600);
  EXPECT_EQ(plain->ComponentCount(), 0u);
}

}  // namespace
