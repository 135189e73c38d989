#pragma once
// Base of the interactive widgets: the interactable flag (also off under a
// non-interactable canvas group) and a colour-tint look on a target graphic
// for normal, pressed and disabled states.
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace bw {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The flag, active and enabled, and every canvas group above allowing it.
  bool IsInteractable() const;

  Graphic* targetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* g);

  Color normalColor = Color::White();
  Color pressedColor = Color::FromRgba8(200, 200, 200);
  Color disabledColor = Color::FromRgba8(200, 200, 200, 128);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyLook(); }
  void CopySelectableTo(Selectable& s) const;
  void RemapSelectable(const CloneMap& map);
  void ApplyLook();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Weak<Graphic> target_;
  Color baseColor_ = Color::White();
  bool haveBase_ = false;
};

}  // namespace bw
