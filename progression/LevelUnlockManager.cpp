/*
 * Caches the unlock rows by feature, compares the player's level with them and passes the result
 * to registered gates. Initilize fills the cache, Check reads it, and NotifyAll calls Check once
 * so that all gates in its copy get the same answer.
 */
#include "progression/LevelUnlockManager.h"

#include <algorithm>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"

void LevelUnlockManager::Initilize() {
  conditions_.clear();
  for (int id = 1; id <= kUnlockTypeLast; ++id) {
    auto row = JsonDic::dicUnlock.Get(id);
    if (!row) bw::Log::Error("The unlock table has no row ", id, "; that feature stays locked.");
    // A missing row is stored as null, so Check finds the entry and does not search the table
    // again.
    conditions_[static_cast<UnlockType>(id)] = row;
  }
}

bool LevelUnlockManager::Check(UnlockType type) const {
  auto it = conditions_.find(type);
  // Before Initilize has run, the table is read directly.
  auto row = it != conditions_.end() ? it->second : JsonDic::dicUnlock.Get(static_cast<int>(type));
  auto level = PlayerDataUtil::Level();
  // With a row level of 5, level 4 is locked and level 5 is open.
  return !row || !level || level->level < row->level;
}

void LevelUnlockManager::Register(UnlockType type, const Gate& gate) { gates_[type].push_back(gate); }

void LevelUnlockManager::UnRegister(UnlockType type, const Gate& gate) {
  auto it = gates_.find(type);
  if (it == gates_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), gate), list.end());
}

void LevelUnlockManager::NotifyAll(UnlockType type) {
  auto it = gates_.find(type);
  if (it == gates_.end()) return;
  const bool locked = Check(type);
  // A copy: a gate may register or leave while it is told.
  std::vector<Gate> gates = it->second;
  for (const Gate& g : gates) g(locked);
  // The live list is pruned, not the copy, which keeps gates registered during the calls.
  auto& list = gates_[type];
  list.erase(std::remove_if(list.begin(), list.end(), [](const Gate& g) { return !g.Alive(); }), list.end());
}
