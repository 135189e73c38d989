/*
 * Keeps a long list cheap by giving cells to just the rows in view. SetItemCount sizes the
 * ScrollRect's content for the full count, and Refresh then works out the visible index range from
 * the scroll offset, moves cells between cells_ and pool_, places them and calls the renderer.
 * LateUpdate runs Refresh(false) to follow scrolling, which renders newly assigned cells only;
 * SetItemCount and RefreshCells pass true to render all visible ones. Without a ScrollRect, its
 * content or a template, Refresh does nothing.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiTemplate.h"

namespace bw {

// Stores the callback without running it; cells already in view keep their look until SetItemCount
// or RefreshCells. ownedRenderer_ records whether an owner was given, so Refresh can tell "no
// owner" from "owner destroyed".
void RecycleList::SetItemRenderer(ItemRenderer r, const Object* owner) {
  renderer_ = std::move(r);
  rendererOwner_ = ObjectRef(owner);
  ownedRenderer_ = owner != nullptr;
}

void RecycleList::SetItemTemplate(GameObject* t) {
  template_ = t;
  if (t) t->SetActive(false);
}

// A scroll rect with both axes on counts as vertical.
bool RecycleList::Horizontal() const {
  auto* sr = GetComponent<ScrollRect>();
  return sr && sr->horizontal() && !sr->vertical();
}

// The floor of 1 keeps the pitch in Refresh from being zero for a flat template when spacing is 0.
Vec2 RecycleList::CellSize() const {
  RectTransform* rt = RectTransform::Of(template_.Get());
  if (!rt) return {100, 100};
  Vec2 s = rt->size();
  return {std::max(1.0f, s.x), std::max(1.0f, s.y)};
}

// Content is sized only here, so spacing, padding or column changes need another call to reach its
// length.
void RecycleList::SetItemCount(int n) {
  count_ = std::max(0, n);
  auto* sr = GetComponent<ScrollRect>();
  RectTransform* content = sr ? sr->content() : nullptr;
  if (content) {
    Vec2 cell = CellSize();
    int cols = std::max(1, columns_);
    // Rounds up: 10 items in 3 columns give (10 + 2) / 3 = 4 rows.
    int rows = (count_ + cols - 1) / cols;
    if (Horizontal()) {
      float w = padding_.left + padding_.right + rows * cell.x + std::max(0, rows - 1) * spacing_;
      content->SetAnchors({0, 0}, {0, 1});
      content->SetPivot({0, 0.5f});
      content->SetSizeDelta({w, 0});
      // Content moves left as the list advances, so x runs from minX to 0: a width of 1500 in a
      // view of 1080 gives -420. Content that fits gives 0, and a shortened list is pulled back
      // into range.
      float minX = std::min(0.0f, -(w - sr->ViewBounds().width));
      Vec2 p = content->anchoredPosition();
      content->SetAnchoredPosition({std::clamp(p.x, minX, 0.0f), 0});
    } else {
      float h = padding_.top + padding_.bottom + rows * cell.y + std::max(0, rows - 1) * spacing_;
      content->SetAnchors({0, 1}, {1, 1});
      content->SetPivot({0.5f, 1});
      content->SetSizeDelta({0, h});
      float maxY = std::max(0.0f, h - sr->ViewBounds().height);
      Vec2 p = content->anchoredPosition();
      content->SetAnchoredPosition({0, std::clamp(p.y, 0.0f, maxY)});
    }
  }
  Refresh(true);
}

void RecycleList::RefreshCells() { Refresh(true); }

void RecycleList::ScrollToIndex(int i) {
  auto* sr = GetComponent<ScrollRect>();
  RectTransform* content = sr ? sr->content() : nullptr;
  if (!content) return;
  Vec2 cell = CellSize();
  // With 3 columns item 7 is in row 2; padding 20 and a pitch of 110 put it at 240. The limit
  // below stops the last rows from scrolling past the end.
  int row = std::max(0, i) / std::max(1, columns_);
  if (Horizontal()) {
    float x = padding_.left + row * (cell.x + spacing_);
    float maxX = std::max(0.0f, content->size().x - sr->ViewBounds().width);
    content->SetAnchoredPosition({-std::min(x, maxX), content->anchoredPosition().y});
  } else {
    float y = padding_.top + row * (cell.y + spacing_);
    float maxY = std::max(0.0f, content->size().y - sr->ViewBounds().height);
    content->SetAnchoredPosition({content->anchoredPosition().x, std::min(y, maxY)});
  }
  sr->StopMovement();
  Refresh(false);
}

std::vector<std::pair<int, GameObject*>> RecycleList::VisibleItems() const {
  std::vector<std::pair<int, GameObject*>> out;
  for (auto& c : cells_)
    if (GameObject* g = c.go.Get()) out.push_back({c.index, g});
  // Reused cells are appended to cells_, so scrolling back leaves it out of index order.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

void RecycleList::Refresh(bool all) {
  // A renderer may call back into this list; the nested refresh is dropped, and the next
  // LateUpdate picks up a changed range.
  if (refreshing_) return;
  auto* sr = GetComponent<ScrollRect>();
  RectTransform* content = sr ? sr->content() : nullptr;
  GameObject* tpl = template_.Get();
  if (!content || !tpl) return;
  refreshing_ = true;
  bool horiz = Horizontal();
  Vec2 cell = CellSize();
  int cols = std::max(1, columns_);
  float pitch = (horiz ? cell.x : cell.y) + spacing_;
  Rect view = sr->ViewBounds(), cb = sr->ContentBounds();
  float scrolled = horiz ? view.xMin() - cb.xMin() : cb.yMax() - view.yMax();
  float viewLen = horiz ? view.width : view.height;
  float lead = horiz ? padding_.left : padding_.top;
  // With lead 20, pitch 110, scrolled 250 and a view of 400, first is floor(230 / 110) = 2 and
  // last is floor(630 / 110) = 5, so partly visible rows count.
  int first = std::max(0, static_cast<int>(std::floor((scrolled - lead) / pitch)));
  int last = static_cast<int>(std::floor((scrolled + viewLen - lead) / pitch));
  int firstItem = first * cols;
  int endItem = std::min(count_, (last + 1) * cols);

  // Cells whose index left the view go back to the pool.
  std::vector<Cell> keep;
  for (auto& c : cells_) {
    GameObject* g = c.go.Get();
    if (!g) continue;
    if (c.index >= firstItem && c.index < endItem) {
      keep.push_back(c);
    } else {
      g->SetActive(false);
      pool_.push_back(g);
    }
  }
  cells_ = std::move(keep);
  std::vector<std::pair<int, GameObject*>> toRender;
  for (int i = firstItem; i < endItem; ++i) {
    GameObject* g = nullptr;
    bool fresh = false;
    for (auto& c : cells_)
      if (c.index == i) g = c.go.Get();
    if (!g) {
      // Pool entries are weak, so those whose object is gone are discarded until a live one turns
      // up.
      while (!pool_.empty() && !g) {
        g = pool_.back().Get();
        pool_.pop_back();
      }
      if (!g) g = InstantiateUi(tpl, content->gameObject());
      if (!g) continue;
      cells_.push_back({i, g});
      fresh = true;
    }
    int row = i / cols, col = i % cols;
    float along = lead + row * pitch;
    float across = (horiz ? padding_.top : padding_.left) + col * ((horiz ? cell.y : cell.x) + crossSpacing_);
    if (RectTransform* rt = RectTransform::Of(g)) {
      if (horiz)
        LayoutGroup::Place(rt, along, across, cell);
      else
        LayoutGroup::Place(rt, across, along, cell);
    }
    if (!g->activeSelf()) g->SetActive(true);
    if (fresh || all) toRender.push_back({i, g});
  }
  bool alive = !ownedRenderer_ || rendererOwner_.Get() != nullptr;
  if (renderer_ && alive) {
    // Rendering waits until all cells are placed. The copy keeps the running function alive if it
    // replaces renderer_.
    auto fn = renderer_;
    for (auto& [i, g] : toRender) {
      Weak<GameObject> w(g);
      if (w) fn(g, i);
    }
  }
  refreshing_ = false;
}

}  // namespace bw
