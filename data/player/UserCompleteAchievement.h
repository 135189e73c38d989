#pragma once
// Progress of one achievement: id, progress, rewards claimed, whether a
// reward can be claimed, kind (1 tiered, 3 collect a quality, other single),
// final target and current tier target.

struct UserCompleteAchievement {
  int id = 0;
  int completeCount = 0;
  int GetCount = 0;
  bool isOver = false;
  int type = 0;
  int max = 0;
  int min = 0;
};
