/*
 * Holds the player's machine in plain fields and writes all three back through SaveData after a
 * change to the budget or level. UserTimeMachine has to load the fields before anything is spent
 * or added, or the next save would overwrite the stored machine with the defaults. Capacities come
 * from a row's extretime, multiplied by 60 into seconds.
 */
#include "garden/SandOfTimeMgr.h"

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "garden/GardenTaskHooks.h"

std::shared_ptr<TimemachineVo> SandOfTimeMgr::Row(int lv) {
  const auto* row = JsonDic::dicTimemachine.Find(lv);
  return row ? *row : nullptr;
}

void SandOfTimeMgr::UserTimeMachine() {
  isShow = PlayerDataUtil::IsShowSandOfTime();
  if (Ref<TimeMachine> saved = PlayerDataUtil::TimeMachine()) {
    level = saved->level;
    freeTime = saved->freeTime;
    videoTime = saved->videoTime;
    return;
  }
  auto first = Row(1);
  if (!first) return;
  level = first->level;
  freeTime = 0;
  videoTime = first->extretime * 60;
  SaveData();
}

void SandOfTimeMgr::SaveData() {
  auto machine = std::make_shared<TimeMachine>();
  machine->level = level;
  machine->freeTime = freeTime;
  machine->videoTime = videoTime;
  PlayerDataUtil::TimeMachine(machine);
}

void SandOfTimeMgr::AddVideoTime(int seconds) {
  videoTime += seconds;
  SaveData();
}

void SandOfTimeMgr::dailyUpdateTime() {
  if (auto row = Row(level)) videoTime = row->extretime * 60;
  freeTime = 0;
  // A player whose machine was never stored (the day change can come before
  // anything stored one) keeps the level in hand instead of reading a
  // record that is not there.
  if (Ref<TimeMachine> saved = PlayerDataUtil::TimeMachine()) level = saved->level;
  PlayerDataUtil::IsShowSandOfTime(true);
  isShow = true;
  SaveData();
}

// The next row is looked up before level moves, so without one both level and budget stay as they
// were. What was left of the old budget is replaced, not added to the new capacity.
void SandOfTimeMgr::UpLevel() {
  if (level == 1) GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::SAND_OF_TIME_LEVEL);
  auto next = Row(level + 1);
  if (!next) return;
  level = level + 1;
  videoTime = next->extretime * 60;
  SaveData();
}

bool SandOfTimeMgr::isTime(int) const { return freeTime + videoTime > 0; }

// With freeTime 10 and videoTime 50, t = 30 leaves 0 and 30 and answers 0; t = 80 empties both and
// answers 20.
int SandOfTimeMgr::consumeTime(int t) {
  if (freeTime + videoTime <= 0) return 0;
  if (t < freeTime) {
    freeTime -= t;
    SaveData();
    return 0;
  }
  const int rest = t - freeTime;
  freeTime = 0;
  int uncovered = 0;
  if (rest >= videoTime) {
    uncovered = rest - videoTime;
    videoTime = 0;
  } else {
    videoTime -= rest;
  }
  SaveData();
  return uncovered;
}

void SandOfTimeMgr::IsShow(bool show) {
  isShow = show;
  PlayerDataUtil::IsShowSandOfTime(show);
}
