#pragma once
// The registry of badge widgets and the badge conditions. A feature that
// changes what a badge depends on sets or recomputes the flag in RedDotDate
// and calls NotifyAll with the badge type; every live widget registered
// under that type then shows its dot when any of its own types' conditions
// holds. A type without widgets changes nothing. A manager component on
// "MgrObj": RedDotManager::Instance()->NotifyAll(type).
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "data/badges/RedDotBase.h"
#include "data/badges/RedDotType.h"

class RedDotItem;

class RedDotManager : public MonoSingleton<RedDotManager> {
 public:
  using Objs = std::vector<std::any>;

  std::map<RedDotType, std::unique_ptr<RedDotBase>> RedDotConditionDict;
  std::map<RedDotType, std::vector<bw::Weak<RedDotItem>>> RedDotObjDict;

  // One condition per type 1 to 26 (start-up; also done when the manager
  // is made).
  void Initilize();
  // Appends the widget under each type (a widget registered twice stands
  // twice); UnRegisterRedDot removes every entry of it.
  void RegisterRedDot(const std::vector<RedDotType>& types, RedDotItem* item);
  void RegisterRedDot(RedDotType type, RedDotItem* item);
  void UnRegisterRedDot(RedDotItem* item);
  // Any of the types' conditions, in list order; false for a type without one.
  bool Check(const std::vector<RedDotType>& types, const Objs& objs = {}) const;
  bool Check(RedDotType type, const Objs& objs = {}) const;
  // Each live widget of the type, in registration order, shows the result
  // of Check over its own types (not forced).
  void NotifyAll(RedDotType type, const Objs& objs = {});

 protected:
  void Awake() override;
};
