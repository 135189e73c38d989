#pragma once
// The magazine challenge levels, a pop-up opened by name from the pictorial
// book. For now its panel with the close control; the levels come with the
// magazine challenge.
#include "app/ui/BaseAlert.h"

class WinChallengeLevel : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "WinChallengeLevel";
};
