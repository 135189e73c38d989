/*
 * Tests whether a local time lies inside a dated window by turning dates into tuples, year first,
 * which compare by their first differing field.
 */
#include "app/core/ActivityMgr.h"

#include <tuple>

#include "app/core/Utils.h"

namespace {
// Compared field by field, milliseconds last: the window's ends have none.
auto Key(const ActivityDate& d) { return std::make_tuple(d.year, d.month, d.day, d.hour, d.minute, d.second, 0); }
auto Key(const bw::LocalTime& t) {
  return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}
}  // namespace

bool ActivityMgr::CheckActivityTime(const ActivityDate& startTime, const ActivityDate& endTime, const bw::LocalTime& now) {
  return Key(now) > Key(startTime) && Key(now) < Key(endTime);
}

bool ActivityMgr::CheckActivityTime(const ActivityDate& startTime, const ActivityDate& endTime) {
  return CheckActivityTime(startTime, endTime, bw::Clock::ToLocal(Utils::clockGetRealTimeHaoMiao()));
}
