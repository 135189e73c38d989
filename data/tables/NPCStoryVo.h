#pragma once
// One paragraph of an islander's biography.
// Content table "Confs/npcStory", grouped by npctype.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class NPCStoryVo {
 public:
  int id = 0;  // "id": paragraph id
  int npctype = 0;  // "npctype": islander id
  int unlocklv = 0;  // "unlocklv": number of the islander's badges and cards the player must own to read it
  std::string words;  // "words": the paragraph

  static TableFields<NPCStoryVo> Fields();
};

inline TableFields<NPCStoryVo> NPCStoryVo::Fields() {
  static constexpr TableField<NPCStoryVo> kFields[] = {
      {"id", &NPCStoryVo::id},
      {"npctype", &NPCStoryVo::npctype},
      {"unlocklv", &NPCStoryVo::unlocklv},
      {"words", &NPCStoryVo::words},
  };
  return kFields;
}
