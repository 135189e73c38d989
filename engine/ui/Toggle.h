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

class Toggle : public Selectable, public IPointerClickHandler {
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

  std::unique_ptr<Component> Clone() const override;
  void RemapAfterClone(const CloneMap& map) override;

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

class ToggleGroup : public Component {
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

  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ToggleGroup>();
    c->allowSwitchOff_ = allowSwitchOff_;
    return c;
  }

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Weak<Toggle>> toggles_;
};

}  // namespace bw
