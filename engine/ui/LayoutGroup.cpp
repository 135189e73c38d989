/*
 * Turns a list of child sizes into positions. Each group collects its participating children
 * through Children, works out the free space from its own rectangle, and hands every child to
 * Place, which writes anchors, size and position. PreferredSize runs the same sums without moving
 * anything, and the fitter uses it to size the object that holds the group. Coordinates here run
 * from the parent's top-left corner with y down, and Place turns them into the y-up form of
 * RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/ui/Text.h"

namespace bw {

namespace {
// The child's own layout element, if any: a type check per component (the
// class is final), not a chain of casts, since layouts run every frame.
const LayoutElement* ElementOf(const GameObject* go) {
  for (size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
    const Component* c = go->ComponentAt(i);
    // A disabled element counts as none, so the child then keeps its own size and stays in the
    // layout.
    if (c && typeid(*c) == typeid(LayoutElement)) return c->enabled() ? static_cast<const LayoutElement*>(c) : nullptr;
  }
  return nullptr;
}
}  // namespace

std::vector<LayoutGroup::Child> LayoutGroup::Children() const {
  std::vector<Child> out;
  GameObject* go = gameObject();
  out.reserve(go->ChildCount());
  for (size_t i = 0; i < go->ChildCount(); ++i) {
    GameObject* c = go->Child(i);
    // Inactive children leave no gap, as they never reach the list that the spacing is counted
    // from.
    if (!c->Alive() || !c->activeSelf()) continue;
    RectTransform* rt = RectTransform::Of(c);
    if (!rt) continue;
    Vec2 size = rt->size();
    if (const LayoutElement* le = ElementOf(c)) {
      if (le->ignoreLayout) continue;
      // Each axis is overridden by itself: a preferred width of 80 and a height of -1 give 80 by
      // the child's own height. Zero is a real size, not "unset".
      if (le->preferredWidth >= 0) size.x = le->preferredWidth;
      if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    out.push_back({rt, size});
  }
  return out;
}

// Writes only values that differ, so a layout that is already right calls no setter on the child.
void LayoutGroup::Place(RectTransform* child, float x, float y, Vec2 size) {
  Vec2 corner{0, 1};
  // With both anchors on one corner the parent's size drops out, so sizeDelta is the child's full
  // size.
  if (child->anchorMin() != corner || child->anchorMax() != corner) child->SetAnchors(corner, corner);
  if (child->sizeDelta() != size) child->SetSizeDelta(size);
  Vec2 p = child->pivot();
  // The position is that of the pivot, not the corner. A 100 x 40 child with pivot (0.5, 0.5) at x
  // 10, y 20 gets (60, -40).
  Vec2 pos{x + p.x * size.x, -(y + (1 - p.y) * size.y)};
  if (child->anchoredPosition() != pos) child->SetAnchoredPosition(pos);
}

// Horizontal / vertical ------------------------------------------------------

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  auto kids = Children();
  float along = 0, across = 0;
  for (auto& k : kids) {
    Vec2 s = k.size;
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // Spacing goes between children only: three of height 50 with spacing 10 need 170 before
  // padding, and a single child needs none.
  if (kids.size() > 1) along += spacing * float(kids.size() - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::DoLayout() {
  RectTransform* self = RectTransform::Of(gameObject());
  if (!self) return;
  auto kids = Children();
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  Rect r = self->rect();
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  // The alignment is read as row * 3 + column: value 5 gives column 2 and row 1, the right edge at
  // half height.
  int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  std::vector<Vec2> sizes;
  sizes.reserve(kids.size());
  float total = 0;
  for (auto& k : kids) {
    Vec2 s = k.size;
    if (vertical_) {
      // Across the layout axis, control and expand act alike: either one stretches the child to
      // the inner size.
      if (childControlWidth || childForceExpandWidth) s.x = innerW;
    } else {
      if (childControlHeight || childForceExpandHeight) s.y = innerH;
    }
    sizes.push_back(s);
    total += vertical_ ? s.y : s.x;
  }
  if (kids.size() > 1) total += spacing * float(kids.size() - 1);
  float inner = vertical_ ? innerH : innerW;
  // Never negative: content too long for the group starts at the leading padding and runs over the
  // far end.
  float extra = std::max(0.0f, inner - total);
  bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  float gapExtra = 0, start = 0;
  // Expanding along the axis widens the gaps, not the children. With 300 inside, three children of
  // 60 and spacing 10 total 200; the spare 100 adds 50 per gap, so they start at 0, 120 and 240. A
  // single child has no gap to widen and stays at the start.
  if (expand && kids.size() > 1)
    gapExtra = extra / float(kids.size() - 1);
  else if (!expand)
    start = extra * (vertical_ ? (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f) : (col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f));
  float cursor = start;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = sizes[i];
    float x, y;
    if (vertical_) {
      float free = innerW - s.x;
      x = padding.left + free * (col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f);
      y = padding.top + cursor;
      cursor += s.y + spacing + gapExtra;
    } else {
      float free = innerH - s.y;
      x = padding.left + cursor;
      y = padding.top + free * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);
      cursor += s.x + spacing + gapExtra;
    }
    Place(kids[i].rect, x, y, s);
  }
}

// Grid -------------------------------------------------------------------------

int GridLayoutGroup::Columns(size_t n) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 rows need 3 columns.
    return std::max(1, static_cast<int>((n + rows - 1) / rows));
  }
  RectTransform* self = RectTransform::Of(gameObject());
  float w = self ? self->rect().width - padding.left - padding.right : cellSize.x;
  // n cells need only n - 1 gaps, so one spacing is added to the width first: 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps float rounding from losing a
  // column that fits exactly.
  return std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int n = static_cast<int>(Children().size());
  int cols = Columns(size_t(n));
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  // An empty grid still asks for one cell of width, but for no rows.
  int shownCols = std::min(cols, std::max(n, 1));
  float w = shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x + padding.left + padding.right;
  float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
  return {w, h};
}

void GridLayoutGroup::DoLayout() {
  RectTransform* self = RectTransform::Of(gameObject());
  if (!self) return;
  auto kids = Children();
  int cols = Columns(kids.size());
  int n = static_cast<int>(kids.size());
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  // With fewer children than columns, the block is only as wide as the cells in use, so alignment
  // centres what is there.
  int usedCols = std::min(cols, n);
  Rect r = self->rect();
  float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  float fx = col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f, fy = row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f;
  float x0 = padding.left + std::max(0.0f, r.width - padding.left - padding.right - blockW) * fx;
  float y0 = padding.top + std::max(0.0f, r.height - padding.top - padding.bottom - blockH) * fy;
  for (int i = 0; i < n; ++i) {
    // Fills row by row: with 3 columns, child 4 lands in column 1, row 1. A short last row starts
    // at the block's left edge.
    int cx = i % cols, cy = i / cols;
    Place(kids[i].rect, x0 + cx * (cellSize.x + spacing.x), y0 + cy * (cellSize.y + spacing.y), cellSize);
  }
}

// Fitter -----------------------------------------------------------------------

void ContentSizeFitter::DoLayout() {
  RectTransform* self = RectTransform::Of(gameObject());
  if (!self) return;
  Vec2 want{-1, -1};
  // An enabled group decides the size even when the object also has a Text.
  if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled()) {
    want = g->PreferredSize();
  } else if (auto* t = GetComponent<Text>()) {
    want = {t->preferredWidth(), t->preferredHeight()};
  }
  // Still -1 when there was neither a group nor a text to measure, so the size is left alone.
  if (want.x < 0) return;
  Vec2 now = self->size();
  // The tolerance keeps rounding differences from setting the size again on every layout.
  if (horizontalFit != FitMode::Unconstrained && std::fabs(now.x - want.x) > 0.01f)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
  if (verticalFit != FitMode::Unconstrained && std::fabs(now.y - want.y) > 0.01f)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

}  // namespace bw
