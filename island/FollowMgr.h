#pragma once
// The popularity level that follows the fan count. A manager component on
// "MgrObj": FollowMgr::Instance()->UpFollowLevel(n).
#include <string>

#include "app/core/MonoSingleton.h"

class FollowMgr : public MonoSingleton<FollowMgr> {
 public:

  // Raises the popularity level while the fan count has reached the current
  // level's threshold (below the last level), with its analytics event and
  // unlock pop-ups; sends "UpdateFollowName".
  void UpFollowLevel(int num);

  // The profile's popularity line: the current level's name and the fans
  // still needed for the next (only "粉丝：" without a row for the level).
  static std::string GetZhingMingDuRTXT();
  // The fan count as text.
  static std::string GetDingYueTxt();
};
