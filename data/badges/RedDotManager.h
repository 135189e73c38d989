#pragma once
// The registry of badge widgets. NotifyAll refreshes every widget registered
// under a badge type; a type without widgets changes nothing.
#include "data/badges/RedDotType.h"

class RedDotManager {
 public:
  static RedDotManager& Instance();
  void NotifyAll(RedDotType type);
};
