#pragma once
// One achievement.
// Content table "Confs/achievement", keyed by member name = achievement id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class AchievementVo {
 public:
  int id = 0;  // "id": achievement id
  std::string name;  // "name": title
  std::string icon;  // "icon": not used
  std::string des;  // "des": description
  int type = 0;  // "type": 1 claimed in steps of num up to max; any other value one claim
  int num = 0;  // "num": size of one step
  int max = 0;  // "max": total to reach
  int defaultconins = 0;  // "defaultcoins": coins of the first claim
  int defaultgems = 0;  // "defaultgems": diamonds of the first claim
  int addcoins = 0;  // "addcoins": coins added for each further claim
  int addgems = 0;  // "addgems": diamonds added for each further claim
  std::string text;  // "text": progress text

  static TableFields<AchievementVo> Fields();
};

inline TableFields<AchievementVo> AchievementVo::Fields() {
  static constexpr TableField<AchievementVo> kFields[] = {
      {"id", &AchievementVo::id},
      {"name", &AchievementVo::name},
      {"icon", &AchievementVo::icon},
      {"des", &AchievementVo::des},
      {"type", &AchievementVo::type},
      {"num", &AchievementVo::num},
      {"max", &AchievementVo::max},
      {"defaultcoins", &AchievementVo::defaultconins},
      {"defaultgems", &AchievementVo::defaultgems},
      {"addcoins", &AchievementVo::addcoins},
      {"addgems", &AchievementVo::addgems},
      {"text", &AchievementVo::text},
  };
  return kFields;
}
