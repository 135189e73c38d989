#pragma once
// Helpers shared by the store's operation files (not for other callers).
#include <climits>
#include <cstdint>
#include <string>

#include "app/core/MessageCenter.h"
#include "data/badges/RedDotManager.h"
#include "data/badges/RedDotType.h"
#include "data/player/PlayerDataHooks.h"
#include "data/player/SaveTypes.h"

namespace player_ops {

// Refreshes the widgets of a badge type.
inline void NotifyBadge(RedDotType type) {
  if (RedDotManager* m = RedDotManager::Instance()) m->NotifyAll(type);
}

inline void Send(const char* name, std::any body = {}) { MessageCenter::Instance().SendMessage(name, std::move(body)); }

inline void Track(const std::string& event, const bw::PropList& properties) {
  if (const auto& hook = PlayerDataHooks::Current().track) hook(event, properties);
}

// a + b within the int range.
inline int AddClamped(int a, int64_t b) {
  const int64_t r = static_cast<int64_t>(a) + b;
  return r > INT_MAX ? INT_MAX : r < INT_MIN ? INT_MIN : static_cast<int>(r);
}

// The count under key (made at 0, with the dictionary, when missing) plus num.
template <class K>
void AddToCount(DicRef<K, int>& dic, const K& key, int64_t num) {
  if (!dic) dic = NewDic<K, int>();
  int& n = dic->GetOrAdd(key);
  n = AddClamped(n, num);
}

}  // namespace player_ops
