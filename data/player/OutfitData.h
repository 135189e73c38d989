#pragma once
// One saved outfit: number, name, its slots and the same slot records
// grouped by clothing part.
#include <string>

#include "data/player/SaveTypes.h"
#include "data/player/SlotVo.h"
#include "data/tables/Equipe.h"

struct OutfitData {
  int id = 0;
  SavedText name;
  ListRef<Ref<SlotVo>> slot;
  DicRef<Equipe, ListRef<Ref<SlotVo>>> dicEquipe;
};
