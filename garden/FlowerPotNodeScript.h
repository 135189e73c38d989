#pragma once
// One pot of the pot grid: the level badge of its pot; a tap opens the
// pot's upgrade panel ("ShowFlowerPotUpLayer" with its index).
#include "engine/core/GameObject.h"

namespace bw {
class Image;
}

class FlowerPotNodeScript : public bw::Component {
 public:
  bw::Image* level_img = nullptr;
  bw::GameObject* ItemBtn = nullptr;
  int _index = 0;  // pot index 1 to 8

  void Init(int index);
  void OnClick();

 private:
  bool wired_ = false;
};
