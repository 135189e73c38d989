#include "garden/SandOfTimeMgr.h"

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

void SandOfTimeMgr::UserTimeMachine() {
  isShow = PlayerDataUtil::IsShowSandOfTime();
  if (Ref<TimeMachine> saved = PlayerDataUtil::TimeMachine()) {
    level = saved->level;
    freeTime = saved->freeTime;
    videoTime = saved->videoTime;
    return;
  }
  const auto* row = JsonDic::dicTimemachine.Find(1);
  if (!row || !*row) return;
  level = (*row)->level;
  freeTime = 0;
  videoTime = (*row)->extretime * 60;
  auto machine = std::make_shared<::TimeMachine>();
  machine->level = level;
  machine->freeTime = freeTime;
  machine->videoTime = videoTime;
  PlayerDataUtil::TimeMachine(machine);
}
