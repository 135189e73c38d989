#pragma once
// Relays the pointer and selection events of one UI element to handlers
// added in code, and adds two gestures: a long press (held 0.5 s) and a
// double click (a second tap pressed within 0.2 s of the first press and
// released within 0.2 s of its own press). Clicks are made here, from the
// releases, in real time; the toolkit's own click is ignored.
//
//   EventTriggerListener::Get(obj)->onClick.AddListener({this, &Win::OnTap});
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class EventTriggerListener : public bw::Component,
                             public bw::IPointerClickHandler,
                             public bw::IPointerDownHandler,
                             public bw::IPointerUpHandler,
                             public bw::IPointerEnterHandler,
                             public bw::IPointerExitHandler,
                             public bw::ISelectHandler,
                             public bw::IUpdateSelectedHandler,
                             public bw::IDeselectHandler,
                             public bw::IBeginDragHandler,
                             public bw::IDragHandler,
                             public bw::IEndDragHandler,
                             public bw::IDropHandler,
                             public bw::IScrollHandler,
                             public bw::IMoveHandler {
 public:
  static constexpr double PRESS_TIME = 0.5;
  static constexpr double DOUBLE_CLICK_TIME = 0.2;

  // A handler: the element's object and the event data (null for a long
  // press).
  template <class D> using UIEventHandle = bw::Delegate<bw::GameObject*, D*>;

  template <class D>
  class UIEvent {
   public:
    std::vector<UIEventHandle<D>> m_UIEventHandle;
    void AddListener(const UIEventHandle<D>& h) {
      if (h) m_UIEventHandle.push_back(h);
    }
    void RemoveListener(const UIEventHandle<D>& h) {
      for (auto it = m_UIEventHandle.begin(); it != m_UIEventHandle.end(); ++it)
        if (*it == h) {
          m_UIEventHandle.erase(it);
          return;
        }
    }
    void RemoveAllListeners() { m_UIEventHandle.clear(); }
    void Invoke(bw::GameObject* go, D* data) {
      // Copy: a handler may change the list.
      auto handlers = m_UIEventHandle;
      for (auto& h : handlers) h(go, data);
    }
    size_t Count() const { return m_UIEventHandle.size(); }
  };

  UIEvent<bw::PointerEventData> onClick, onDoubleClick, onPress, onUp, onDown, onEnter, onExit;
  UIEvent<bw::BaseEventData> onSelect, onUpdateSelect, onDeselect;
  UIEvent<bw::PointerEventData> onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
  UIEvent<bw::AxisEventData> onMove;

  // The element's listener, added when it has none; null for no object.
  static EventTriggerListener* Get(bw::GameObject* go);
  void RemoveAllListeners();

  // Engine notifications.
  void OnPointerDown(bw::PointerEventData& e) override;
  void OnPointerUp(bw::PointerEventData& e) override;
  void OnPointerClick(bw::PointerEventData&) override {}
  void OnPointerEnter(bw::PointerEventData& e) override { onEnter.Invoke(gameObject(), &e); }
  void OnPointerExit(bw::PointerEventData& e) override { onExit.Invoke(gameObject(), &e); }
  void OnSelect(bw::BaseEventData& e) override { onSelect.Invoke(gameObject(), &e); }
  void OnUpdateSelected(bw::BaseEventData& e) override { onUpdateSelect.Invoke(gameObject(), &e); }
  void OnDeselect(bw::BaseEventData& e) override { onDeselect.Invoke(gameObject(), &e); }
  void OnBeginDrag(bw::PointerEventData& e) override { onBeginDrag.Invoke(gameObject(), &e); }
  void OnDrag(bw::PointerEventData& e) override { onDrag.Invoke(gameObject(), &e); }
  void OnEndDrag(bw::PointerEventData& e) override { onEndDrag.Invoke(gameObject(), &e); }
  void OnDrop(bw::PointerEventData& e) override { onDrop.Invoke(gameObject(), &e); }
  void OnScroll(bw::PointerEventData& e) override { onScroll.Invoke(gameObject(), &e); }
  void OnMove(bw::AxisEventData& e) override { onMove.Invoke(gameObject(), &e); }

  // State.
  double m_CurrDonwTime = 0;
  bool m_IsPointDown = false;
  bool m_IsPress = false;
  int m_ClickCount = 0;
  bool m_HasUpEventData = false;
  bw::PointerEventData m_OnUpEventData;

 protected:
  void Update() override;
  void OnDestroy() override { RemoveAllListeners(); }

 private:
  double Now() const;
};
