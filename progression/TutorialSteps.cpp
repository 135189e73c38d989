/*
 * Holds one constant row per first-run step and finds it by its distance from the first step. Of
 * returns a pointer into this static table, so callers neither own nor free it, and TapsAdvance
 * reads its flag through Of.
 */
#include "progression/TutorialSteps.h"

namespace {
using T = TutorialSteps::Target;
// Rows must stay in step order without gaps: Of indexes by position and never compares the step
// field, so 1004 reads index 3.
constexpr TutorialSteps::Row kRows[] = {
    {1001, true, true, T::None, T::None, false},
    {1002, true, true, T::None, T::None, false},
    {1003, false, false, T::SowBtn, T::SowBtn, false},
    {1004, false, false, T::SeedToPlot, T::SeedToPlot, true},
    {1005, false, false, T::Bubble, T::Bubble, true},
    {1006, false, false, T::None, T::None, false},
    {1007, false, false, T::Plot, T::Plot, true},
    {1008, true, false, T::None, T::None, true},
    {1009, false, false, T::None, T::CollectBtn, false},
    {1010, false, false, T::Bubble, T::None, true},
    {1011, true, false, T::None, T::None, false},
    {1012, false, false, T::None, T::SummonNewBtn, false},
    {1013, true, true, T::None, T::None, false},
    {1014, false, false, T::DressUpObj, T::None, true},
    {1015, false, false, T::None, T::None, false},
    {1016, true, true, T::None, T::None, false},
};
}  // namespace

const TutorialSteps::Row* TutorialSteps::Of(int step) {
  if (step < kFirst || step > kLast) return nullptr;
  return &kRows[step - kFirst];
}

// A step outside the table answers false.
bool TutorialSteps::TapsAdvance(int step) {
  const Row* row = Of(step);
  return row && row->taps;
}
