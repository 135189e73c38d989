#pragma once
// A scroll list that shows itemCount items with a few reused cells: it sits
// next to a ScrollRect, copies its item template into the content as
// needed, and calls the item renderer (cell object, index) for each cell
// that comes into view with a new index. Cells that scroll out are kept
// inactive for reuse. Items run top to bottom (or left to right when the
// scroll rect is horizontal), `columns` to a row.
#include <functional>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace bw {

class RecycleList : public WithFields<RecycleList, Component> {
 public:
  using ItemRenderer = std::function<void(GameObject* item, int index)>;

  void SetItemRenderer(ItemRenderer r, const Object* owner = nullptr);
  GameObject* itemTemplate() const { return template_.Get(); }
  // The cell to copy; it is hidden and stays where it is.
  void SetItemTemplate(GameObject* t);

  int itemCount() const { return count_; }
  // Sizes the content and renders the visible cells at once.
  void SetItemCount(int n);
  // Renders every visible cell again.
  void RefreshCells();
  // Scrolls so that item i is at the top (left) of the view.
  void ScrollToIndex(int i);

  // Between rows (columns along the scroll axis), and between the cells of one row.
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  float crossSpacing() const { return crossSpacing_; }
  void SetCrossSpacing(float s) { crossSpacing_ = s; }
  int columns() const { return columns_; }
  void SetColumns(int n) { columns_ = n; }
  const Padding& padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }

  // Visible cells and their indices, in index order.
  std::vector<std::pair<int, GameObject*>> VisibleItems() const;
  size_t CellCount() const { return cells_.size() + pool_.size(); }

  static auto Fields() {
    return FieldList(Field("spacing", &RecycleList::spacing_), Field("crossSpacing", &RecycleList::crossSpacing_),
                     Field("columns", &RecycleList::columns_), Field("padding", &RecycleList::padding_),
                     Field("item", &RecycleList::template_));
  }
  void FieldsChanged() { SetItemTemplate(template_.Get()); }

 protected:
  void LateUpdate() override { Refresh(false); }

 private:
  struct Cell {
    int index;
    Weak<GameObject> go;
  };
  void Refresh(bool all);
  Vec2 CellSize() const;
  bool Horizontal() const;

  float spacing_ = 0;
  float crossSpacing_ = 0;
  int columns_ = 1;
  Padding padding_;
  ItemRenderer renderer_;
  ObjectRef rendererOwner_;
  bool ownedRenderer_ = false;
  Weak<GameObject> template_;
  int count_ = 0;
  std::vector<Cell> cells_;
  std::vector<Weak<GameObject>> pool_;
  bool refreshing_ = false;
};

}  // namespace bw
