#pragma once
// A plain pointer-click trigger: calls its handlers on every click the
// event system delivers (a press and release on the object), at once and
// for each tap of a double tap. The screen bases wire their close controls
// with it; EventTriggerListener's onClick, which waits to tell a click from
// a double click, is for the gestures that need that.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace Kesto::UI {

class PointerClickTrigger : public bw::Component, public bw::IPointerClickHandler {
 public:
  bw::UiEvent<bw::PointerEventData*> onPointerClick;

  // The object's trigger, added when it has none.
  static PointerClickTrigger* Get(bw::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<PointerClickTrigger>()) return t;
    return go->AddComponent<PointerClickTrigger>();
  }
  void OnPointerClick(bw::PointerEventData& e) override { onPointerClick.Invoke(&e); }
};

}  // namespace Kesto::UI
