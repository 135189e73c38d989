#pragma once
// Layout of lists: horizontal, vertical and grid groups place their active
// children (top-left anchored) with padding and spacing; a size fitter
// sizes its own object to the group's preferred size. Children keep their
// own sizes unless the group controls them; a LayoutElement gives a child
// a preferred size or takes it out of the layout.
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTree.h"

namespace bw {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;   // < 0: the child's own width
  float preferredHeight = -1;
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<LayoutElement>();
    c->ignoreLayout = ignoreLayout;
    c->preferredWidth = preferredWidth;
    c->preferredHeight = preferredHeight;
    return c;
  }
};

class LayoutGroup : public Component, public ILayoutController {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // The size this group's content wants (padding included).
  virtual Vec2 PreferredSize() const = 0;

  // Puts a child's top-left corner at (x, y) measured from the parent's
  // top-left corner (y down), with the given size.
  static void Place(RectTransform* child, float x, float y, Vec2 size);

 protected:
  std::vector<RectTransform*> Children() const;
  static Vec2 ChildSize(RectTransform* rt);
  void CopyGroupTo(LayoutGroup& g) const {
    g.padding = padding;
    g.childAlignment = childAlignment;
  }
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  Vec2 PreferredSize() const override;
  void DoLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CopyHvTo(HorizontalOrVerticalLayoutGroup& g) const;

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  std::unique_ptr<Component> Clone() const override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  std::unique_ptr<Component> Clone() const override;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  int Columns() const;
  Vec2 PreferredSize() const override;
  void DoLayout() override;
  std::unique_ptr<Component> Clone() const override;
};

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void DoLayout() override;
  bool SizesSelf() const override { return true; }
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ContentSizeFitter>();
    c->horizontalFit = horizontalFit;
    c->verticalFit = verticalFit;
    return c;
  }
};

}  // namespace bw
