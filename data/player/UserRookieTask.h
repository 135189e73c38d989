#pragma once
// Progress of one rookie task: task id, stage, progress, reward claimed.

struct UserRookieTask {
  int id = 0;
  int stage = 0;
  int count = 0;
  bool isReward = false;
};
