#pragma once
// The shop pop-up, opened by name from the HUD, the coin prompt and the
// pictorial book. For now its panel with the close control; the stores come
// with the shop.
#include "app/ui/BaseAlert.h"

class AlertShopView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertShopView";
};
