#pragma once
// Pointer and selection events and the handler interfaces a component
// implements to receive them. Positions are canvas coordinates (origin at
// the bottom-left of the 1080 x 1920 canvas, y up).
//
// An event goes to the topmost raycast target under the pointer and then
// up its parents to the first object with an active, enabled component that
// implements the matching handler.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"

namespace bw {

struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
  GameObject* selectedObject = nullptr;
};

struct PointerEventData : BaseEventData {
  enum class InputButton { Left, Right, Middle };
  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vec2 position;       // now
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  double clickTime = 0;  // unscaled seconds of the last click
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  GameObject* pointerEnter = nullptr;               // object under the pointer (hovered)
  GameObject* pointerPress = nullptr;               // object that took the press
  GameObject* rawPointerPress = nullptr;            // raycast hit of the press
  GameObject* pointerDrag = nullptr;                // object being dragged
  GameObject* pointerCurrentRaycast = nullptr;      // topmost hit now
  GameObject* pointerPressRaycast = nullptr;        // topmost hit at the press
};

struct AxisEventData : BaseEventData {
  enum class MoveDirection { Left, Up, Right, Down, None };
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& e) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& e) = 0;
};
// Typed text and editing keys, delivered to the selected object.
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
};

// Calls the handler of type H on every active, enabled component of `go`
// that implements it; returns whether any did.
template <class H, class F>
bool ExecuteOn(GameObject* go, F&& call) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      call(*h);
      // A handler that destroyed its own object ends the walk.
      if (!go->Alive()) break;
    }
  }
  return any;
}
template <class H>
bool CanHandle(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
  }
  return false;
}
// The object itself or its nearest parent that can handle H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    if (CanHandle<H>(g)) return g;
  return nullptr;
}
// Sends to the first object from `go` upwards that handles H; returns it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) ExecuteOn<H>(target, call);
  return target;
}

}  // namespace bw
