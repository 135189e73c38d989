#pragma once
// Today in the garden's calendar: the season's icon and name and the
// day's marker (1 to 28).
#include <string>

#include "app/core/EnemuType.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
}

class AlertCalendar : public Kesto::UI::BaseAlert {
 public:
  bw::GameObject* dayList = nullptr;
  bw::GameObject* SpringIcon = nullptr;
  bw::GameObject* SummerIcon = nullptr;
  bw::GameObject* FallIcon = nullptr;
  bw::GameObject* WinterIcon = nullptr;
  bw::Text* nameText = nullptr;

  // "春季  SPRING" ... ; "" for a value that is no season.
  static std::string SeasonName(EnemuType::Season season);

  void WindowStart() override;
};
