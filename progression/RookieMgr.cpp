#include "progression/RookieMgr.h"

#include "app/core/MessageCenter.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

void RookieMgr::CompleteRookieTask(ROOKIE_TASK_TYPE type, int value) {
  auto tasks = PlayerDataUtil::UserRookieTasks();
  if (!tasks || tasks->empty()) return;
  const int current = PlayerDataUtil::RookieLevel();
  bool moved = false;
  for (const auto& [id, row] : JsonDic::dicRookieTask) {
    if (!row || row->tasktype != static_cast<int>(type)) continue;
    int steps = (row->tasksave == 1 || row->id == current) ? 1 : 0;
    if (type == ROOKIE_TASK_TYPE::MAGAZINE_CHALLENGE && row->tasksave == 1 && row->taskID == value) ++steps;
    if (steps == 0) continue;
    for (const auto& t : *tasks) {
      if (!t || t->id != row->id || t->stage != row->stage) continue;
      while (steps-- > 0 && t->count < row->tasknum && !t->isReward) {
        ++t->count;
        moved = true;
      }
      break;
    }
  }
  if (!moved) return;
  PlayerDataUtil::UserRookieTasks(tasks);
  MessageCenter::Instance().SendMessage(MessageName::UPDATEROOKIE);
}
