/*
 * Keeps callbacks in registration order and runs each list from a snapshot, so one removed mid-run
 * is still called.
 */
#include "app/scene/EnterFrameMgr.h"

#include "engine/core/Singletons.h"

namespace Core::Managers {

EnterFrameMgr& EnterFrameMgr::g_Ins() { return bw::PureSingleton<EnterFrameMgr>::Instance(); }

void EnterFrameMgr::Remove(std::vector<Callback>& list, const Callback& cb) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == cb) {
      // Erasing invalidates the iterator; a callback registered twice keeps its later entry.
      list.erase(it);
      return;
    }
}

void EnterFrameMgr::Call(const std::vector<Callback>& list) {
  if (list.empty()) return;
  // A callback may change the list: call a copy.
  std::vector<Callback> copy = list;
  for (const Callback& cb : copy) cb();
}

}  // namespace Core::Managers
