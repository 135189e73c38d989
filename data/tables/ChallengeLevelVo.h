#pragma once
// One magazine level. A level's requirements are listed by kind: each entry of type says which pair of lists holds requirements of that kind.
// Content table "Confs/level", keyed by level.
#include <span>
#include <string>
#include <vector>

#include "app/core/EnemuType.h"
#include "data/tables/TableField.h"

class ChallengeLevelVo {
 public:
  int level = 0;  // "level": level number
  std::string show_PICid;  // "show_PICid": picture shown for the level, the sprite "Texture/IconUI/IslanderIcon/" followed by this name
  std::string word;  // "word": text of the level's request
  std::vector<int> type;  // "type": requirement kinds present: 1 quality, 2 suit, 3 style
  std::vector<EnemuType::ClotheQuality> Need_rank;  // "Need_rank": qualities required (kind 1)
  std::vector<int> Rank_num;  // "Rank_num": pieces needed of each quality, by position
  std::vector<int> Need_suit;  // "Need_suit": suits required (kind 2)
  std::vector<int> clothes_num;  // "clothes_num": pieces needed of each suit, by position
  std::vector<int> Need_style;  // "Need_style": styles required (kind 3)
  std::vector<int> style_num;  // "style_num": pieces needed of each style, by position
  int reward_follow = 0;  // "reward_follow": fans given for the level
  int reward_coin = 0;  // "reward_coin": coins given
  int reward_clothes = 0;  // "reward_clothes": clothes id given
  int storyID = 0;  // "storyID": story shown with the level; 0 none

  static TableFields<ChallengeLevelVo> Fields();
};

inline TableFields<ChallengeLevelVo> ChallengeLevelVo::Fields() {
  static constexpr TableField<ChallengeLevelVo> kFields[] = {
      {"level", &ChallengeLevelVo::level},
      {"show_PICid", &ChallengeLevelVo::show_PICid},
      {"word", &ChallengeLevelVo::word},
      {"type", &ChallengeLevelVo::type},
      {"Need_rank", &ChallengeLevelVo::Need_rank},
      {"Rank_num", &ChallengeLevelVo::Rank_num},
      {"Need_suit", &ChallengeLevelVo::Need_suit},
      {"clothes_num", &ChallengeLevelVo::clothes_num},
      {"Need_style", &ChallengeLevelVo::Need_style},
      {"style_num", &ChallengeLevelVo::style_num},
      {"reward_follow", &ChallengeLevelVo::reward_follow},
      {"reward_coin", &ChallengeLevelVo::reward_coin},
      {"reward_clothes", &ChallengeLevelVo::reward_clothes},
      {"storyID", &ChallengeLevelVo::storyID},
  };
  return kFields;
}
