#pragma once
// A named sprite, for lists set up on templates.
#include <memory>
#include <string>

#include "engine/res/Sprite.h"

class SpriteItem {
 public:
  std::string iconName;
  std::shared_ptr<bw::Sprite> sprite;
};
