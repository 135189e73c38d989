/*
 * Runs the layout groups on small lists of equal items and compares the resulting canvas
 * rectangles with positions worked out by hand. Each test builds a list, adds a layout component,
 * runs the layout directly without waiting for a frame, and reads the children back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTree.h"

using namespace bw;

namespace {
class LayoutTest : public UiFixture {
 protected:
  // A 600 x 1000 list at the canvas origin with `n` children of 100 x 80.
  GameObject* List(int n) {
    GameObject* list = Panel("List", {0, 0, 600, 1000});
    for (int i = 0; i < n; ++i) Panel("Item" + std::to_string(i), {0, 0, 100, 80}, list);
    return list;
  }
  // The index counts inactive children as well, so a skipped child still takes up a number.
  Rect At(GameObject* list, int i) { return RectTransform::Of(list->Child(size_t(i)))->CanvasRectOf(); }
};
}  // namespace

TEST_F(LayoutTest, VerticalListStacksFromTheTopAndFitsItsHeight) {
  GameObject* list = List(3);
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  // The order is left, right, top, bottom, as the checks on x and on the top edge show.
  v->padding = {20, 0, 30, 5};
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  list->Child(1)->SetActive(false);  // inactive children take no room
  UiTree::RunLayout(list);
  // Top padding, first item, spacing, third item and bottom padding make 205. The inactive item
  // adds neither its height nor a second gap.
  EXPECT_EQ(RectTransform::Of(list)->size().y, 30 + 80 + 10 + 80 + 5);
  Rect top = At(list, 0), next = At(list, 2);
  EXPECT_EQ(top.x, 20);
  EXPECT_EQ(top.yMax(), RectTransform::Of(list)->CanvasRectOf().yMax() - 30);
  EXPECT_EQ(next.yMax(), top.y - 10);
}

TEST_F(LayoutTest, HorizontalAndGridPlacement) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    std::vector<Vec2> topLefts;  // from the list's top-left, y down
  };
  const std::vector<Case> cases = {
      {"horizontal, centred",
       [](GameObject* l) {
         // Three items of 100 and two gaps of 50 take 400, so centring leaves (600 - 400) / 2 =
         // 100 on the left.
         auto* h = l->AddComponent<HorizontalLayoutGroup>();
         h->spacing = 50;
         h->childAlignment = TextAnchor::UpperCenter;
       },
       {{100, 0}, {250, 0}, {400, 0}}},  // 400 wide in 600
      {"grid of two columns",
       [](GameObject* l) {
         auto* g = l->AddComponent<GridLayoutGroup>();
         // The second column starts at 200 + 10 = 210 and the second row at 100 + 20 = 120.
         g->cellSize = {200, 100};
         g->spacing = {10, 20};
         g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         g->constraintCount = 2;
       },
       {{0, 0}, {210, 0}, {0, 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* list = List(3);
    c.add(list);
    UiTree::RunLayout(list);
    Rect lr = RectTransform::Of(list)->CanvasRectOf();
    for (size_t i = 0; i < c.topLefts.size(); ++i) {
      Rect r = At(list, int(i));
      // Canvas y points up, so the distance from the top is the list's top edge minus the item's.
      EXPECT_EQ((Vec2{r.x - lr.x, lr.yMax() - r.yMax()}), c.topLefts[i]) << "item " << i;
    }
    world().DestroyImmediate(list);
  }
}
