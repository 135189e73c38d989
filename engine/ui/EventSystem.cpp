/*
 * Queues raw input and, once per input phase, replays it in order as handler calls on scene
 * objects. Each pointer id has a record that carries the press, drag and hover state from one
 * input to the next, while selection is shared by all of them. Handlers may destroy objects, so
 * targets are held weakly and fetched again after calls out. OnDown picks the press and drag
 * targets, OnMove turns movement into hover and drag events, and OnUp settles click or drop and
 * clears the record.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {
EventSystem* g_current = nullptr;
bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
  for (const GameObject* g = of; g; g = g->parent())
    if (g == a) return true;
  return false;
}
}  // namespace

EventSystem::~EventSystem() {
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::Awake() {
  // Awake only claims an empty slot, whereas OnEnable takes it over from whichever system held it.
  if (!g_current) g_current = this;
}

void EventSystem::OnEnable() {
  g_current = this;
  // A zero id means no system is registered, which keeps a second enable from adding Frame twice.
  if (!system_) system_ = world().AddSystem(FramePhase::Input, [this] { Frame(); });
}

void EventSystem::OnDisable() {
  // The registered callback captures this, so it has to go before the component does. Resetting
  // the id lets a later OnEnable register again.
  if (system_) world().RemoveSystem(system_);
  system_ = 0;
  if (g_current == this) g_current = nullptr;
}

void EventSystem::OnDestroy() {
  if (g_current == this) g_current = nullptr;
}

double EventSystem::Now() const { return gameObject() ? world().clock().RealtimeSinceStartup() : 0.0; }

void EventSystem::PointerDown(Vec2 p, int id) { queue_.push_back({Kind::Down, p, id, {}, {}, {}}); }
void EventSystem::PointerMove(Vec2 p, int id) { queue_.push_back({Kind::Move, p, id, {}, {}, {}}); }
void EventSystem::PointerUp(Vec2 p, int id) { queue_.push_back({Kind::Up, p, id, {}, {}, {}}); }
void EventSystem::Scroll(Vec2 p, Vec2 d) { queue_.push_back({Kind::Scroll, p, 0, d, {}, {}}); }
void EventSystem::TextInput(std::string utf8) { queue_.push_back({Kind::Text, {}, 0, {}, std::move(utf8), {}}); }
void EventSystem::Key(ITextInputHandler::Key k) { queue_.push_back({Kind::Key, {}, 0, {}, {}, k}); }

void EventSystem::Frame() {
  Process();
  if (GameObject* sel = selected_.Get()) {
    BaseEventData e;
    e.selectedObject = sel;
    // Runs once per frame after the queue is drained, so the handler sees the selection that this
    // frame's input left behind.
    ExecuteOn<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
  }
}

void EventSystem::Process() {
  // A handler that calls Process() returns here at once. Anything it queued is still handled by
  // the outer loop, which tests the queue again after each input.
  if (processing_) return;
  processing_ = true;
  while (!queue_.empty()) {
    // Taken off the queue before dispatch, so handlers can push new input without disturbing the
    // one in hand.
    Input in = std::move(queue_.front());
    queue_.pop_front();
    switch (in.kind) {
      case Kind::Down: OnDown(in); break;
      case Kind::Move: OnMove(in); break;
      case Kind::Up: OnUp(in); break;
      case Kind::Scroll: OnScrollInput(in); break;
      case Kind::Text:
        // Text and keys go to the selected object and are dropped when there is none.
        if (GameObject* sel = selected_.Get())
          ExecuteOn<ITextInputHandler>(sel, [&](ITextInputHandler& h) { h.OnTextInput(in.text); });
        break;
      case Kind::Key:
        if (GameObject* sel = selected_.Get())
          ExecuteOn<ITextInputHandler>(sel, [&](ITextInputHandler& h) { h.OnKey(in.key); });
        break;
    }
  }
  processing_ = false;
}

GameObject* EventSystem::RaycastTop(Vec2 p) {
  // Rebuilt for each test, so a hit reflects what handlers of earlier inputs in the same batch
  // changed.
  tree_.Build(world());
  return tree_.Raycast(p);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 p) {
  tree_.Build(world());
  return tree_.RaycastAll(p);
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return p.enter.Get() != nullptr;
  return false;
}

bool EventSystem::IsPressed(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return p.pressed;
  return false;
}

EventSystem::Pointer& EventSystem::GetPointer(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
  // Adding a record can move the others and invalidate references to them. Records are added only
  // here, and Process does not nest, so a reference held by OnDown, OnMove or OnUp outlives the
  // handlers it calls. Records are not removed, which lets lastPress and clickTime last between
  // presses.
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.Get();
  if (old == go) return;
  BaseEventData e;
  if (old) {
    e.selectedObject = old;
    // Sent while selected_ still names the old object; the new one is stored before OnSelect runs.
    ExecuteOn<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
  }
  selected_ = go;
  if (go) {
    e.selectedObject = go;
    ExecuteOn<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
  }
}

// Takes a snapshot: weak references to destroyed objects come out null, and later changes to the
// pointer do not reach e. Callers therefore fill again before each new kind of event.
void EventSystem::Fill(Pointer& p, PointerEventData& e, GameObject* current) {
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = p.delta;
  e.pressPosition = p.pressPosition;
  e.clickTime = p.clickTime;
  e.clickCount = p.clickCount;
  e.dragging = p.dragging;
  e.eligibleForClick = p.eligibleForClick;
  e.pointerEnter = p.enter.Get();
  e.pointerPress = p.press.Get();
  e.rawPointerPress = p.rawPress.Get();
  e.pointerDrag = p.drag.Get();
  e.pointerCurrentRaycast = current;
  e.pointerPressRaycast = p.pressRaycast.Get();
  e.selectedObject = selected_.Get();
}

void EventSystem::HandleEnterExit(Pointer& p, GameObject* newEnter) {
  GameObject* old = p.enter.Get();
  // Two nulls do not stop here: if the entered object was destroyed, its surviving ancestors in
  // hovered still need their exits.
  if (old == newEnter && newEnter) return;
  PointerEventData e;
  // Objects that stay hovered: the common ancestors.
  GameObject* common = nullptr;
  // Climbs from the old object to the first one that also contains the new one. With A and B both
  // under Panel, moving from A to B gives Panel: A exits, Panel hears nothing and B enters.
  if (newEnter)
    for (GameObject* g = old; g; g = g->parent())
      if (IsAncestorOrSelf(g, newEnter)) {
        common = g;
        break;
      }
  std::vector<Weak<GameObject>> keep;
  for (auto& w : p.hovered) {
    GameObject* g = w.Get();
    if (!g) continue;
    if (common && IsAncestorOrSelf(g, common)) {
      keep.push_back(w);
      continue;
    }
    // Exits go out while p.enter still names the object being left; enters follow once it has
    // changed.
    Fill(p, e, newEnter);
    ExecuteOn<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  p.hovered = std::move(keep);
  p.enter = newEnter;
  if (!newEnter) return;
  std::vector<GameObject*> entering;
  for (GameObject* g = newEnter; g && g != common; g = g->parent()) entering.push_back(g);
  // The hovered list runs from the deepest object up.
  std::vector<Weak<GameObject>> ordered(entering.begin(), entering.end());
  // The kept entries start at the common ancestor, just where the climb above stopped, so the
  // deepest-first order holds: B, then Panel.
  ordered.insert(ordered.end(), p.hovered.begin(), p.hovered.end());
  p.hovered = std::move(ordered);
  for (GameObject* g : entering) {
    Weak<GameObject> wg(g);
    if (!wg) continue;
    Fill(p, e, newEnter);
    ExecuteOn<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
}

void EventSystem::OnDown(const Input& in) {
  Pointer& p = GetPointer(in.id);
  // A second down without an up first finishes the old press at its last position, so handlers
  // still get a matching up and any end-drag.
  if (p.pressed) OnUp({Kind::Up, p.position, in.id, {}, {}, {}});
  Pointer& q = GetPointer(in.id);
  q.position = in.pos;
  q.pressPosition = in.pos;
  q.delta = {0, 0};
  q.pressed = true;
  q.dragging = false;
  q.eligibleForClick = true;
  GameObject* hit = RaycastTop(in.pos);
  Weak<GameObject> hitRef(hit);
  q.pressRaycast = hit;
  HandleEnterExit(q, hit);
  // Enter, exit and deselect handlers may destroy the hit object, so it is read back from the weak
  // reference.
  hit = hitRef.Get();

  // Pressing elsewhere than the selected object deselects it.
  GameObject* selectable = GetEventHandler<ISelectHandler>(hit);
  // This only clears the selection. Selecting the newly pressed object is left to its own
  // handlers.
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
  hit = hitRef.Get();

  PointerEventData e;
  Fill(q, e, hit);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that handles clicks but not downs still becomes the press target, otherwise OnUp
  // could not match it.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hitRef.Get());
  double now = Now();
  // Measured from press to press on the same object. Presses at 1.0, 1.2 and 1.6 seconds count 1,
  // 2 and 1, since the last gap of 0.4 is too long.
  if (pressed && pressed == q.lastPress.Get() && now - q.clickTime < 0.3)
    ++q.clickCount;
  else
    q.clickCount = 1;
  q.clickTime = now;
  q.press = pressed;
  q.lastPress = pressed;
  q.rawPress = hitRef.Get();
  q.drag = GetEventHandler<IDragHandler>(hitRef.Get());
  if (GameObject* d = q.drag.Get()) {
    Fill(q, e, hitRef.Get());
    ExecuteOn<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void EventSystem::OnMove(const Input& in) {
  Pointer& p = GetPointer(in.id);
  if (!p.pressed) return;  // touch: no pointer between presses
  p.delta = in.pos - p.position;
  p.position = in.pos;
  GameObject* hit = RaycastTop(in.pos);
  Weak<GameObject> hitRef(hit);
  HandleEnterExit(p, hit);
  GameObject* drag = p.drag.Get();
  if (!drag) return;
  PointerEventData e;
  if (!p.dragging) {
    Vec2 moved = in.pos - p.pressPosition;
    // Distance from the press point, not from the last move. With the default of 10, a press at
    // (100, 100) moved to (106, 106) is about 8.5 away and waits; (108, 106) is exactly 10 and
    // begins the drag.
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < dragThreshold_) return;
    Fill(p, e, hitRef.Get());
    e.position = p.pressPosition;  // the drag begins where the press was
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    p.dragging = true;
  }
  // Clearing press makes this happen once per drag. An object that is both pressed and dragged
  // keeps its press and its eligibility, so a release over it can still click.
  if (GameObject* pr = p.press.Get(); pr && pr != p.drag.Get()) {
    Fill(p, e, hitRef.Get());
    ExecuteOn<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    p.eligibleForClick = false;
    p.press = nullptr;
    p.rawPress = nullptr;
  }
  // Fetched again because OnBeginDrag may have destroyed it. The move that begins a drag also
  // delivers its first OnDrag.
  if (GameObject* d = p.drag.Get()) {
    Fill(p, e, hitRef.Get());
    ExecuteOn<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::OnUp(const Input& in) {
  Pointer& p = GetPointer(in.id);
  if (!p.pressed) return;
  p.delta = in.pos - p.position;
  p.position = in.pos;
  GameObject* hit = RaycastTop(in.pos);
  Weak<GameObject> hitRef(hit);
  PointerEventData e;
  if (GameObject* pr = p.press.Get()) {
    Fill(p, e, hit);
    ExecuteOn<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  }
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hitRef.Get());
  GameObject* pr = p.press.Get();
  // The click handler under the release must be the pressed object, so sliding off a button before
  // lifting cancels the click. Drop is tried only when no click was sent.
  if (pr && pr == clickHandler && p.eligibleForClick) {
    Fill(p, e, hitRef.Get());
    ExecuteOn<IPointerClickHandler>(pr, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  } else if (p.drag.Get() && p.dragging) {
    Fill(p, e, hitRef.Get());
    ExecuteHierarchy<IDropHandler>(hitRef.Get(), [&](IDropHandler& h) { h.OnDrop(e); });
  }
  if (GameObject* d = p.drag.Get(); d && p.dragging) {
    Fill(p, e, hitRef.Get());
    ExecuteOn<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  // Cleared after the handlers, so they still see the pointer as pressed, but before the exits,
  // which then carry no press or drag. lastPress stays for counting the next click.
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press = nullptr;
  p.rawPress = nullptr;
  p.drag = nullptr;
  p.pressRaycast = nullptr;
  // A finger that lifts leaves whatever it was over.
  HandleEnterExit(p, nullptr);
}

void EventSystem::OnScrollInput(const Input& in) {
  GameObject* hit = RaycastTop(in.pos);
  Pointer& p = GetPointer(in.id);
  PointerEventData e;
  Fill(p, e, hit);
  // Set on the event only: the scroll borrows pointer 0 and must not shift the position from which
  // its next move delta is taken.
  e.position = in.pos;
  e.scrollDelta = in.scroll;
  ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace bw
