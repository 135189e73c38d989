#pragma once
// A brand's cell in the pictorial book: its picture, name, label and owned
// count. A click sends "PictorialBookBrandClothe" with the brand id, which
// the book answers by showing the brand's clothes.
#include <memory>

#include "engine/core/GameObject.h"

class BrandVo;

class PBBrandItem : public bw::Component {
 public:
  std::shared_ptr<BrandVo> brandVo;

  void init(const std::shared_ptr<BrandVo>& brand);
  // The owned pieces of a brand: those the player's suit index holds under
  // its id (brands share their ids with suits).
  static int OwnedCount(int brandId);

 private:
  void OnClick();
  bool wired_ = false;
};
