#pragma once
// The first-run tutorial's steps, 1001 to 1016 of the saved step: what each
// step shows and how it is left. The overlay (AlertLoginGuid) acts on this
// table; the screens that move a step on call the overlay at their points.
#include <string_view>

class TutorialSteps {
 public:
  static constexpr int kFirst = 1001;
  static constexpr int kLast = 1016;

  // What a step points at.
  enum class Target {
    None,
    SowBtn,        // the garden's sow button
    SeedToPlot,    // from the first seed cell to the first plot, moving
    Bubble,        // the first plot's stage bubble
    Plot,          // the first plot
    CollectBtn,    // the plot detail's collect button
    SummonNewBtn,  // the summon screen's "later" button
    DressUpObj,    // the main window's wardrobe panel
  };

  struct Row {
    int step;
    bool text;        // the bubble shows the step's guide text
    bool taps;        // a tap on the overlay moves on
    Target lift;      // lifted above the dimmer (None: earlier lifts stay)
    Target hand;      // where the hand goes (None: hidden)
    bool dropAll;     // every lifted object drops back
  };

  // The row of a first-run step, or null for any other step.
  static const Row* Of(int step);
  static bool TapsAdvance(int step);
  // Whether the first-run tutorial runs at this step (1001 to 1015; at
  // 1016 it is over but for the last bubble).
  static bool Running(int step) { return step >= kFirst && step < kLast; }
};
