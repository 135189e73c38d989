#pragma once
// On the garden's background: holds its own picture and the clouds and the
// trees in front of it ("Cloud", "FlowerUp"), found when it starts.
#include "engine/core/GameObject.h"

namespace bw {
class Image;
}

class FlowerBgMgrScript : public bw::Component {
 public:
  bw::Image* Bg = nullptr;
  bw::Image* FlowerUp = nullptr;
  bw::Image* Cloud = nullptr;

 protected:
  void Start() override;
};
