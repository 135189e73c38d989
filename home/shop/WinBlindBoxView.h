#pragma once
// The blind-box pop-up, opened by name from the HUD and the pictorial book.
// For now its panel with the close control; the draws come with the blind
// box.
#include "app/ui/BaseAlert.h"

class WinBlindBoxView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "WinBlindBoxView";
};
