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
  Color tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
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

void Selectable::CopySelectableTo(Selectable& s) const {
  s.interactable_ = interactable_;
  s.normalColor = normalColor;
  s.pressedColor = pressedColor;
  s.disabledColor = disabledColor;
  s.target_ = target_;
  s.baseColor_ = baseColor_;
  s.haveBase_ = haveBase_;
}

void Selectable::RemapSelectable(const CloneMap& map) { target_ = map.Get(target_.Get()); }

}  // namespace bw
