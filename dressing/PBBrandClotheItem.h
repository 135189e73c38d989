#pragma once
// One piece of a brand in the pictorial book: icon, name and the owned
// mark. A click opens its page "AlertBrandPictorial", owned or not.
#include <memory>

#include "engine/core/GameObject.h"

class ClothesVo;

class PBBrandClotheItem : public bw::Component {
 public:
  std::shared_ptr<ClothesVo> clothesVo;

  void init(const std::shared_ptr<ClothesVo>& clothes);

 private:
  void OnClick();
  bool wired_ = false;
};
