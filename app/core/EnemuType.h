#pragma once
// A holder of the calendar, quality and material enumerations.
#include <string_view>

class EnemuType {
 public:
  enum class TimeType : int { Sunrise = 0, Morning = 1, Noon = 2, Afternoon = 3, Sunset = 4, Night = 5 };
  enum class Week : int { MON = 0, TUE = 1, WED = 2, THU = 3, FRI = 4, SAT = 5, SUN = 6 };
  enum class Season : int { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };
  // The table letters C, B, A, S, SP, L read as 1 to 6; any other letter is Initial.
  enum class ClotheQuality : int { Initial = 0, C = 1, B = 2, A = 3, S = 4, SP = 5, L = 6 };
  enum class MaterialType : int { Hardwood = 0, Wood = 1, Corkwood = 2, Stone = 3, Goldmine = 4, Ironore = 5, Clay = 6 };

  static constexpr std::string_view kSeasonNames[4] = {"Spring", "Summer", "Autumn", "Winter"};
};
