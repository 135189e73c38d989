#pragma once
// One clothing suit.
// Content table "Confs/suit", keyed by ID.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class SuitVo {
 public:
  int ID = 0;  // "ID": suit id
  std::string name;  // "name": display name
  std::vector<int> clothesID;  // "clothesID": the clothes ids of the suit
  int followSec = 0;  // "followSec": interval in seconds at which a posted photo gains likes and collections for each of its pieces of this suit (feed)
  std::vector<int> followNum;  // "followNum": one number, or two numbers giving the range from which a posted photo draws a value for each worn piece (feed)
  std::string IconRes;  // "IconRes": suit icon, the sprite "Texture/IconUI/SuitIcon/" followed by this name
  std::string des;  // "des": not used
  std::string getdes;  // "getdes": how-to-get text (suit pictorial)
  int getType = 0;  // "getType": where the suit pictorial's get button leads
  int reward_gem = 0;  // "reward_gem": diamonds granted when the suit is completed
  int BaodiNum = 0;  // "BaodiNum": failed or duplicate summons after which a missing piece of the suit is guaranteed

  static TableFields<SuitVo> Fields();
};

inline TableFields<SuitVo> SuitVo::Fields() {
  static constexpr TableField<SuitVo> kFields[] = {
      {"ID", &SuitVo::ID},
      {"name", &SuitVo::name},
      {"clothesID", &SuitVo::clothesID},
      {"followSec", &SuitVo::followSec},
      {"followNum", &SuitVo::followNum},
      {"IconRes", &SuitVo::IconRes},
      {"des", &SuitVo::des},
      {"getdes", &SuitVo::getdes},
      {"getType", &SuitVo::getType},
      {"reward_gem", &SuitVo::reward_gem},
      {"BaodiNum", &SuitVo::BaodiNum},
  };
  return kFields;
}
