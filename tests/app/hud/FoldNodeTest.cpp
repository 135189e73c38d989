/*
 * Tests buttons that unfold a container to make room for child nodes and fold it again. Menu
 * builds one such container, horizontal or vertical, and calls Init, which measures the closed and
 * open sizes and connects the button; Click then switches the node and the following frames resize
 * the box. Each family keeps one current open node in shared state, so opening a node closes the
 * one before it, and several tests build two menus to see this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/hud/Nodes.h"
#include "app/hud/NodesVertical.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "support/TestWorld.h"

namespace {

// One opaque white pixel is enough, since the tests compare sprites by pointer and not by picture.
std::shared_ptr<bw::Sprite> MakeSprite(const char* name) {
  const uint8_t px[4] = {255, 255, 255, 255};
  return std::make_shared<bw::Sprite>(name, bw::Texture::FromRgba(1, 1, px), bw::SpriteRect{0, 0, 1, 1});
}

// A container with a layout group (spacing 10) holding a fold node button
// and its child nodes.
template <class Node, class Layout>
struct Menu {
  // Chosen from the node's base class; it decides the axis that folds and the base type to which
  // children are cast.
  static constexpr bool kVertical = std::is_base_of_v<BaseNodeVertical, Node>;
  using Base = std::conditional_t<kVertical, BaseNodeVertical, BaseNode>;
  bw::GameObject* box = nullptr;
  bw::GameObject* toggle = nullptr;
  Node* node = nullptr;
  std::shared_ptr<bw::Sprite> closed = MakeSprite("closed"), open = MakeSprite("open");

  // The child sizes run along the folding axis. Sprites, container and children are all set before
  // Init, because it measures the open size from them.
  Menu(bw::World& w, std::vector<float> childSizes, bool withBox = true) {
    box = w.CreateObject("Box");
    // Closed size 100 along the folding axis and 120 across, so a mix-up of the axes shows.
    bw::RectTransform::Ensure(box)->SetSizeDelta(kVertical ? bw::Vec2{120, 100} : bw::Vec2{100, 120});
    box->AddComponent<Layout>()->spacing = 10;
    toggle = w.CreateObject("Toggle", box);
    bw::RectTransform::Ensure(toggle)->SetSizeDelta({80, 80});
    toggle->AddComponent<bw::Image>();
    toggle->AddComponent<bw::Button>();
    node = toggle->AddComponent<Node>();
    // Init connects the button for a node with isShow set; without it a click does nothing.
    node->isShow = true;
    node->BaseNodeDefaultSprite = closed;
    node->BaseNodeChooseSprite = open;
    // Left out, the node has no container to resize and cannot open.
    if (withBox) node->parentRectTransform = bw::RectTransform::Of(box);
    for (float s : childSizes) {
      bw::GameObject* c = w.CreateObject("Child", box);
      bw::RectTransform::Ensure(c)->SetSizeDelta(kVertical ? bw::Vec2{80, s} : bw::Vec2{s, 80});
      node->childNodes.emplace_back(static_cast<Base*>(c->AddComponent<Node>()));
    }
    node->Init();
  }
  // The size along the folding axis, as the node itself measures it.
  float Size() const { return Node::SizeOf(bw::RectTransform::Of(box)); }
  // The other side of the box, which folding must leave alone.
  float Cross() const {
    bw::Vec2 s = bw::RectTransform::Of(box)->size();
    return kVertical ? s.x : s.y;
  }
  // Null until the node has set a sprite, since the image starts without one.
  const bw::Sprite* Shown() const { return toggle->GetComponent<bw::Image>()->sprite().get(); }
  void Click() { toggle->GetComponent<bw::Button>()->Press(); }
};

using Row = Menu<Nodes, bw::HorizontalLayoutGroup>;
using Column = Menu<NodesVertical, bw::VerticalLayoutGroup>;

class FoldNodeTest : public TestWorld {
 public:
  // Runs frames of 16 ms for `seconds`.
  void Run(double seconds) {
    // Rounds up to whole frames: 0.6 s takes 38 frames, or 608 ms.
    for (double t = 0; t < seconds; t += 0.016) Frame(16);
  }
};

}  // namespace

TEST_F(FoldNodeTest, InitMeasuresTheClosedAndTheOpenSize) {
  // Open = closed + every child's size + one spacing per child.
  Row row(world(), {150, 90, 60});
  EXPECT_FLOAT_EQ(row.node->StartContainerWidth, 100);
  // Each child adds its size and the spacing of 10: 150 gives 160, 90 gives 100 and 60 gives 70,
  // so 430 in all.
  EXPECT_FLOAT_EQ(row.node->EndContainerWidth, 100 + 160 + 100 + 70);
  Column column(world(), {40, 50});
  EXPECT_FLOAT_EQ(column.node->StartContainerWidth, 100);
  EXPECT_FLOAT_EQ(column.node->EndContainerWidth, 100 + 50 + 60);
  EXPECT_FLOAT_EQ(row.node->EleasticSpeed, 0.5f);
}

TEST_F(FoldNodeTest, OpeningAndClosingResizeTheContainerSmoothly) {
  Row row(world(), {150, 150});
  row.Click();
  EXPECT_TRUE(row.node->GetIsOpen());
  EXPECT_EQ(BaseNode::CurrentNode(), row.node);
  EXPECT_EQ(row.Shown(), row.open.get());
  for (auto& c : row.node->childNodes) EXPECT_TRUE(c->isOpen);
  // The first frame moves nothing; then the size closes in fast.
  Frame(16);
  EXPECT_FLOAT_EQ(row.Size(), 100);
  Frame(16);
  Frame(16);
  EXPECT_GT(row.Size(), 100);
  // Strictly between both ends: a jump straight to 420, which is 100 + 2 * 160, would fail.
  EXPECT_LT(row.Size(), 420);
  Run(0.5);
  // The size approaches its target, so it is compared with a tolerance.
  EXPECT_NEAR(row.Size(), 420, 0.5);
  EXPECT_FLOAT_EQ(row.Cross(), 120);

  // A click on the open node closes it and leaves no open node.
  row.Click();
  EXPECT_FALSE(row.node->GetIsOpen());
  EXPECT_EQ(BaseNode::CurrentNode(), nullptr);
  EXPECT_EQ(row.Shown(), row.closed.get());
  for (auto& c : row.node->childNodes) EXPECT_FALSE(c->isOpen);
  Run(0.6);
  EXPECT_NEAR(row.Size(), 100, 0.5);
}

TEST_F(FoldNodeTest, OpeningAnotherNodeClosesTheOpenOneToItsOwnSizeAndSprite) {
  Row a(world(), {150, 150});  // 100 closed, 420 open
  Row b(world(), {50});        // 100 closed, 160 open
  // The box of b is made wider and measured again so that its closed size differs from that of a.
  // Open is then 200 + 50 + 10 = 260.
  bw::RectTransform::Of(b.box)->SetSizeDelta({200, 120});
  b.node->EndContainerWidth = 0;
  b.node->Init();  // 200 closed, 260 open
  a.Click();
  Run(0.6);
  ASSERT_NEAR(a.Size(), 420, 0.5);

  b.Click();
  EXPECT_EQ(BaseNode::CurrentNode(), b.node);
  // Nobody clicked a: the click on b reached it through the shared current node.
  EXPECT_FALSE(a.node->GetIsOpen());
  for (auto& c : a.node->childNodes) EXPECT_FALSE(c->isOpen);
  EXPECT_EQ(a.Shown(), a.closed.get());
  EXPECT_EQ(b.Shown(), b.open.get());
  Run(0.6);
  // Back to its own 100; with the closed size of b it would end at 200.
  EXPECT_NEAR(a.Size(), 100, 0.5);
  EXPECT_NEAR(b.Size(), 260, 0.5);
}

TEST_F(FoldNodeTest, NodesThatCannotOpen) {
  // Without a container: nothing resizes and nothing becomes the open node.
  Row loose(world(), {150}, false);
  loose.Click();
  Run(0.6);
  EXPECT_EQ(BaseNode::CurrentNode(), nullptr);
  EXPECT_FLOAT_EQ(loose.Size(), 100);
  // A node without a container does not even get its closed sprite.
  EXPECT_EQ(loose.Shown(), nullptr);

  // Without children: never opens.
  Row bare(world(), {});
  bare.Click();
  Run(0.6);
  EXPECT_FALSE(bare.node->GetIsOpen());
  EXPECT_EQ(BaseNode::CurrentNode(), nullptr);
  EXPECT_FLOAT_EQ(bare.Size(), 100);

  // A childless node clicked while another is open changes nothing.
  Row open(world(), {150});
  open.Click();
  // The refusal must come before the open node is closed, or this click would fold the other menu.
  bare.Click();
  EXPECT_EQ(BaseNode::CurrentNode(), open.node);
  EXPECT_TRUE(open.node->GetIsOpen());
  Run(0.6);
  EXPECT_NEAR(open.Size(), 260, 0.5);
}

TEST_F(FoldNodeTest, TheButtonSwitchesOnlyWhenTheNodeSaysSo) {
  Row row(world(), {150});
  // Init drops the listeners that code added before it.
  int earlier = 0;
  auto* button = row.toggle->GetComponent<bw::Button>();
  button->onClick.AddListener([&] { ++earlier; });
  // This is the second Init on the node. If its own listener were kept too, one click would open
  // the node and close it again at once.
  row.node->Init();
  row.Click();
  EXPECT_EQ(earlier, 0);
  EXPECT_TRUE(row.node->GetIsOpen());
  // Closes the node so that the check below starts with nothing open.
  row.Click();

  row.node->isShow = false;
  row.node->Init();
  row.Click();
  EXPECT_FALSE(row.node->GetIsOpen());
  EXPECT_EQ(BaseNode::CurrentNode(), nullptr);
}

TEST_F(FoldNodeTest, TheFamiliesKeepTheirOwnOpenNode) {
  Row row(world(), {150});
  Column column(world(), {150});
  row.Click();
  column.Click();
  // The column was clicked last, yet the row is still current in its own family and stays open.
  EXPECT_EQ(BaseNode::CurrentNode(), row.node);
  EXPECT_EQ(BaseNodeVertical::CurrentNode(), column.node);
  EXPECT_TRUE(row.node->GetIsOpen());
  Run(0.6);
  EXPECT_NEAR(column.Size(), 260, 0.5);
  EXPECT_FLOAT_EQ(column.Cross(), 120);
}

TEST_F(FoldNodeTest, ADestroyedNodeIsNoLongerOpen) {
  auto row = std::make_unique<Row>(world(), std::vector<float>{150});
  row->Click();
  // Takes effect with the next frame, hence the Frame below. The Menu keeps plain pointers to the
  // destroyed objects, so the test does not use it after this.
  world().Destroy(row->box);
  Frame(16);
  EXPECT_EQ(BaseNode::CurrentNode(), nullptr);
  Row other(world(), {150});
  // Opening a node first closes the current one; a leftover pointer to the destroyed node would be
  // used here.
  other.Click();
  EXPECT_EQ(BaseNode::CurrentNode(), other.node);
  Run(0.6);
  EXPECT_NEAR(other.Size(), 260, 0.5);
}
