#pragma once
// One of the four outfit cells of the pictorial book (cell i shows key
// i + 1): the outfit's icon and name with its delete and rename buttons, or
// "noText" while the key is free. A click asks "是否换上" and wears it; the
// delete button asks and deletes; the rename button opens
// "AlertChangeOutfitName".
#include <memory>
#include <string>

#include "data/player/OutfitData.h"
#include "engine/core/GameObject.h"

class PBOutfit : public bw::Component {
 public:
  int key = 0;
  Ref<OutfitData> outfitData;

  void init(int index);
  // The icon sprite of an outfit: the first piece that is neither a default
  // piece nor a bare limb, looked for in the dress, then the coat, then the
  // parts in order; a piece worn in a colour variant shows its first
  // variant's icon. "" when no piece qualifies, or the piece has no icon to
  // show.
  static std::string IconOf(const OutfitData& outfit);

 private:
  void OnClick();
  void OnDelete();
  void OnChangeName();
  bool wired_ = false;
};
