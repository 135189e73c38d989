/*
 * Keeps the scene tree consistent and runs Awake, OnEnable and OnDisable as objects become active
 * or inactive. SetActive and SetParent first refresh the cached tree state of the whole subtree,
 * then ActivationChanged runs the hooks, so a hook sees the final state. Parents own their
 * children and the world owns the roots, so a move takes the owning pointer out of one list and
 * puts it in another. Instantiate builds an inactive copy, remaps its references and only then
 * activates it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bw {

// Component ------------------------------------------------------------------

Component::~Component() = default;

// Needs owner_, which is set after construction, so a component's constructor cannot use world()
// or the calls below that go through it.
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  GameObject::NoteTreeChange();
  // On an inactive object only the flag changes; ActivationChanged reads it at the next
  // activation.
  if (!Alive() || !owner_ || !owner_->activeInHierarchy()) return;
  if (on) {
    if (!enabledHookRan_) {
      // Set before the hook runs, so an OnEnable that disables its own component still gets the
      // matching OnDisable.
      enabledHookRan_ = true;
      OnEnable();
    }
  } else if (enabledHookRan_) {
    enabledHookRan_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return Alive() && enabled_ && owner_ && owner_->Alive() && owner_->activeInHierarchy();
}

uint64_t Component::Invoke(double seconds, std::function<void()> fn, std::string name) {
  return world().Invoke(this, seconds, std::move(fn), std::move(name));
}
void Component::CancelInvoke(const std::string& name) { world().CancelInvoke(this, name); }
void Component::CancelInvoke() { world().CancelInvoke(this, {}); }
bool Component::IsInvoking(const std::string& name) const { return world().IsInvoking(this, name); }
uint64_t Component::StartStep(Step step) { return world().StartStep(this, std::move(step)); }
void Component::StopStep(uint64_t id) { world().StopStep(id); }
void Component::StopAllSteps() { world().StopSteps(this); }

// GameObject -----------------------------------------------------------------

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so hooks never see a half-freed tree.
  children_.clear();
  components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
  // Relies on the parent's cached flag being current, which is why the refresh goes from the top
  // down.
  bool now = active_ && (!parent_ || parent_->activeInTree_);
  if (now == activeInTree_) return;  // the subtree already agrees
  activeInTree_ = now;
  for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  NoteTreeChange();
  bool before = activeInHierarchy();
  active_ = on;
  RefreshActiveInHierarchy();
  bool after = activeInHierarchy();
  // Turning an object on under an inactive parent changes active_ but runs no hooks.
  if (before != after) ActivationChanged(after);
}

void GameObject::ActivationChanged(bool nowActive) {
  // Hooks may add or remove components; walk by index over a stable size.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->Alive()) continue;
    if (nowActive) {
      // A component added by an earlier hook may already have been through Attach, which sets the
      // same flags, so its hooks do not run twice.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Checked again because Awake may have destroyed or disabled the component.
      if (c->Alive() && c->enabled_ && !c->enabledHookRan_) {
        c->enabledHookRan_ = true;
        c->OnEnable();
      }
    } else if (c->enabledHookRan_) {
      c->enabledHookRan_ = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    // A child that is off itself was inactive before and stays so, and its subtree with it.
    if (ch->active_ && ch->Alive()) ch->ActivationChanged(nowActive);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Must precede Awake, which may reach the object or the world through owner_.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  NoteTreeChange();
  world_->RegisterComponent(raw);
  // On an inactive object Awake waits for the first activation.
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->Alive() && raw->enabled_ && !raw->enabledHookRan_) {
      raw->enabledHookRan_ = true;
      raw->OnEnable();
    }
  }
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  size_t pos = 0;
  while (cur && pos <= path.size()) {
    // Also ends a path with a trailing slash: "a/" matches "a", moves pos to 2 and returns that
    // child.
    if (pos == path.size()) break;
    size_t slash = path.find('/', pos);
    std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    const GameObject* next = nullptr;
    // Among siblings of the same name the first one wins.
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    cur = next;
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

// Hands ownership to the caller and leaves the cached active state as it was; SetParent refreshes
// it after the insert. Null when the object is not in its list.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, int index) {
  if (parent == this) return;
  for (GameObject* g = parent; g; g = g->parent_)
    if (g == this) return;  // would make a cycle
  NoteTreeChange();
  bool before = activeInHierarchy();
  std::unique_ptr<GameObject> self = Detach();
  if (!self) return;
  auto& list = parent ? parent->children_ : world_->roots_;
  // The index counts positions after the removal: in A, B, C, moving A to 1 under the same parent
  // gives B, A, C. A negative or too large index appends.
  size_t at = (index < 0 || static_cast<size_t>(index) > list.size()) ? list.size() : static_cast<size_t>(index);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  parent_ = parent;
  // Gaining a parent clears the flag; moving back to the roots does not restore it.
  if (parent) persistent_ = false;
  RefreshActiveInHierarchy();
  bool after = activeInHierarchy();
  if (before != after) ActivationChanged(after);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  NoteTreeChange();
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(cur)]);
  list.erase(list.begin() + cur);
  // The list is already one shorter here: in A, B, C, index 2 for A gives B, C, A.
  size_t at = (index < 0 || static_cast<size_t>(index) > list.size()) ? list.size() : static_cast<size_t>(index);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Frees nothing: the objects and components stay in their lists.
void GameObject::MarkTreeDead() {
  MarkDead();
  for (auto& c : components_) c->MarkDead();
  for (auto& ch : children_) ch->MarkTreeDead();
}

GameObject* GameObject::CloneInto(GameObject* parent, CloneMap& map) const {
  GameObject* copy = world_->CreateObject(name_, parent);
  // Built inactive so that no hook runs before the whole tree exists.
  copy->active_ = false;
  copy->RefreshActiveInHierarchy();
  copy->layer_ = layer_;
  copy->tag_ = tag_;
  // Objects and components both go into the map, so a copied reference to either can be
  // redirected.
  map.map[this] = copy;
  for (auto& c : components_) {
    if (!c->Alive()) continue;
    std::unique_ptr<Component> cc = c->Clone();
    if (!cc) continue;
    cc->enabled_ = c->enabled_;
    map.map[c.get()] = cc.get();
    Component* raw = cc.get();
    raw->owner_ = copy;
    copy->components_.push_back(std::move(cc));
    world_->RegisterComponent(raw);
  }
  for (auto& ch : children_) {
    if (!ch->Alive()) continue;
    GameObject* cc = ch->CloneInto(copy, map);
    cc->active_ = ch->active_;  // under the inactive copy: still inactive in the tree
  }
  return copy;
}

GameObject* GameObject::Instantiate(GameObject* parent) const {
  CloneMap map;
  GameObject* copy = CloneInto(parent, map);
  // Waits for the complete map, since a component may refer to something cloned after it. The map
  // has no fixed order, so RemapAfterClone cannot count on another component being remapped
  // already.
  for (auto& [orig, made] : map.map)
    if (auto* c = dynamic_cast<Component*>(made)) c->RemapAfterClone(map);
  // The copies' first hooks run here, with references already remapped, if the original is active
  // itself and the new parent is active in the tree.
  copy->SetActive(active_);
  return copy;
}

}  // namespace bw
