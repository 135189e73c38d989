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

  OutfitData() = default;
  // A new outfit: dicEquipe holds the very records of slot, grouped by part
  // in the order of slot.
  OutfitData(int id_, std::string name_, ListRef<Ref<SlotVo>> slot_)
      : id(id_), name(std::move(name_)), slot(std::move(slot_)), dicEquipe(NewDic<Equipe, ListRef<Ref<SlotVo>>>()) {
    if (!slot) slot = NewList<Ref<SlotVo>>();
    for (const auto& s : *slot) {
      if (!s) continue;
      auto& group = dicEquipe->GetOrAdd(s->type);
      if (!group) group = NewList<Ref<SlotVo>>();
      group->push_back(s);
    }
  }
};
