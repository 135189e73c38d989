/*
 * Keeps toggles, their graphics and their groups in step. A change enters Toggle::Set, which lets
 * the group refuse switching off the last one, has it switch the others off, then updates the
 * graphic and raises the event. The group calls back into the same setters, so these calls nest
 * and depend on the state being stored first. Members are held weakly, so every walk over them
 * skips the dead.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace bw {

Toggle::~Toggle() = default;

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get(); old && old != g) old->UnregisterToggle(this);
  group_ = g;
  if (!g) return;
  g->RegisterToggle(this);
  // A toggle that joins while on switches the other members off.
  if (isOn_ && IsActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  bool was = isOn_;
  // Stored before the group is told: when the others are switched off in turn, AnyTogglesOn
  // already finds this one, so they are allowed to go off.
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && IsActiveAndEnabled()) {
    // Switching off the only toggle that is on is undone here unless the group allows it.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  UpdateGraphic();
  // A group may have kept it on: that is no change.
  if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::FieldsChanged() {
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
  UpdateGraphic();
}

// ToggleGroup ----------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (!t) return;
  // Registering twice is harmless, so SetGroup and FieldsChanged can both do it.
  for (auto& w : toggles_)
    if (w.Get() == t) return;
  toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also sweeps out entries whose toggle no longer exists.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Weak<Toggle>& w) { return !w || w.Get() == t; }),
                 toggles_.end());
}

size_t ToggleGroup::ToggleCount() const {
  size_t n = 0;
  for (auto& w : toggles_)
    if (w) ++n;
  return n;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& w : toggles_)
    if (Toggle* t = w.Get(); t && t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& w : toggles_)
    if (Toggle* t = w.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto a = ActiveToggles();
  return a.empty() ? nullptr : a.front();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A copy: callbacks may change the group.
  auto list = toggles_;
  for (auto& w : list) {
    Toggle* t = w.Get();
    if (!t || t == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Lifted for the loop, or the last toggle would switch itself back on; the old setting is
  // restored afterwards.
  allowSwitchOff_ = true;
  auto list = toggles_;
  for (auto& w : list)
    if (Toggle* t = w.Get()) {
      if (sendCallback)
        t->SetIsOn(false);
      else
        t->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff_ && !AnyTogglesOn()) {
    // Picks the first active toggle in order of registration.
    for (auto& w : toggles_)
      if (Toggle* t = w.Get(); t && t->IsActiveAndEnabled()) {
        t->SetIsOn(true);
        NotifyToggleOn(t);
        break;
      }
  }
  auto on = ActiveToggles();
  // Of several that are on, the earliest registered stays on.
  if (on.size() > 1)
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace bw
