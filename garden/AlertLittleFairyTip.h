#pragma once
// The fairy's work report after the garden settled what it did while
// nobody watched: waterings, coins and experience. Closing it zeroes the
// counts, so a later report shows only its own work.
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
}

class AlertLittleFairyTip : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertLittleFairyTip";
  bw::Text* text = nullptr;
  bw::GameObject* button = nullptr;
  bw::GameObject* BtnCloseBg = nullptr;

  void WindowStart() override;
  // The report's text for those counts.
  static std::string ReportText(int waterings, int coins, int exp);

 private:
  void CloseClick();
};
