#pragma once
// The photo studio's rig: frozen around taking a photo.
#include "dressing/CharacterRig.h"

class PlayerPhotoScript : public CharacterRig {
 public:
  void PauseSpineAnim() {
    if (auto* s = state()) s->timeScale = 0.0f;
  }
  void ContinueSpineAnim() {
    if (auto* s = state()) s->timeScale = 1.0f;
  }
};
