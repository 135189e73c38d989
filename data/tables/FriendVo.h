#pragma once
// One islander. A new player's islander records are copied from these rows: id, name, iconRes, QiconRes, QPicRes, the two visit lists, the three texts, unlock_level, storetype and the two goods lists.
// Content table "Confs/friend", keyed by member name = islander id; the islander order of the game is the table order.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class FriendVo {
 public:
  int id = 0;  // "id": islander id
  std::string name;  // "name": display name
  std::string QiconRes;  // "QiconRes": small icon
  std::string iconRes;  // "iconRes": head picture, the sprite "Texture/IconUI/IslanderIcon/" followed by this name
  std::string QPicRes;  // "QPicRes": figure picture, under "Texture/IconUI/IslanderIcon/" as well
  int age = 0;  // "age": age shown in the islander's profile
  std::string agewords;  // "agewords": text shown with the age
  std::string day_time;  // "day_time": comma list of the times of day at which the islander visits, numbered 1 Sunrise to 6 Night (the EnemuType.TimeType value plus one)
  std::string week_time;  // "week_time": comma list of the week days on which the islander visits, numbered 1 MON to 7 SUN (the EnemuType.Week value plus one)
  std::string word1;  // "word1": description shown on the islander's cell
  std::string word2;  // "word2": tip text shown on the islander's cell while the islander is visiting
  std::string word3;  // "word3": tip text of the islander's shop
  int unlock_level = 0;  // "unlock_level": magazine challenge level that unlocks the islander
  int storetype = 0;  // "storetype": kind of the islander's shop: 1 clothes, 3 building materials, 4 items
  std::string goodsID_gemcoiin;  // "goodsID_gemcoiin": comma list of the ids of goods sold for money
  std::string goodsID_video;  // "goodsID_video": comma list of the ids of goods given for a rewarded video

  static TableFields<FriendVo> Fields();
};

inline TableFields<FriendVo> FriendVo::Fields() {
  static constexpr TableField<FriendVo> kFields[] = {
      {"id", &FriendVo::id},
      {"name", &FriendVo::name},
      {"QiconRes", &FriendVo::QiconRes},
      {"iconRes", &FriendVo::iconRes},
      {"QPicRes", &FriendVo::QPicRes},
      {"age", &FriendVo::age},
      {"agewords", &FriendVo::agewords},
      {"day_time", &FriendVo::day_time},
      {"week_time", &FriendVo::week_time},
      {"word1", &FriendVo::word1},
      {"word2", &FriendVo::word2},
      {"word3", &FriendVo::word3},
      {"unlock_level", &FriendVo::unlock_level},
      {"storetype", &FriendVo::storetype},
      {"goodsID_gemcoiin", &FriendVo::goodsID_gemcoiin},
      {"goodsID_video", &FriendVo::goodsID_video},
  };
  return kFields;
}
