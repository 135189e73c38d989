#pragma once
// The minors' notice: its text is in the template, its button closes it.
// Nothing follows: the player stays on the loading window.
#include "app/ui/BaseAlert.h"

class AlertLoginTip : public Kesto::UI::BaseAlert {
 public:
  void WindowStart() override;
};
