#pragma once
// One quiz topic of an islander.
// Content table "Confs/npclongtalk", grouped by npcType.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class NpcLongTalkVo {
 public:
  int ID = 0;  // "ID": topic id
  int npcType = 0;  // "npcType": islander id
  std::string talkName;  // "talkName": topic title
  int talkUnlock = 0;  // "talkUnlock": favour the islander must have for the topic
  std::string talktext;  // "talktext": the question
  std::string answer1;  // "answer1": first answer
  std::string answer2;  // "answer2": second answer
  std::string answer3;  // "answer3": third answer
  int answerRight = 0;  // "answerRight": number (1 to 3) of the right answer
  int rewardId = 0;  // "rewardId": item given for the right answer
  int rewardNum = 0;  // "rewardNum": its count (diamonds of that count instead once the islander's cards 1 to 3 are owned, the game)

  static TableFields<NpcLongTalkVo> Fields();
};

inline TableFields<NpcLongTalkVo> NpcLongTalkVo::Fields() {
  static constexpr TableField<NpcLongTalkVo> kFields[] = {
      {"ID", &NpcLongTalkVo::ID},
      {"npcType", &NpcLongTalkVo::npcType},
      {"talkName", &NpcLongTalkVo::talkName},
      {"talkUnlock", &NpcLongTalkVo::talkUnlock},
      {"talktext", &NpcLongTalkVo::talktext},
      {"answer1", &NpcLongTalkVo::answer1},
      {"answer2", &NpcLongTalkVo::answer2},
      {"answer3", &NpcLongTalkVo::answer3},
      {"answerRight", &NpcLongTalkVo::answerRight},
      {"rewardId", &NpcLongTalkVo::rewardId},
      {"rewardNum", &NpcLongTalkVo::rewardNum},
  };
  return kFields;
}
