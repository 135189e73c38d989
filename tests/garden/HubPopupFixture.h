#pragma once
// The started game for the garden hub's pop-ups: the fairy's rows as 30, 30
// and 60 minutes, helpers to pay out a video and record the rookie reports
// (opening pop-ups, pressing and reading them come with GameWorld).
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/UIMgr.h"
#include "data/tables/JsonDic.h"
#include "garden/GardenTaskHooks.h"
#include "support/GameWorld.h"

class HubPopupFixture : public GameWorld {
 public:
  HubPopupFixture() {
    const int minutes[] = {30, 30, 60};
    for (int k = 1; k <= 3; ++k) JsonDic::dicLittlefairy.Get(k)->time = minutes[k - 1];
    GardenTaskHooks hooks;
    hooks.rookieTask = [this](GardenTaskHooks::Rookie k) { rookie.push_back(k); };
    GardenTaskHooks::Install(std::move(hooks));
  }
  static void PayVideo(AdKeys key) {
    MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{key, ""});
  }
  static AdKeys Asked() { return SDKMgr::Ins() ? SDKMgr::Ins()->showAdMenuKey : AdKeys::Null; }
  int64_t Now() { return clock().UnixMs(); }

  std::vector<GardenTaskHooks::Rookie> rookie;
};
