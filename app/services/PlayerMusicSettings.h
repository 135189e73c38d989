#pragma once
// The music and sound flags as the player saved them.
#include "app/services/MusicSettings.h"

class PlayerMusicSettings : public MusicSettings {
 public:
  bool isMusic() const override;
  bool isSound() const override;
};
