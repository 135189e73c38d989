#pragma once
// A cell of the main and photo wardrobe lists: the cell of the challenge
// lists with a dye button (shown for pieces with colour variants) and the
// "new" badge of its piece.
#include "dressing/equipByChallengePrefab.h"

class RedDotItem;

class equipPrefabScript : public equipByChallengePrefab {
 public:
  bw::GameObject* byebtn = nullptr;
  RedDotItem* redDotItem = nullptr;

  void ImgeInfo(const std::string& iconName, const std::string& shownId, bool isColor) override;
  // The dye button (bound in the template).
  void byeBtnClick();

 protected:
  void FindChildren() override;
};
