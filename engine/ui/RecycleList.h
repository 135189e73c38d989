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

class RecycleList : public Component {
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

  float spacing = 0;       // between rows (columns along the scroll axis)
  float crossSpacing = 0;  // between cells of one row
  int columns = 1;
  Padding padding;

  // Visible cells and their indices, in index order.
  std::vector<std::pair<int, GameObject*>> VisibleItems() const;
  size_t CellCount() const { return cells_.size() + pool_.size(); }

  std::unique_ptr<Component> Clone() const override;
  void RemapAfterClone(const CloneMap& map) override { template_ = map.Get(template_.Get()); }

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
