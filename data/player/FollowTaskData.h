#pragma once
// One follow task: row id of the follow-task table, its text, its heat and
// whether its reward waits to be collected.
#include <string>

#include "data/player/SaveTypes.h"

#include "data/player/FollowTaskType.h"

struct FollowTaskData {
  int id = 0;
  SavedText word;
  FollowTaskType taskType = FollowTaskType::NONE;
  bool isFinish = false;
};
