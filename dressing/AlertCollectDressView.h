#pragma once
// The suit's progress: its name, icon and how many of its pieces are
// owned; when the last one came, the suit's diamonds and the collection
// achievements of four suits. The parameter is the suit id; a suit the
// table lacks leaves the pop-up as its template has it.
#include "app/ui/BaseAlert.h"

class AlertCollectDressView : public Kesto::UI::BaseAlert {
 public:
  void WindowStart() override;
};
