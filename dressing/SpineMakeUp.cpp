/*
 * Shows a selected piece after storing the part's slot names in slot, which the next call needs
 * already filled.
 */
#include "dressing/SpineMakeUp.h"

#include "app/core/Utils.h"

void SpineMakeUp::UpdateSelectSlot(const std::vector<std::string>& S, const std::vector<std::string>& P,
                                   const std::string& type, const std::string& id) {
  slot = Utils::GetEquipSlotName(type);
  ShowSelectSlot(Utils::StringExceptUnion(S, slot), S, P, type, id);
}
