#pragma once
// Base of the interactive widgets: the interactable flag (also off under a
// non-interactable canvas group) and a colour-tint look on a target graphic
// for normal, pressed and disabled states.
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/WidgetFields.h"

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

  // Tints of the target graphic's own colour per state.
  Color normalColor() const { return normalColor_; }
  void SetNormalColor(Color c) { normalColor_ = c; ApplyLook(); }
  Color pressedColor() const { return pressedColor_; }
  void SetPressedColor(Color c) { pressedColor_ = c; ApplyLook(); }
  Color disabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color c) { disabledColor_ = c; ApplyLook(); }

  // Without "targetGraphic" the widget tints the graphic on its own object.
  static auto Fields() {
    return FieldList(Field("interactable", &Selectable::interactable_), Field("targetGraphic", &Selectable::target_),
                     Field("normalColor", &Selectable::normalColor_), Field("pressedColor", &Selectable::pressedColor_),
                     Field("disabledColor", &Selectable::disabledColor_), Kept(&Selectable::baseColor_),
                     Kept(&Selectable::haveBase_));
  }
  // After a template read: takes the target's colour as the untinted one.
  void FieldsRead(const TemplateFields&);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyLook(); }
  void ApplyLook();

 private:
  bool interactable_ = true;
  Color normalColor_ = Color::White();
  Color pressedColor_ = Color::FromRgba8(200, 200, 200);
  Color disabledColor_ = Color::FromRgba8(200, 200, 200, 128);
  bool pressed_ = false;
  Weak<Graphic> target_;
  Color baseColor_ = Color::White();
  bool haveBase_ = false;
};

}  // namespace bw
