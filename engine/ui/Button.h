#pragma once
// A clickable widget. onClick holds the template-bound call (persistent)
// and the listeners code adds; RemoveAllListeners leaves the bound call.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bw {

class Button : public WithFields<Button, Selectable>, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks it as a tap would (when interactable).
  void Press();

  // Template-bound calls target components of the original tree; the
  // template loader binds a copy's calls itself, so a copy carries none.
  static auto Fields() { return FieldList(Selectable::Fields(), Field("onClick", &Button::onClick)); }
};

}  // namespace bw
