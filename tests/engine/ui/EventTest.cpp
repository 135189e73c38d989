/*
 * Drives the event system with pointer presses, moves and releases at canvas points and checks
 * which object is hit and which handlers run in what order. Panels are placed by canvas rectangle
 * with y pointing up, and a logging component or a button on them shows what arrived. The hit
 * tests ask for the topmost object directly, while the others go through the whole press and
 * release path. The last two tests cover handlers that destroy their own object during a click.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

using namespace bw;

namespace {
// Writes "object:event" for every pointer event it receives.
class Recorder : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                 public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                 public IScrollHandler {
 public:
  // With drags false the drag events are merely kept out of the log; the object still implements
  // the drag interfaces. The log is borrowed and must outlive the component.
  explicit Recorder(std::vector<std::string>* log, bool drags = true) : log_(log), drags_(drags) {}
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { if (drags_) Log("potential"); }
  void OnBeginDrag(PointerEventData&) override { if (drags_) Log("begin"); }
  void OnDrag(PointerEventData&) override { if (drags_) Log("drag"); }
  void OnEndDrag(PointerEventData&) override { if (drags_) Log("end"); }
  void OnDrop(PointerEventData&) override { Log("drop"); }
  void OnScroll(PointerEventData&) override { Log("scroll"); }

 private:
  void Log(const char* e) { log_->push_back(gameObject()->name() + ":" + e); }
  std::vector<std::string>* log_;
  bool drags_;
};

class EventTest : public UiFixture {};
}  // namespace

// Two overlapping panels A (below) and B (above, later sibling); each row
// changes one thing and names the object a tap at the overlap reaches.
TEST_F(EventTest, HitTestingFollowsDrawOrderAndFlags) {
  struct Case {
    const char* name;
    std::function<void(GameObject* a, GameObject* b)> setup;
    const char* expected;  // "" for nothing
  };
  const std::vector<Case> cases = {
      {"later sibling on top", [](GameObject*, GameObject*) {}, "B"},
      {"inactive object never hit", [](GameObject*, GameObject* b) { b->SetActive(false); }, "A"},
      {"raycast target off", [](GameObject*, GameObject* b) { b->GetComponent<Image>()->SetRaycastTarget(false); }, "A"},
      {"disabled graphic", [](GameObject*, GameObject* b) { b->GetComponent<Image>()->SetEnabled(false); }, "A"},
      {"group not blocking", [](GameObject*, GameObject* b) { b->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "A"},
      {"transparent but blocking", [](GameObject*, GameObject* b) { b->AddComponent<CanvasGroup>()->SetAlpha(0); }, "B"},
      {"sort override lifts the lower one",
       [](GameObject* a, GameObject*) {
         // A nested canvas with a sorting order of its own, 5, lifts A above B although B is the
         // later sibling.
         auto* c = a->AddComponent<Canvas>();
         c->SetOverrideSorting(true);
         c->SetSortingOrder(5);
       },
       "A"},
      {"sibling order changed", [](GameObject* a, GameObject*) { a->SetAsLastSibling(); }, "A"},
      {"both gone",
       [](GameObject* a, GameObject* b) {
         a->SetActive(false);
         b->SetActive(false);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A spans 100 to 500 and B 300 to 700 on both axes, so the point 350, 350 lies inside both and
    // only order and flags decide.
    GameObject* a = Panel("A", {100, 100, 400, 400});
    GameObject* b = Panel("B", {300, 300, 400, 400});
    c.setup(a, b);
    GameObject* hit = roots.events->RaycastTop({350, 350});
    EXPECT_EQ(hit ? hit->name() : "", c.expected);
    // Destroyed at once, so that the next row does not hit panels left over from this one.
    world().DestroyImmediate(a);
    world().DestroyImmediate(b);
  }
}

TEST_F(EventTest, ClippedChildIsNotHitOutsideItsMask) {
  GameObject* view = Panel("View", {100, 100, 200, 200});
  view->AddComponent<RectMask2D>();
  Panel("Row", {100, 250, 200, 200}, view);  // pokes out above the view
  EXPECT_EQ(roots.events->RaycastTop({150, 280})->name(), "Row");
  // The row reaches from y 250 to 450 but the view ends at 300. At 420 the row is clipped away and
  // the view is not there either, so nothing is hit.
  EXPECT_EQ(roots.events->RaycastTop({150, 420}), nullptr);
}

TEST_F(EventTest, EventOrderForTapsAndDrags) {
  struct Case {
    const char* name;
    // A path of one point makes no move at all. The wobble of 4 by 2 units stays below the drag
    // threshold, while the first 150-unit step of the long path passes it.
    std::vector<Vec2> path;  // press at the first point, release at the last
    std::vector<std::string> expected;
  };
  // "Cell" (left) is a drag source inside "List"; "Bin" (right) only takes drops.
  const std::vector<Case> cases = {
      {"tap", {{150, 150}}, {"Cell:enter", "List:enter", "Cell:down", "Cell:potential", "Cell:up", "Cell:click", "Cell:exit", "List:exit"}},
      {"small wobble stays a tap",
       {{150, 150}, {154, 152}},
       {"Cell:enter", "List:enter", "Cell:down", "Cell:potential", "Cell:up", "Cell:click", "Cell:exit", "List:exit"}},
      {"drag onto the bin",
       {{150, 150}, {300, 150}, {650, 150}},
       // leaving the cell is noticed before the drag begins
       {"Cell:enter", "List:enter", "Cell:down", "Cell:potential", "Cell:exit", "Cell:begin", "Cell:drag", "List:exit",
        "Bin:enter", "Cell:drag", "Cell:up", "Bin:drop", "Cell:end", "Bin:exit"}},
  };
  std::vector<std::string> log;
  GameObject* list = Panel("List", {100, 100, 400, 200});
  // List logs no drag events of its own but does log enter and exit. Entering Cell enters its
  // parent too, inner object first, and moving to 300, 150 leaves Cell while List, which ends at
  // 500, stays entered.
  list->AddComponent<Recorder>(&log, false);
  GameObject* cell = Panel("Cell", {100, 100, 100, 100}, list);
  cell->AddComponent<Recorder>(&log);
  // The bin takes the drop, while Cell, where the press began, keeps getting the drag, up and end
  // events. No click follows a drag.
  GameObject* bin = Panel("Bin", {600, 100, 100, 100});
  bin->AddComponent<Recorder>(&log, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The panels are shared by all the rows, so only the log starts afresh. Each row must leave
    // the pointer released and outside every object.
    log.clear();
    roots.events->PointerDown(c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) roots.events->PointerMove(c.path[i]);
    roots.events->PointerUp(c.path.back());
    Frame();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventTest, DragStartedOverAButtonInAListTakesTheClickAway) {
  // A button inside a draggable list: dragging cancels the button's click.
  std::vector<std::string> log;
  GameObject* list = Panel("List", {100, 100, 400, 400});
  list->AddComponent<Recorder>(&log);
  // The button handles the press but no drags, so the search for a drag handler goes on to its
  // parent, the list.
  GameObject* btn = Panel("Btn", {150, 150, 100, 100}, list);
  int clicks = 0;
  btn->AddComponent<Button>()->onClick.AddListener(std::function<void()>([&] { ++clicks; }));
  roots.events->PointerDown({200, 200});
  // 100 units is well past the threshold, so this single move gives both the begin and the first
  // drag event.
  roots.events->PointerMove({200, 300});
  roots.events->PointerUp({200, 300});
  Frame();
  EXPECT_EQ(clicks, 0);
  // The button took the press, so the list sees no down or up of its own.
  EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:potential", "List:begin", "List:drag", "List:drop",
                                           "List:end", "List:exit"}));
  // The cancelled click belongs to that press alone; a new tap on the button works again.
  Tap({200, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ButtonKeepsTemplateCallApartFromListenersAndHonoursInteractable) {
  GameObject* go = Panel("Btn", {0, 0, 200, 200});
  auto* b = go->AddComponent<Button>();
  std::vector<std::string> calls;
  // Persistent listeners are the calls bound by a template. RemoveAllListeners clears only those
  // added from code, so "bound" survives, "code" goes and "code2" is added afterwards.
  b->onClick.AddPersistentListener([&] { calls.push_back("bound"); });
  b->onClick.AddListener(std::function<void()>([&] { calls.push_back("code"); }));
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::function<void()>([&] { calls.push_back("code2"); }));
  Tap({100, 100});
  EXPECT_EQ(calls, (std::vector<std::string>{"bound", "code2"}));
  b->SetInteractable(false);
  Tap({100, 100});
  // Here the button's own flag is back on but the group's is off. Both have to allow the press, so
  // the call count stays at 2 from the first tap.
  go->AddComponent<CanvasGroup>()->SetInteractable(false);
  b->SetInteractable(true);
  Tap({100, 100});
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventTest, ObjectDestroyedAtOnceByItsOwnClickIsSafe) {
  // A pop-up whose button sweeps every pop-up away (destroy steps inside
  // the call) while the event system is still walking the button's
  // components: the walk must not touch freed memory, and no later
  // handler of the dead object runs.
  GameObject* popup = Panel("Popup", {0, 0, 400, 400});
  GameObject* go = Panel("Btn", {0, 0, 200, 200}, popup);
  int later = 0;
  go->AddComponent<Button>()->onClick.AddListener(std::function<void()>([&] { world().DestroyImmediate(popup); }));
  // A second button on the same object stands for the later handler. The first one's listener has
  // already destroyed the object by the time its turn would come.
  go->AddComponent<Button>()->onClick.AddListener(std::function<void()>([&] { ++later; }));
  Tap({100, 100});
  Frame();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(roots.events->RaycastTop({100, 100}), nullptr);
}

TEST_F(EventTest, ObjectDestroyedByItsOwnClickIsSafe) {
  GameObject* go = Panel("Btn", {0, 0, 200, 200});
  // Destroy does not have to act inside the call, unlike DestroyImmediate above, so a frame is run
  // before checking that the button is gone.
  go->AddComponent<Button>()->onClick.AddListener(std::function<void()>([&] { world().Destroy(go); }));
  Tap({100, 100});
  Frame();
  EXPECT_EQ(roots.events->RaycastTop({100, 100}), nullptr);
}
