#pragma once
// The feature gates: one condition per feature of the unlock table, locked
// while the player's level is below the row's level. Gated widgets
// register a delegate that is told whether their feature is locked;
// NotifyAll tells every live one of a feature.
#include <map>
#include <memory>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "data/tables/UnlockType.h"
#include "engine/core/Delegate.h"

class UnlockVo;

class LevelUnlockManager : public MonoSingleton<LevelUnlockManager> {
 public:
  using Gate = bw::Delegate<bool>;  // called with "locked"

  // Start-up: one condition per feature; a feature without a row is logged
  // and stays locked.
  void Initilize();
  // Whether the feature is locked for the player's level now.
  bool Check(UnlockType type) const;
  void Register(UnlockType type, const Gate& gate);
  void UnRegister(UnlockType type, const Gate& gate);
  // Tells each live gate of the feature, in registration order.
  void NotifyAll(UnlockType type);

 private:
  std::map<UnlockType, std::shared_ptr<UnlockVo>> conditions_;
  std::map<UnlockType, std::vector<Gate>> gates_;
};
