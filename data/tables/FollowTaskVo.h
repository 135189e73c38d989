#pragma once
// One follow task of the feed; the daily offer of the feed draws from the id lists of types 1 and 2.
// Content table "Confs/followtask", keyed by id; also listed by type in dicFollowTaskByType.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class FollowTaskVo {
 public:
  int id = 0;  // "id": task id
  int type = 0;  // "type": task kind (1 or 2)
  std::string PicRes;  // "PicRes": not used
  std::vector<int> clothesID;  // "clothesID": not used
  std::string word1;  // "word1": first text of the task
  std::string word2;  // "word2": second text
  std::string word3;  // "word3": third text
  int rewardFanNum = 0;  // "rewardFanNum": fans the task gives
  int rewardcoinNum = 0;  // "rewardcoinNum": coins the task gives
  std::string baoPicRes;  // "baoPicRes": not used
  int baopercent = 0;  // "baopercent": not used
  float baotimes = 0;  // "baotimes": not used
  std::string feiPicRes;  // "feiPicRes": not used
  int feipercent = 0;  // "feipercent": not used
  float feitimes = 0;  // "feitimes": multiplier of both rewards when the task's outcome is 2 (rounded up after multiplying)
  std::string rePicRes;  // "rePicRes": not used
  int repercent = 0;  // "repercent": not used
  float retimes = 0;  // "retimes": multiplier of both rewards when the outcome is 1; any other outcome pays the plain rewards

  static TableFields<FollowTaskVo> Fields();
};

inline TableFields<FollowTaskVo> FollowTaskVo::Fields() {
  static constexpr TableField<FollowTaskVo> kFields[] = {
      {"id", &FollowTaskVo::id},
      {"type", &FollowTaskVo::type},
      {"PicRes", &FollowTaskVo::PicRes},
      {"clothesID", &FollowTaskVo::clothesID},
      {"word1", &FollowTaskVo::word1},
      {"word2", &FollowTaskVo::word2},
      {"word3", &FollowTaskVo::word3},
      {"rewardFanNum", &FollowTaskVo::rewardFanNum},
      {"rewardcoinNum", &FollowTaskVo::rewardcoinNum},
      {"baoPicRes", &FollowTaskVo::baoPicRes},
      {"baopercent", &FollowTaskVo::baopercent},
      {"baotimes", &FollowTaskVo::baotimes},
      {"feiPicRes", &FollowTaskVo::feiPicRes},
      {"feipercent", &FollowTaskVo::feipercent},
      {"feitimes", &FollowTaskVo::feitimes},
      {"rePicRes", &FollowTaskVo::rePicRes},
      {"repercent", &FollowTaskVo::repercent},
      {"retimes", &FollowTaskVo::retimes},
  };
  return kFields;
}
