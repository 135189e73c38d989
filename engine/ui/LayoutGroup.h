#pragma once
// Layout of lists: horizontal, vertical and grid groups place their active
// children (top-left anchored) with padding and spacing; a size fitter
// sizes its own object to the group's preferred size. Children keep their
// own sizes unless the group controls them; a LayoutElement gives a child
// a preferred size or takes it out of the layout.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WidgetFields.h"

namespace bw {

class LayoutElement final : public WithFields<LayoutElement, Component> {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // < 0: the child's own width
  float preferredHeight = -1;
  static auto Fields() {
    return FieldList(Field("ignoreLayout", &LayoutElement::ignoreLayout),
                     Field("preferredWidth", &LayoutElement::preferredWidth),
                     Field("preferredHeight", &LayoutElement::preferredHeight));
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

  static auto Fields() {
    return FieldList(Field("padding", &LayoutGroup::padding),
                     Field("childAlignment", &LayoutGroup::childAlignment, EnumNames<TextAnchor>{Text::kAnchorNames}));
  }

 protected:
  // A child taking part in the layout, with its preferred size.
  struct Child {
    RectTransform* rect;
    Vec2 size;
  };
  // The active children that take part, with their sizes, looked up once.
  std::vector<Child> Children() const;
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

  static auto Fields() {
    using G = HorizontalOrVerticalLayoutGroup;
    return FieldList(LayoutGroup::Fields(), Field("spacing", &G::spacing), Field("childControlWidth", &G::childControlWidth),
                     Field("childControlHeight", &G::childControlHeight),
                     Field("childForceExpandWidth", &G::childForceExpandWidth),
                     Field("childForceExpandHeight", &G::childForceExpandHeight),
                     Field("reverseArrangement", &G::reverseArrangement));
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public WithFields<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : WithFields(false) {}
};

class VerticalLayoutGroup : public WithFields<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : WithFields(true) {}
};

class GridLayoutGroup : public WithFields<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  int Columns() const { return Columns(Children().size()); }
  Vec2 PreferredSize() const override;
  void DoLayout() override;

  static constexpr const char* kConstraintNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
  static auto Fields() {
    return FieldList(LayoutGroup::Fields(), Field("cellSize", &GridLayoutGroup::cellSize),
                     Field("spacing", &GridLayoutGroup::spacing),
                     Field("constraint", &GridLayoutGroup::constraint, EnumNames<Constraint>{kConstraintNames}),
                     Field("constraintCount", &GridLayoutGroup::constraintCount));
  }

 private:
  int Columns(size_t children) const;
};

class ContentSizeFitter : public WithFields<ContentSizeFitter, Component>, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void DoLayout() override;
  bool SizesSelf() const override { return true; }
  static constexpr const char* kFitNames[] = {"Unconstrained", "MinSize", "PreferredSize"};
  static auto Fields() {
    return FieldList(Field("horizontalFit", &ContentSizeFitter::horizontalFit, EnumNames<FitMode>{kFitNames}),
                     Field("verticalFit", &ContentSizeFitter::verticalFit, EnumNames<FitMode>{kFitNames}));
  }
};

}  // namespace bw
