#pragma once
// One owned clothes item: part, icon sprite name, clothes id.
#include <string>

#include "data/tables/Equipe.h"

struct UserEquipVo {
  Equipe type = Equipe::hair;
  std::string iconName;
  std::string id;
};
