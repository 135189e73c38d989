/*
 * Tints a target graphic by state, multiplying the state's colour into baseColor_, the untinted
 * colour captured when the target is set. Working from that base keeps repeated tints from piling
 * up.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace bw {

void Selectable::Awake() {
  if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // Hands the old target its untinted colour back before the new one's is captured.
  if (Graphic* old = target_.Get(); old && haveBase_) old->SetColor(baseColor_);
  target_ = g;
  haveBase_ = false;
  if (g) {
    baseColor_ = g->color();
    haveBase_ = true;
  }
  ApplyLook();
}

void Selectable::ApplyLook() {
  Graphic* g = target_.Get();
  if (!g || !haveBase_) return;
  // Disabled wins over pressed. Only the own flag counts here, not canvas groups.
  Color tint = !interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_;
  g->SetColor(baseColor_ * tint);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {}

void Selectable::OnPointerExit(PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyLook();
}

void Selectable::FieldsRead(const TemplateFields&) {
  Graphic* g = target_.Get();
  if (!g) g = GetComponent<Graphic>();
  // Cleared first, so SetTargetGraphic doesn't paint a stale base over the colour just read.
  haveBase_ = false;
  SetTargetGraphic(g);
}

}  // namespace bw
