#pragma once
// The page of one suit in the pictorial book (parameter: the suit id): its
// icon, name, texts, the seven part pictures showing which pieces are owned,
// and the get button that leads to where the suit is obtained: the
// seasonal activity for the Christmas suit, else the blind box (behind its
// level gate) or the shop.
#include <memory>
#include <vector>

#include "app/ui/BaseAlert.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

class SuitVo;

class AlertSuitPictorial : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertSuitPictorial";
  // The seasonal suit, obtained only during the Christmas activity.
  static constexpr int kChristmasSuit = 701;

  std::shared_ptr<SuitVo> suitVo;
  std::vector<bw::Image*> clotheImages;  // the seven part pictures
  std::vector<bw::Text*> clotheNames;    // and their names

  void WindowStart() override;
  void OnBtnGetClick();

  // The part picture (0 to 6) of a part, or -1 for a part without one; the
  // sprite names when owned and when missing.
  struct PartPicture {
    int index;
    const char* owned;
    const char* missing;
  };
  static PartPicture PictureOf(const std::string& partID);
};
