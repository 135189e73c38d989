#pragma once
// One worn skeleton slot: slot name, picture shown in it, clothing part and
// clothes id.
#include <string>

#include "data/tables/Equipe.h"

struct SlotVo {
  std::string slotName;
  std::string imgName;
  Equipe type = Equipe::hair;
  std::string equipID;
};
