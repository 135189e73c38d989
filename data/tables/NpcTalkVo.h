#pragma once
// One line of a phone call with an islander. Within an islander's lines, talkGroup 0 holds the greetings, of which a call draws one, and the other groups are whole conversations numbered 1, 2, 3 … without gaps, of which a call draws one; only lines whose unlock is at most the islander's favour take part.
// Content table "Confs/NpcTalk", grouped by npcType.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class NpcTalkVo {
 public:
  int ID = 0;  // "ID": line id
  int npcType = 0;  // "npcType": islander id
  int talkType = 0;  // "talkType": not used
  int talkGroup = 0;  // "talkGroup": group: 0 greeting, 1 and up conversations
  int talkOrder = 0;  // "talkOrder": not used (lines are said in table order)
  std::string word;  // "word": the line
  int unlock = 0;  // "unlock": favour the islander must have for the line
  int emoji = 0;  // "emoji": not used

  static TableFields<NpcTalkVo> Fields();
};

inline TableFields<NpcTalkVo> NpcTalkVo::Fields() {
  static constexpr TableField<NpcTalkVo> kFields[] = {
      {"ID", &NpcTalkVo::ID},
      {"npcType", &NpcTalkVo::npcType},
      {"talkType", &NpcTalkVo::talkType},
      {"talkGroup", &NpcTalkVo::talkGroup},
      {"talkOrder", &NpcTalkVo::talkOrder},
      {"word", &NpcTalkVo::word},
      {"unlock", &NpcTalkVo::unlock},
      {"emoji", &NpcTalkVo::emoji},
  };
  return kFields;
}
