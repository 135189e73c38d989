#pragma once
// The makeup editor's dresser: dresses the saved look; a face or an eye
// item replaces the slots of its part only (no dress, coat, trousers, bag
// or shoes rules).
#include "dressing/CharacterDresser.h"

class SpineMakeUp : public CharacterDresser {
 public:
  void UpdateSelectSlot(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                        const std::string& type, const std::string& id) override;
};
