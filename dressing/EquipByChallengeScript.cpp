/*
 * Looks a piece up among the challenge character's own slots, where the first match decides.
 */
#include "dressing/EquipByChallengeScript.h"

#include "dressing/CharacterDresser.h"

Equipe EquipByChallengeScript::WornPart(const std::string& id) const {
  if (!spineChange) return Equipe::NONE;
  for (const SlotVo& s : spineChange->WornSlots())
    if (s.equipID == id) return s.type;
  return Equipe::NONE;
}
