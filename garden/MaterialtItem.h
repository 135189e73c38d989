#pragma once
// One material cell of the pot upgrade: the item's icon and name and
// "owned/needed", the owned count in lilac.
#include <string>

#include "engine/core/GameObject.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

class MaterialtItem : public bw::Component {
 public:
  bw::Image* Icon = nullptr;
  bw::Text* itemName = nullptr;
  bw::Text* countText = nullptr;

  void Init(const std::string& count, const std::string& itemId);
  static std::string CountLine(int owned, const std::string& needed);
  // How many of that item the player holds (0 when none).
  static int Owned(int itemId);
};
