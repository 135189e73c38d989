#pragma once
// One level of the sand-of-time machine.
// Content table "Confs/timemachine", keyed by level.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class TimemachineVo {
 public:
  int level = 0;  // "level": machine level
  int dailyTime = 0;  // "Dailytime": not used
  int extretime = 0;  // "Extretime": minutes of video-bought time that the level holds at most and refills each day
  int addTime = 0;  // "Addtime": minutes that one rewarded video adds
  std::string needMaterial;  // "Needmaterial": not used
  std::string materialNum;  // "MaterialNum": not used
  int coins = 0;  // "Coin": coins to upgrade from this level
  std::string words;  // "Words": description of the level

  static TableFields<TimemachineVo> Fields();
};

inline TableFields<TimemachineVo> TimemachineVo::Fields() {
  static constexpr TableField<TimemachineVo> kFields[] = {
      {"level", &TimemachineVo::level},
      {"Dailytime", &TimemachineVo::dailyTime},
      {"Extretime", &TimemachineVo::extretime},
      {"Addtime", &TimemachineVo::addTime},
      {"Needmaterial", &TimemachineVo::needMaterial},
      {"MaterialNum", &TimemachineVo::materialNum},
      {"Coin", &TimemachineVo::coins},
      {"Words", &TimemachineVo::words},
  };
  return kFields;
}
