#include "data/badges/RedDotDate.h"

#include "data/player/PlayerDataUtil.h"
#include "engine/core/Singletons.h"

RedDotDate& RedDotDate::Instance() { return bw::PureSingleton<RedDotDate>::Instance(); }

void RedDotDate::SetAchievementDot() {
  bAchievementDot = false;
  auto list = PlayerDataUtil::userCompleteAchievement();
  if (!list) return;
  for (const auto& a : *list)
    if (a && a->isOver) {
      bAchievementDot = true;
      return;
    }
}

void RedDotDate::SetLittleFairyDot() { bLittleFairyDot = PlayerDataUtil::IsTodayShowLittleFairyRed(); }
