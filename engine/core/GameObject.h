#pragma once
// Scene objects and their components.
//
// A GameObject has a name (exact; blanks count), an active flag, a layer, a
// parent, ordered children (the last child draws on top) and the components
// it owns. Components get the hooks the game uses: Awake when created on an
// active object (or at its first activation), OnEnable/OnDisable, Start
// before their first Update, Update and LateUpdate every frame, OnDestroy at
// the end of the frame they were destroyed in, and OnApplicationPause.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Step.h"

namespace bw {

class GameObject;
class World;

// Maps originals to their copies while a tree is being cloned, so that a
// component can point its copied references at the copied objects.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Get(const T* original) const {
    if (!original) return nullptr;
    auto it = map.find(original);
    return it == map.end() ? const_cast<T*>(original) : static_cast<T*>(it->second);
  }
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  template <class T> T* GetComponent() const;

  // Delayed calls: dropped if this component is destroyed first.
  uint64_t Invoke(double seconds, std::function<void()> fn, std::string name = {});
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Resumable steps, owned by this component. The step runs at once up to
  // its first wait.
  uint64_t StartStep(Step step);
  void StopStep(uint64_t id);
  void StopAllSteps();

  // Copying support for GameObject::Instantiate. A component that returns
  // null is not copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void RemapAfterClone(const CloneMap&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not
  bool destroyHookRan_ = false;
};

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }

  bool activeSelf() const { return active_; }
  // Active itself and under active parents (kept up to date on every change,
  // since the frame loop asks it of every component).
  bool activeInHierarchy() const { return activeInTree_ && Alive(); }
  void SetActive(bool on);

  GameObject* parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Walks children by exact name along a '/'-separated path, inactive ones
  // included. Null when any step is missing. An empty path is this object.
  GameObject* Find(std::string_view path) const;
  // Slash-separated names from the root down to this object.
  std::string Path() const;

  // Moves this object under `parent` (null: a root of the world) at
  // `index` (-1: last).
  void SetParent(GameObject* parent, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  template <class T, class... A> T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  // Deep copy of this object's tree (copyable components only), placed
  // under `parent` (null: a root) as its last child.
  GameObject* Instantiate(GameObject* parent) const;

  bool persistent() const { return persistent_; }

  // Bumped by every change of any tree: objects made, moved, shown, hidden
  // or destroyed, components added, enabled or removed. Caches that depend
  // on the trees (the UI layout) compare it.
  static uint64_t TreeRevision() { return treeRevision_; }
  static void NoteTreeChange() { ++treeRevision_; }

 private:
  friend class World;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void ActivationChanged(bool nowActive);
  void RefreshActiveInHierarchy();
  std::unique_ptr<GameObject> Detach();
  void MarkTreeDead();
  GameObject* CloneInto(GameObject* parent, CloneMap& map) const;

  static inline uint64_t treeRevision_ = 1;
  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  bool activeInTree_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bw

namespace bw {
template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
}  // namespace bw
