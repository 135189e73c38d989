#pragma once
// One owned clothes item: part, icon sprite name, clothes id.
#include <string>

#include "data/player/SaveTypes.h"

#include "data/tables/Equipe.h"

struct UserEquipVo {
  Equipe type = Equipe::hair;
  SavedText iconName;
  SavedText id;
};
