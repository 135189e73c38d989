#pragma once
// Small helpers screens use when they find their children by path: the
// component of a child, a show/hide that tolerates a missing object, and a
// button's click wired to a method of the screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace ScreenParts {

// The component T of the child at that path, or null.
template <class T>
T* Child(bw::GameObject* root, const char* path) {
  bw::GameObject* go = root ? root->Find(path) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

inline void SetActive(bw::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The object's button calls owner->fn on a click (nothing without a button).
template <class T>
void Wire(bw::GameObject* go, T* owner, void (T::*fn)()) {
  if (auto* b = go ? go->GetComponent<bw::Button>() : nullptr) b->onClick.AddListener(owner, fn);
}

}  // namespace ScreenParts
