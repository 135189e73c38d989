/*
 * Checks how anchors, pivot, size delta, rotation and scale combine into canvas rectangles and
 * world positions. Objects are made in a bare test world with a canvas of 1080 x 1920, and values
 * are read straight after each change, with no layout or frame in between.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace bw;

namespace {
class RectTransformTest : public TestWorld {
 protected:
  RectTransform* Make(const char* name, GameObject* parent = nullptr) {
    return RectTransform::Ensure(world().CreateObject(name, parent));
  }
};

void ExpectNear(Vec2 a, Vec2 b) {
  // Rotation brings in rounding, so positions are compared with a small tolerance.
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

TEST_F(RectTransformTest, StretchedRootFillsCanvasAndChildAnchorsToCorner) {
  RectTransform* root = Make("Canvas");
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  EXPECT_EQ(root->CanvasRectOf(), (Rect{0, 0, 1080, 1920}));
  ExpectNear(root->position().xy(), {540, 960});

  // Top-left anchored button, pivot at its own top-left, 20 px in from the corner.
  RectTransform* btn = Make("Btn", root->gameObject());
  btn->SetAnchors({0, 1}, {0, 1});
  btn->SetPivot({0, 1});
  btn->SetSizeDelta({200, 80});
  btn->SetAnchoredPosition({20, -20});
  // The top edge is 1920 - 20 = 1900, and 80 below it gives the bottom edge y = 1820.
  EXPECT_EQ(btn->CanvasRectOf(), (Rect{20, 1820, 200, 80}));
}

TEST_F(RectTransformTest, WorldPositionRoundTripsThroughRotationAndScale) {
  RectTransform* root = Make("Root");
  root->SetSizeDelta({400, 400});
  // Anchored to the canvas centre at 540, 960, the root lands at 640, 960. The child's 10 units
  // become 20 after scaling and point up, giving 640, 980.
  root->SetAnchoredPosition({100, 0});
  root->SetLocalRotation(90);
  root->SetLocalScale({2, 2, 1});
  RectTransform* child = Make("Child", root->gameObject());
  child->SetAnchoredPosition({10, 0});
  // 10 local units along x, rotated to +y and doubled.
  ExpectNear(child->position().xy(), {640, 980});
  child->SetPosition({300, 300, 0});
  ExpectNear(child->position().xy(), {300, 300});
  EXPECT_TRUE(child->ContainsWorldPoint({300, 300}));
  // 120 canvas units are 60 in the child's doubled space, which is beyond its edge.
  EXPECT_FALSE(child->ContainsWorldPoint({300, 420}));
  EXPECT_NEAR(child->worldRotation(), 90, 1e-4);
}

TEST_F(RectTransformTest, SizeFollowsStretchedParent) {
  RectTransform* root = Make("Root");
  root->SetSizeDelta({600, 300});
  RectTransform* fill = Make("Fill", root->gameObject());
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({-20, -20});
  ExpectNear(fill->size(), {580, 280});
  root->SetSizeDelta({800, 300});
  ExpectNear(fill->size(), {780, 280});
  fill->SetSize({100, 50});
  ExpectNear(fill->size(), {100, 50});
  // With stretched anchors the delta is the size minus the parent's: 100 - 800 = -700 and 50 - 300
  // = -250.
  ExpectNear(fill->sizeDelta(), {-700, -250});
}
