#pragma once
// The popularity level that follows the fan count.
class FollowMgr {
 public:
  static FollowMgr& Instance();

  // Raises the popularity level while the fan count has reached the current
  // level's threshold (below the last level), with its analytics event and
  // unlock pop-ups; sends "UpdateFollowName".
  void UpFollowLevel(int num);
};
