#pragma once
// The notice that a planted seed mutated into another flower (the
// parameter is the id of the seed that mutated).
#include "app/ui/BaseAlert.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

class AlertVariationView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertVariationView";

  bw::Text* desTxt = nullptr;
  bw::Text* name1Txt = nullptr;
  bw::Text* name2Txt = nullptr;
  bw::Image* icon1 = nullptr;
  bw::Image* icon2 = nullptr;

  void WindowStart() override;
  void CloseClick();
};
