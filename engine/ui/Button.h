#pragma once
// A clickable widget. onClick holds the template-bound call (persistent)
// and the listeners code adds; RemoveAllListeners leaves the bound call.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bw {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks it as a tap would (when interactable).
  void Press();

  std::unique_ptr<Component> Clone() const override;
  void RemapAfterClone(const CloneMap& map) override { RemapSelectable(map); }
};

}  // namespace bw
