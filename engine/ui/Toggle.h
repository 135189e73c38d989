#pragma once
// A two-state widget, optionally in a group where one toggle is on.
// onValueChanged fires only when the value really changes; when a toggle of
// a group comes on, the one that was on goes off first (its "off" is
// delivered before the new toggle's "on").
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bw {

class ToggleGroup;

class Toggle : public WithFields<Toggle, Selectable>, public IPointerClickHandler {
 public:
  ~Toggle() override;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);

  // The check mark: shown while on.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

  static auto Fields() {
    return FieldList(Selectable::Fields(), Field("isOn", &Toggle::isOn_), Field("graphic", &Toggle::graphic_),
                     Field("group", &Toggle::group_), Field("onValueChanged", &Toggle::onValueChanged));
  }
  // Joins the group and shows the check mark as the value says.
  void FieldsChanged();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Weak<ToggleGroup> group_;
  Weak<Graphic> graphic_;
};

class ToggleGroup : public WithFields<ToggleGroup, Component> {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns every other toggle off (each notified unless asked not to).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  // With switch-off not allowed, makes sure one toggle is on.
  void EnsureValidState();

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  size_t ToggleCount() const;

  static auto Fields() { return FieldList(Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_)); }

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Weak<Toggle>> toggles_;
};

}  // namespace bw
