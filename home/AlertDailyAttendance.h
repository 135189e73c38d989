#pragma once
// The daily sign-in pop-up "AlertDailyAttendance": seven reward days, one
// cell per row of the sign-in table under "Image/rewardNode", each showing
// its amount; "Image/GetBtn" closes it. This is the pop-up the first-run
// tutorial hands over to when it ends; claiming the days comes with the
// sign-in itself.
#include "app/ui/BaseAlert.h"

class AlertDailyAttendance : public Kesto::UI::BaseAlert {
 public:
  void WindowStart() override;
};
