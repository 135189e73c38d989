// The badge flags that are read from the player state, defined beside it:
// the badges sit below the player store, which sets them.
#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataUtil.h"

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
