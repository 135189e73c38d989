#pragma once
// Random-name parts; a random name joins a name1 and a name2 drawn from the whole table.
// Content table "Confs/name", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class NameVo {
 public:
  int id = 0;  // "id": row id
  std::string name1;  // "name1": first part
  std::string name2;  // "name2": second part

  static TableFields<NameVo> Fields();
};

inline TableFields<NameVo> NameVo::Fields() {
  static constexpr TableField<NameVo> kFields[] = {
      {"id", &NameVo::id},
      {"name1", &NameVo::name1},
      {"name2", &NameVo::name2},
  };
  return kFields;
}
