#pragma once
// The seasonal activity pop-up, opened by name from the HUD and from the
// Christmas suit's page. For now its panel with the close control; the
// activity comes with it.
#include "app/ui/BaseAlert.h"

class AlertActivityChrismas : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertActivityChrismas";
};
