#pragma once
// The photo studio's dresser: dresses the saved look like the home one,
// without gestures or outfit resets; the keys T and Y freeze and resume
// the character.
#include "dressing/CharacterDresser.h"

class SpinePhotoChage : public CharacterDresser {
 protected:
  bool ListensToGestures() const override { return false; }
  void Update() override;
};
