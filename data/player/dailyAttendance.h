#pragma once
// One day of the seven-day sign-in cycle: row id of the sign-in table,
// amount, reward kind, goods id drawn from the row ("" when it has none) and
// whether it was claimed.
#include <string>

#include "data/player/SaveTypes.h"

struct dailyAttendance {
  int id = 0;
  int num = 0;
  int rewardType = 0;
  SavedText goodsID;
  bool isReward = false;
};
