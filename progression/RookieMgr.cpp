/*
 * Keeps the player's rookie task records in step with the rookie task table. UserRookie creates
 * the records; CompleteRookieTask matches rows to them by id and stage and raises their counts. A
 * change is handed to PlayerDataUtil before the message goes out, so the update comes before its
 * announcement. GotoTask changes no record and acts on makeup tasks alone.
 */
#include "progression/RookieMgr.h"

#include "app/core/MessageCenter.h"
#include "app/ui/UIMgr.h"
#include "data/tables/RookieTaskVo.h"
#include "data/tables/UnlockType.h"
#include "data/tables/UnlockVo.h"
#include "engine/core/Log.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

void RookieMgr::UserRookie() {
  auto tasks = PlayerDataUtil::UserRookieTasks();
  // An empty list is treated like a missing one and filled.
  if (tasks && !tasks->empty()) return;
  auto list = NewList<Ref<UserRookieTask>>();
  for (const auto& [id, row] : JsonDic::dicRookieTask) {
    auto t = std::make_shared<UserRookieTask>();
    t->id = row->id;
    t->stage = row->stage;
    list->push_back(t);
  }
  PlayerDataUtil::UserRookieTasks(list);
}

void RookieMgr::CompleteRookieTask(ROOKIE_TASK_TYPE type, int value) {
  auto tasks = PlayerDataUtil::UserRookieTasks();
  if (!tasks || tasks->empty()) return;
  const int current = PlayerDataUtil::RookieLevel();
  bool moved = false;
  for (const auto& [id, row] : JsonDic::dicRookieTask) {
    if (!row || row->tasktype != static_cast<int>(type)) continue;
    // For MAGAZINE_CHALLENGE with value 7, a row with tasksave 1 and taskID 7 gets two steps, and
    // one with taskID 8 gets one. A row with another tasksave gets one step, and only while it is
    // the current task.
    int steps = (row->tasksave == 1 || row->id == current) ? 1 : 0;
    if (type == ROOKIE_TASK_TYPE::MAGAZINE_CHALLENGE && row->tasksave == 1 && row->taskID == value) ++steps;
    if (steps == 0) continue;
    for (const auto& t : *tasks) {
      if (!t || t->id != row->id || t->stage != row->stage) continue;
      // The count stops at tasknum, and a rewarded record no longer moves: at 4 of 5, two steps
      // add just one.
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

int RookieMgr::GetId() const {
  const int id = PlayerDataUtil::RookieLevel();
  bw::Log::Debug("rookie task ", id);
  return id;
}

std::shared_ptr<RookieTaskVo> RookieMgr::GetRookieConfigByID(int id) { return JsonDic::dicRookieTask.Get(id); }

void RookieMgr::GotoTask(const RookieTaskVo& task) {
  if (task.tasktype != static_cast<int>(ROOKIE_TASK_TYPE::MAKEUP_EYE)) return;
  auto& ui = Core::Managers::UIMgr::g_Ins();
  auto gate = JsonDic::dicUnlock.Get(static_cast<int>(UnlockType::MakeUp));
  auto level = PlayerDataUtil::Level();
  // A missing row or level counts as not yet open; a level equal to the row's is enough.
  if (gate && level && level->level >= gate->level)
    ui.ShowAlert("WinMakeup");
  else
    ui.ShowTips("TipsTipView", "请先开启妆容");
}
