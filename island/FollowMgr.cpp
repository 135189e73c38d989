/*
 * Turns the stored fan count into a popularity level and into profile text. The level and the fans
 * live in the player data, so UpFollowLevel reads them afresh on each pass and the text methods
 * need no instance.
 */
#include "island/FollowMgr.h"

#include "app/core/MessageCenter.h"
#include "app/core/Utils.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"

// The fan count comes from the player data, not from the argument. With thresholds 100 for level 1
// and 300 for level 2, a player at level 1 with 250 fans rises to 2 and stops there.
void FollowMgr::UpFollowLevel(int /*num*/) {
  const int last = JsonDic::dicFollow.empty() ? 0 : JsonDic::dicFollow.At(JsonDic::dicFollow.size() - 1).first;
  for (;;) {
    const int level = PlayerDataUtil::PopularityLevel();
    auto row = JsonDic::dicFollow.Get(level);
    if (!row) {
      bw::Log::Error("The follow table has no row for popularity level ", level, ".");
      break;
    }
    if (PlayerDataUtil::FansNum() < row->followNum || level >= last) break;
    const int next = level + 1;
    PlayerDataUtil::PopularityLevel(next);
    TAMgr::Instance().Track("follow_level", {{"follow_level", int64_t{next}}});
    // Level 4 is tested first, so a level brings one unlock pop-up at most.
    auto unlock21 = JsonDic::dicUnlock.Get(21);
    if (next == 4) {
      Core::Managers::UIMgr::g_Ins().ShowAlert("AlertUnlock", "4");
    } else if (unlock21 && next == unlock21->level) {
      Core::Managers::UIMgr::g_Ins().ShowAlert("AlertUnlock", "21");
    }
    MessageCenter::Instance().SendMessage(MessageName::UPDATE_FOLLOW_NAME);
  }
  // Sent even when no level was gained.
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_FOLLOW_NAME);
}

std::string FollowMgr::GetZhingMingDuRTXT() {
  std::string line = "粉丝：";
  auto row = JsonDic::dicFollow.Get(PlayerDataUtil::PopularityLevel());
  if (!row) return line;
  return line + "<color=#9172b4>" + row->name + "</color>(还需要" +
         Utils::Format(static_cast<float>(row->followNum - PlayerDataUtil::FansNum()));
}

std::string FollowMgr::GetDingYueTxt() { return Utils::Format(static_cast<float>(PlayerDataUtil::FansNum())); }
