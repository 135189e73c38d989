#pragma once
// The registry of badge widgets. NotifyAll refreshes every widget registered
// under a badge type; a type without widgets changes nothing. A manager
// component on "MgrObj": RedDotManager::Instance()->NotifyAll(type).
#include "app/core/MonoSingleton.h"
#include "data/badges/RedDotType.h"

class RedDotManager : public MonoSingleton<RedDotManager> {
 public:
  void NotifyAll(RedDotType type);
};
