#pragma once
// The pictures of one growth state: the picture name, the skeleton slot it
// dresses and the slot's picture.
#include <string>

class ShowFlowerSpineInfo {
 public:
  std::string Pic;
  std::string Slot;
  std::string SlotPic;
};
