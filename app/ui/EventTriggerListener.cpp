/*
 * Turns raw presses and releases into clicks, double clicks and long presses. OnPointerDown stamps
 * the time, OnPointerUp counts a tap, and Update decides by the real time since the last press
 * which gesture to raise, so onClick can come a little after the release.
 */
#include "app/ui/EventTriggerListener.h"

#include "engine/core/World.h"

EventTriggerListener* EventTriggerListener::Get(bw::GameObject* go) {
  if (!go) return nullptr;
  if (auto* l = go->GetComponent<EventTriggerListener>()) return l;
  return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::RemoveAllListeners() {
  for (auto* e : {&onClick, &onDoubleClick, &onPress, &onUp, &onDown, &onEnter, &onExit, &onBeginDrag, &onDrag,
                  &onEndDrag, &onDrop, &onScroll})
    e->RemoveAllListeners();
  onSelect.RemoveAllListeners();
  onUpdateSelect.RemoveAllListeners();
  onDeselect.RemoveAllListeners();
  onMove.RemoveAllListeners();
}

double EventTriggerListener::Now() const { return world().clock().RealtimeSinceStartup(); }

void EventTriggerListener::OnPointerDown(bw::PointerEventData& e) {
  m_IsPointDown = true;
  m_IsPress = false;
  m_CurrDonwTime = Now();
  onDown.Invoke(gameObject(), &e);
}

void EventTriggerListener::OnPointerUp(bw::PointerEventData& e) {
  onUp.Invoke(gameObject(), &e);
  m_IsPointDown = false;
  m_OnUpEventData = e;
  m_HasUpEventData = true;
  // A release that ends a long press is no tap, so onPress is not followed by onClick.
  if (!m_IsPress) m_ClickCount += 1;
}

void EventTriggerListener::Update() {
  double now = Now();
  if (m_IsPointDown && now - m_CurrDonwTime >= PRESS_TIME) {
    m_IsPointDown = false;
    m_IsPress = true;
    m_CurrDonwTime = 0;
    onPress.Invoke(gameObject(), nullptr);
  }
  if (m_ClickCount < 1) return;
  double d = now - m_CurrDonwTime;
  bw::PointerEventData* data = m_HasUpEventData ? &m_OnUpEventData : nullptr;
  // Waits for a second tap: pressed at 10.00 and released at 10.05, a single tap raises onClick in
  // the first Update from 10.20 on.
  if (d < DOUBLE_CLICK_TIME) {
    if (m_ClickCount >= 2) {
      m_ClickCount = 0;
      m_HasUpEventData = false;
      onDoubleClick.Invoke(gameObject(), data);
    }
    return;
  }
  if (m_ClickCount == 1) {
    m_ClickCount = 0;
    m_HasUpEventData = false;
    onClick.Invoke(gameObject(), data);
  } else {
    // Two or more taps not resolved within the window raise no gesture.
    m_ClickCount = 0;
  }
}
