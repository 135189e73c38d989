/*
 * Forwards both flags to PlayerDataUtil at each call, keeping no copy.
 */
#include "app/services/PlayerMusicSettings.h"

#include "data/player/PlayerDataUtil.h"

bool PlayerMusicSettings::isMusic() const { return PlayerDataUtil::IsMusic(); }
bool PlayerMusicSettings::isSound() const { return PlayerDataUtil::IsSound(); }
