// The player-state half of Utils: look-ups in what the player owns.
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"

bool Utils::isUserHave(std::string_view id) {
  auto owned = PlayerDataUtil::EquipList();
  if (!owned) return false;
  for (const auto& piece : *owned)
    if (piece && piece->id == id) return true;
  return false;
}
