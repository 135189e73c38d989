#pragma once
// The page of one clothing piece in the pictorial book (parameter: the
// clothes id): its icon, name, texts and brand picture, and the get button
// that leads to where it is obtained: the shop, the blind box, the magazine
// challenge or the islanders, each behind its level gate.
#include <memory>

#include "app/ui/BaseAlert.h"

class BrandVo;
class ClothesVo;

class AlertBrandPictorial : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertBrandPictorial";

  std::shared_ptr<ClothesVo> clothesVo;
  std::shared_ptr<BrandVo> brandVo;

  void WindowStart() override;
  void OnBtnGetClick();
};
