#pragma once
// The challenge screens' rig: restores the challenge dresser's private look.
#include "dressing/CharacterRig.h"
#include "dressing/SpineChageByChallenge.h"

class PlayerByChallengeScript : public CharacterRig {
 protected:
  std::vector<SlotVo> SlotsToRestore() const override {
    auto* d = dynamic_cast<SpineChageByChallenge*>(spineChange);
    return d ? d->WornSlots() : std::vector<SlotVo>{};
  }
};
