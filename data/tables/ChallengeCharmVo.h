#pragma once
// One charm-contest level; the contest looks its row up by the islander's favour.
// Content table "Confs/charmlevel", keyed by level.
#include <span>
#include <string>
#include <vector>

#include "app/core/EnemuType.h"
#include "data/tables/TableField.h"

class ChallengeCharmVo {
 public:
  int level = 0;  // "level": contest level (favour value)
  int level_num = 0;  // "level_num": wins needed to finish the level
  std::vector<int> clothesID;  // "clothesID": clothes ids from which five distinct pieces are drawn for the level
  int clothesNum = 0;  // "clothesNum": not used
  EnemuType::ClotheQuality Rank = EnemuType::ClotheQuality::Initial;  // "Rank": quality required
  int RankNum = 0;  // "RankNum": pieces needed of that quality
  std::vector<int> styleID;  // "styleID": styles of the style requirement
  int StyleNum = 0;  // "StyleNum": pieces needed of that style
  int rewardCoin = 0;  // "rewardCoin": coins per win
  int rewardFollow = 0;  // "rewardFollow": fans per win

  static TableFields<ChallengeCharmVo> Fields();
};

inline TableFields<ChallengeCharmVo> ChallengeCharmVo::Fields() {
  static constexpr TableField<ChallengeCharmVo> kFields[] = {
      {"level", &ChallengeCharmVo::level},
      {"level_num", &ChallengeCharmVo::level_num},
      {"clothesID", &ChallengeCharmVo::clothesID},
      {"clothesNum", &ChallengeCharmVo::clothesNum},
      {"Rank", &ChallengeCharmVo::Rank},
      {"RankNum", &ChallengeCharmVo::RankNum},
      {"styleID", &ChallengeCharmVo::styleID},
      {"StyleNum", &ChallengeCharmVo::StyleNum},
      {"rewardCoin", &ChallengeCharmVo::rewardCoin},
      {"rewardFollow", &ChallengeCharmVo::rewardFollow},
  };
  return kFields;
}
