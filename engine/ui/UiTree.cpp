/*
 * Flattens the active object trees into one list of graphics, back to front, which Raycast and
 * RaycastAll then read from its end. Build gives each UI root a batch; Walk goes down parent
 * first, handing placement, alpha, clip and batch to the children in a Ctx passed by value, and
 * Finish sorts the batches and joins them into nodes_. Layout has to run before the walk, because
 * the walk reads the rectangles that layout may change. The nodes hold raw object pointers, so a
 * list is good only while those objects live.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"

namespace bw {
namespace {
// What a component is to the walk, worked out once per class: a walk over
// hundreds of objects every frame cannot afford a chain of casts on each.
enum Kind : uint8_t {
  kGraphic = 1,
  kGroup = 2,
  kCanvas = 4,
  kMask = 8,
  kRectMask = 16,
  kLayout = 32,
};
uint8_t KindOf(const Component* c) {
  // A handful of classes: a short list compared by type beats a hash map.
  struct Entry {
    const std::type_info* type;
    uint8_t kind;
  };
  static std::vector<Entry> kinds;
  // The key is the dynamic type, so the casts below run once for each concrete class; later
  // components of that class are answered by the search.
  const std::type_info* t = &typeid(*c);
  for (const Entry& e : kinds)
    if (e.type == t) return e.kind;
  uint8_t k = 0;
  if (dynamic_cast<const Graphic*>(c)) k |= kGraphic;
  if (dynamic_cast<const CanvasGroup*>(c)) k |= kGroup;
  if (dynamic_cast<const Canvas*>(c)) k |= kCanvas;
  if (dynamic_cast<const Mask*>(c)) k |= kMask;
  if (dynamic_cast<const RectMask2D*>(c)) k |= kRectMask;
  if (dynamic_cast<const ILayoutController*>(c)) k |= kLayout;
  kinds.push_back({t, k});
  return k;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not overlap get a zero size, not a negative one: x spans 0..10 and 20..30
  // give x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void LayoutWalk(GameObject* go) {
  if (!go->activeSelf()) return;
  for (size_t i = 0; i < go->ChildCount(); ++i) LayoutWalk(go->Child(i));
  // The order of components on the object does not decide between the two sorts: pass 0 takes
  // controllers whose SizesSelf() is true, pass 1 the others.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* c = go->ComponentAt(i);
      if (!c || !c->enabled() || !c->Alive() || !(KindOf(c) & kLayout)) continue;
      if (auto* l = dynamic_cast<ILayoutController*>(c); l && l->SizesSelf() == (pass == 0)) l->DoLayout();
    }
}
}  // namespace

void UiTree::RunLayout(GameObject* root) {
  if (root) LayoutWalk(root);
}

namespace {
bool IsUiRoot(const GameObject* r) { return r && r->Alive() && r->activeSelf() && RectTransform::Of(r); }

struct LayoutStamp {
  const World* world = nullptr;
  uint64_t frame = 0;
  uint64_t revision = 0;
};
// One stamp is shared by all UiTree objects. Laying out a second world replaces it, so the first
// world is laid out again on its next call.
LayoutStamp g_lastLayout;
uint64_t LayoutRevision() { return GameObject::TreeRevision() + RectTransform::Revision(); }
}  // namespace

bool UiTree::LayoutWorld(const World& world) {
  if (g_lastLayout.world == &world && g_lastLayout.frame == world.FrameCount() &&
      g_lastLayout.revision == LayoutRevision())
    return false;
  for (size_t i = 0; i < world.RootCount(); ++i)
    if (GameObject* r = world.Root(i); IsUiRoot(r)) RunLayout(r);
  // The revision is read again after the layout, so changes made by the layout itself do not cause
  // another run in the same frame.
  g_lastLayout = {&world, world.FrameCount(), LayoutRevision()};
  return true;
}

void UiTree::Build(const World& world, bool layout) {
  batches_.clear();
  nodes_.clear();
  if (layout) LayoutWorld(world);
  for (size_t i = 0; i < world.RootCount(); ++i) {
    GameObject* r = world.Root(i);
    if (!IsUiRoot(r)) continue;
    Canvas* cv = r->GetComponent<Canvas>();
    // seq is the batch count before the push. If a root gets 0 and a sorting canvas inside it 1,
    // the next root gets 2; at equal order the canvas is drawn above its own root and below the
    // next.
    batches_.push_back({cv ? cv->sortingOrder() : 0, batches_.size(), {}});
    Ctx ctx;
    ctx.rect = RectTransform::CanvasRect();
    ctx.batch = batches_.size() - 1;
    Walk(r, ctx);
  }
  Finish();
}

void UiTree::BuildFrom(GameObject* root, bool layout) {
  batches_.clear();
  nodes_.clear();
  if (root && root->activeInHierarchy()) {
    if (layout) RunLayout(root);
    batches_.push_back({0, 0, {}});
    // Only the parent's matrix and rectangle are carried in. Alpha starts at 1 with no clip,
    // whatever groups or masks sit above root.
    Ctx ctx;
    if (RectTransform* p = RectTransform::Of(root->parent())) {
      ctx.matrix = p->LocalToWorld();
      ctx.rect = p->rect();
    } else {
      ctx.rect = RectTransform::CanvasRect();
    }
    Walk(root, ctx);
  }
  Finish();
}

void UiTree::Finish() {
  std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  size_t total = 0;
  for (auto& b : batches_) total += b.nodes.size();
  nodes_.reserve(total);
  for (auto& b : batches_)
    for (auto& n : b.nodes) nodes_.push_back(n);
  batches_.clear();
}

void UiTree::Walk(GameObject* go, Ctx ctx) {
  if (!go->Alive() || !go->activeSelf()) return;
  if (RectTransform* rt = RectTransform::Of(go)) {
    // RectIn and MatrixIn both need the parent's rectangle, so ctx.rect is replaced only after the
    // matrix is worked out.
    Rect own = rt->RectIn(ctx.rect);
    ctx.matrix = rt->MatrixIn(ctx.matrix, ctx.rect);
    ctx.rect = own;
  }
  bool hideOwnGraphic = false;
  bool clipsChildren = false;
  size_t count = go->ComponentCount();
  uint8_t kinds[32];
  uint8_t all = 0;
  for (size_t i = 0; i < count && i < 32; ++i) {
    Component* c = go->ComponentAt(i);
    kinds[i] = c && c->enabled() ? KindOf(c) : 0;
    all |= kinds[i];
  }
  // Kinds past the 32nd component were not gathered, so every bit is set: both loops below then
  // run and look up the later components themselves.
  if (count > 32) all = 0xFF;
  // Group, canvas and mask state is settled before any node is made, since these components may
  // come after the graphic on the same object.
  for (size_t i = 0; i < count && (all & (kGroup | kCanvas | kMask | kRectMask)); ++i) {
    Component* c = go->ComponentAt(i);
    uint8_t k = i < 32 ? kinds[i] : (c && c->enabled() ? KindOf(c) : 0);
    if (k & kGroup) {
      auto* cg = static_cast<CanvasGroup*>(c);
      if (cg->ignoreParentGroups()) {
        ctx.alpha = cg->alpha();
        ctx.blocked = !cg->blocksRaycasts();
      } else {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A block, once set, holds further down
        // until a group that ignores its parents replaces it.
        ctx.alpha *= cg->alpha();
        if (!cg->blocksRaycasts()) ctx.blocked = true;
      }
    } else if (k & kCanvas) {
      auto* cv = static_cast<Canvas*>(c);
      if (cv->overrideSorting() && go->parent()) {
        // ctx is this call's own copy, so the new batch takes this object and its descendants
        // while its siblings stay in the old one.
        batches_.push_back({cv->sortingOrder(), batches_.size(), {}});
        ctx.batch = batches_.size() - 1;
      }
    } else if (k & kMask) {
      clipsChildren = true;
      if (!static_cast<Mask*>(c)->showMaskGraphic()) hideOwnGraphic = true;
    } else if (k & kRectMask) {
      clipsChildren = true;
    }
  }
  // A graphic wholly outside the clip of a mask above it (a list cell
  // scrolled out of view) can be neither seen nor hit: it is left out.
  bool culled = false;
  // Bounds that just touch the clip are kept. Only this object's graphics are dropped; its
  // children are still walked, as they may reach outside its rectangle.
  if ((all & kGraphic) && ctx.clipped) {
    Rect b = BoundsOf(ctx.matrix, ctx.rect);
    culled = b.xMax() < ctx.clip.xMin() || b.xMin() > ctx.clip.xMax() || b.yMax() < ctx.clip.yMin() ||
             b.yMin() > ctx.clip.yMax();
  }
  for (size_t i = 0; i < count && (all & kGraphic) && !culled; ++i) {
    Component* c = go->ComponentAt(i);
    uint8_t k = i < 32 ? kinds[i] : (c && c->enabled() ? KindOf(c) : 0);
    if (!(k & kGraphic) || !c->Alive()) continue;
    auto* g = static_cast<Graphic*>(c);
    UiNode n;
    n.object = go;
    n.graphic = g;
    n.state.matrix = ctx.matrix;
    n.state.rect = ctx.rect;
    n.state.alpha = ctx.alpha;
    n.state.grayscale = g->material() && g->material()->Grayscale();
    n.clipped = ctx.clipped;
    n.clip = ctx.clip;
    // A hidden mask graphic still gets a node: Hits does not look at draw, so it can still be hit.
    n.draw = !hideOwnGraphic;
    n.raycastBlocked = ctx.blocked;
    batches_[ctx.batch].nodes.push_back(n);
  }
  // Done after the object's own nodes are made, so a mask clips its descendants but not its own
  // graphic.
  if (clipsChildren) {
    Rect b = BoundsOf(ctx.matrix, ctx.rect);
    ctx.clip = ctx.clipped ? Intersect(ctx.clip, b) : b;
    ctx.clipped = true;
  }
  for (size_t i = 0; i < go->ChildCount(); ++i) Walk(go->Child(i), ctx);
}

bool UiTree::Hits(const UiNode& n, Vec2 p) {
  if (n.raycastBlocked || !n.graphic || !n.graphic->raycastTarget()) return false;
  if (n.clipped && !n.clip.Contains(p)) return false;
  // A matrix that flattens an axis to zero has no inverse to bring the point into local space.
  if (n.state.matrix.Determinant() == 0) return false;
  Vec2 local = n.state.matrix.Inverse().Apply(p);
  const Rect& r = n.state.rect;
  if (!(local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax())) return false;
  return n.graphic->HitLocal(local, r);
}

GameObject* UiTree::Raycast(Vec2 p) const {
  for (size_t i = nodes_.size(); i-- > 0;)
    if (Hits(nodes_[i], p)) return nodes_[i].object;
  return nullptr;
}

std::vector<GameObject*> UiTree::RaycastAll(Vec2 p) const {
  std::vector<GameObject*> out;
  // An object with several graphics under the point is listed once, at the place of its topmost
  // one.
  for (size_t i = nodes_.size(); i-- > 0;)
    if (Hits(nodes_[i], p) && std::find(out.begin(), out.end(), nodes_[i].object) == out.end())
      out.push_back(nodes_[i].object);
  return out;
}

}  // namespace bw
