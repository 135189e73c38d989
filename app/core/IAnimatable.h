#pragma once
// Objects advanced by the frame loop.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  // One frame passed.
  virtual void AdvanceTime() = 0;
  // Adds num to the object's frame counter.
  virtual void SetCurrFrame(int num) = 0;
};
