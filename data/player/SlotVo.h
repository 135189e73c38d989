#pragma once
// One worn skeleton slot: slot name, picture shown in it, clothing part and
// clothes id.
#include <string>

#include "data/player/SaveTypes.h"

#include "data/tables/Equipe.h"

struct SlotVo {
  SavedText slotName;
  SavedText imgName;
  Equipe type = Equipe::hair;
  SavedText equipID;
};
