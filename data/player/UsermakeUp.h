#pragma once
// One unlocked makeup item: its ItemType name ("FACE", "EYE" or "EYECOLOR")
// and item id.
#include <string>

#include "data/player/SaveTypes.h"

struct UsermakeUp {
  SavedText type;
  int id = 0;
};
