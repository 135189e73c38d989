/*
 * Declares two draggable widgets that hold a number, show it by moving anchored rectangles and
 * report changes through onValueChanged. SetValue and SetValueWithoutNotify share one private Set
 * and differ only in whether the event is raised. Fields exposes the private members directly,
 * past the setters, so FieldsChanged sends the stored value through Set to bring it within its
 * limits. The rectangles are weak references that can turn null, so they are fetched again at each
 * use.
 */
#pragma once
// Value widgets: a slider (value between min and max, a fill and a handle)
// and a scrollbar (value 0..1 with a handle of a given size).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTree.h"

namespace bw {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
// Listed in enumerator order. Scrollbar::Direction uses this table too, so both enums and the
// names have to change together.
inline constexpr const char* kSlideDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};

class Slider : public WithFields<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler, public ILayoutController {
 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a limit can change the value and raise the event: lowering the maximum from 10 to 5
  // turns a value of 8 into 5.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  SlideDirection direction() const { return dir_; }
  void SetDirection(SlideDirection d) { dir_ = d; }

  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* r) { fill_ = r; UpdateVisuals(); }
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r) { handle_ = r; UpdateVisuals(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // Switches the drag threshold off for this pointer, so that small movements can already move the
  // handle.
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  // Cheap to repeat, as anchors that already match are not written again.
  void DoLayout() override { UpdateVisuals(); }

  static auto Fields() {
    return FieldList(Selectable::Fields(), Field("direction", &Slider::dir_, EnumNames<SlideDirection>{kSlideDirectionNames}),
                     Field("minValue", &Slider::min_), Field("maxValue", &Slider::max_),
                     Field("wholeNumbers", &Slider::whole_), Field("fillRect", &Slider::fill_),
                     Field("handleRect", &Slider::handle_), Field("value", &Slider::value_),
                     Field("onValueChanged", &Slider::onValueChanged));
  }
  // Limits and rounds the stored value and places the visuals, without raising the event.
  void FieldsChanged() { Set(value_, false); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  // Ends in SetValue, so pointer input raises onValueChanged when the value really changes.
  void SetFromPointer(Vec2 p);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SlideDirection dir_ = SlideDirection::LeftToRight;
  Weak<RectTransform> fill_, handle_;
};

class Scrollbar : public WithFields<Scrollbar, Selectable>, public IDragHandler, public IBeginDragHandler, public ILayoutController {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n) { steps_ = n; }
  Direction direction() const { return dir_; }
  void SetDirection(Direction d) { dir_ = d; }
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r) { handle_ = r; UpdateVisuals(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void DoLayout() override { UpdateVisuals(); }

  static auto Fields() {
    return FieldList(Selectable::Fields(), Field("direction", &Scrollbar::dir_, EnumNames<Direction>{kSlideDirectionNames}),
                     Field("handleRect", &Scrollbar::handle_), Field("size", &Scrollbar::size_),
                     Field("numberOfSteps", &Scrollbar::steps_), Field("value", &Scrollbar::value_),
                     Field("onValueChanged", &Scrollbar::onValueChanged));
  }
  // The size is clamped first so that the final placing in Set works from a valid one. No event is
  // raised.
  void FieldsChanged() {
    SetSize(size_);
    Set(value_, false);
  }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  // May return a value outside 0..1 near the ends of the track; SetValue brings it back in.
  float ValueAt(Vec2 p) const;

  // The size is the fraction of the track the handle covers; 0.2 leaves 0.8 for it to travel.
  float value_ = 0, size_ = 0.2f;
  // 0 or 1 leaves the value continuous. A larger count gives that many evenly spaced values, ends
  // included: 3 allows 0, 0.5 and 1.
  int steps_ = 0;
  Direction dir_ = Direction::LeftToRight;
  Weak<RectTransform> handle_;
  float grabOffset_ = 0;
};

}  // namespace bw
