#pragma once
// One redeem code; the lists give its rewards by position.
// Content table "Confs/duihuan", keyed by ID.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class CodeVo {
 public:
  std::string ID;  // "ID": the code as the player types it
  std::string name;  // "name": not used
  std::string dec;  // "dec": not used
  std::vector<int> type;  // "type": reward kinds: 1 currency or item ("1" coins, "2" diamonds, "3" dye, else an item id), 2 seed, 3 a random piece of clothing of a quality
  std::vector<std::string> typeID;  // "typeID": the id of each reward (for kind 3 a quality letter)
  std::vector<int> num;  // "num": the count of each reward

  static TableFields<CodeVo> Fields();
};

inline TableFields<CodeVo> CodeVo::Fields() {
  static constexpr TableField<CodeVo> kFields[] = {
      {"ID", &CodeVo::ID},
      {"name", &CodeVo::name},
      {"dec", &CodeVo::dec},
      {"type", &CodeVo::type},
      {"typeID", &CodeVo::typeID},
      {"num", &CodeVo::num},
  };
  return kFields;
}
