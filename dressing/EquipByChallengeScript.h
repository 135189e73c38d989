#pragma once
// The dress-up challenges' wardrobe list: dresses the challenge character's
// private look (SpineChageByChallenge), never the saved one; no daily task,
// no "new" badges, a shorter scroll delay; a colour worn from the dye
// pop-up only refreshes its cell.
#include "dressing/EquipListBase.h"

class EquipByChallengeScript : public EquipListBase {
 protected:
  bool CountsDailyTask() const override { return false; }
  float ScrollDelay() const override { return 0.05f; }
  bool IsSavedLook() const override { return false; }
  Equipe WornPart(const std::string& id) const override;
};
