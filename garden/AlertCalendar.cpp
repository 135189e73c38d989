/*
 * Fills a pop-up once, when it opens, from the season and day that SeasonTimeData holds. One
 * season icon, the season's name and one day marker are set, and nothing is refreshed afterwards.
 */
#include "garden/AlertCalendar.h"

#include "app/ui/ScreenParts.h"
#include "data/clocks/SeasonTimeData.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

using ScreenParts::SetActive;

std::string AlertCalendar::SeasonName(EnemuType::Season season) {
  switch (season) {
    case EnemuType::Season::Spring: return "春季  SPRING";
    case EnemuType::Season::Summer: return "夏季  SUMMER";
    case EnemuType::Season::Autumn: return "秋天  AUTUMN";
    case EnemuType::Season::Winter: return "冬季  WINTER";
  }
  return "";
}

void AlertCalendar::WindowStart() {
  bw::GameObject* ui = gameObject();
  dayList = ui->Find("Bg/DayList");
  SpringIcon = ui->Find("Bg/SpringIcon");
  SummerIcon = ui->Find("Bg/SummerIcon");
  FallIcon = ui->Find("Bg/FallIcon");
  WinterIcon = ui->Find("Bg/WinterIcon");
  nameText = ScreenParts::Child<bw::Text>(ui, "Bg/NameText");
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  // Without calendar data the pop-up keeps what its template shows.
  if (!calendar) return;
  const EnemuType::Season season = calendar->GetSeason();
  // Only the matching icon is switched on and none is switched off, so the other three keep the
  // state the template gives them.
  switch (season) {
    case EnemuType::Season::Spring: SetActive(SpringIcon, true); break;
    case EnemuType::Season::Summer: SetActive(SummerIcon, true); break;
    case EnemuType::Season::Autumn: SetActive(FallIcon, true); break;
    case EnemuType::Season::Winter: SetActive(WinterIcon, true); break;
    default: bw::Log::Error("季节类型错误"); break;
  }
  if (nameText) nameText->SetText(SeasonName(season));
  const int day = calendar->GetDay();
  // Days count from 1 and children from 0: day 1 lights child 0, day 28 child 27. A day below 1 or
  // beyond the markers present lights nothing.
  if (dayList && day >= 1 && static_cast<size_t>(day) <= dayList->ChildCount()) dayList->Child(day - 1)->SetActive(true);
}
