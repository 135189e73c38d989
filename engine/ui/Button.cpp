/*
 * Turns a left click into Press, which invokes onClick only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace bw {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace bw
