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

std::unique_ptr<Component> Button::Clone() const {
  auto c = std::make_unique<Button>();
  CopySelectableTo(*c);
  // Template-bound calls target components of the original tree; the
  // template loader binds copies itself, so nothing is carried over here.
  return c;
}

}  // namespace bw
