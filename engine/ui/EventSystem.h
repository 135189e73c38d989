#pragma once
// Turns raw pointer input into UI events (touch semantics: a pointer exists
// only while pressed; the window front end and the script runner feed it).
//
// Order for one tap on an object: enter, down, (potential drag), up, click,
// exit. A drag: enter, down, initialize-potential-drag, begin-drag (once the
// pointer moved pixelDragThreshold canvas units), drag..., up, drop (on the
// object under the release), end-drag, exit. When a drag begins on another
// object than the one pressed, the pressed object gets its up at once and
// no click.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WidgetFields.h"

namespace bw {

class EventSystem : public Component {
 public:
  ~EventSystem() override;
  static EventSystem* current();

  // Raw input, canvas coordinates; handled in the next input phase of the
  // frame (or at once by Process()).
  void PointerDown(Vec2 p, int pointerId = 0);
  void PointerMove(Vec2 p, int pointerId = 0);
  void PointerUp(Vec2 p, int pointerId = 0);
  void Scroll(Vec2 p, Vec2 delta);
  void TextInput(std::string utf8);
  void Key(ITextInputHandler::Key key);
  // Handles every queued input now.
  void Process();
  bool HasQueuedInput() const { return !queue_.empty(); }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go);

  // Hit tests against the current state of the world.
  GameObject* RaycastTop(Vec2 p);
  std::vector<GameObject*> RaycastAll(Vec2 p);
  bool IsPointerOverGameObject(int pointerId = 0) const;
  bool IsPressed(int pointerId = 0) const;

  float pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float t) { dragThreshold_ = t; }

  // Read from templates; an event system is never copied.
  static auto Fields() { return FieldList(Field("dragThreshold", &EventSystem::dragThreshold_)); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class Kind { Down, Move, Up, Scroll, Text, Key };
  struct Input {
    Kind kind;
    Vec2 pos;
    int id = 0;
    Vec2 scroll;
    std::string text;
    ITextInputHandler::Key key = ITextInputHandler::Key::Enter;
  };
  struct Pointer {
    int id = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 position, pressPosition, delta;
    Weak<GameObject> enter, press, rawPress, drag, pressRaycast, lastPress;
    std::vector<Weak<GameObject>> hovered;
    double clickTime = -1;
    int clickCount = 0;
  };
  Pointer& GetPointer(int id);
  void Fill(Pointer& p, PointerEventData& e, GameObject* current);
  void HandleEnterExit(Pointer& p, GameObject* newEnter);
  void OnDown(const Input& in);
  void OnMove(const Input& in);
  void OnUp(const Input& in);
  void OnScrollInput(const Input& in);
  void Frame();
  double Now() const;

  std::deque<Input> queue_;
  std::vector<Pointer> pointers_;
  Weak<GameObject> selected_;
  float dragThreshold_ = 10;
  World::SystemId system_ = 0;
  UiTree tree_;
  bool processing_ = false;
};

}  // namespace bw
