#pragma once
// One option of the dye pop-up: the base colour ("原色") or one colour
// variant, with its selection frame and, for a variant not owned yet, the
// not-owned note.
#include "engine/core/GameObject.h"

class clothescolorVo;
namespace bw {
class Text;
}

class ColorNode : public bw::Component {
 public:
  bw::GameObject* selectItem = nullptr;  // "selectIcon"
  bw::GameObject* unlockTxt = nullptr;   // "unlockTxt"
  bw::Text* colorText = nullptr;         // the label of "colorTxt"
  int index = 0;                         // 0 for the base colour
  int Id = -1;                           // colour-variant id, -1 for the base colour

  void Info(int index, bw::GameObject* item, const clothescolorVo* colorVo);
  void OtherColor(const clothescolorVo& colorVo);
  void ShowSelect(bool on);
};
