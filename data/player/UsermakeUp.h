#pragma once
// One unlocked makeup item: its ItemType name ("FACE", "EYE" or "EYECOLOR")
// and item id.
#include <string>

struct UsermakeUp {
  std::string type;
  int id = 0;
};
