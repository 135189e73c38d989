#pragma once
// The islanders' address book, a pop-up opened by name from the pictorial
// book. For now its panel with the close control; the islanders come with
// the address book.
#include "app/ui/BaseAlert.h"

class WinIslanderView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "WinIslanderView";
};
