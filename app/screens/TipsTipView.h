#pragma once
// The toast: a short text that fades out 0.5 s after it was shown and
// closes when the fade ends. A new text while it is open shows at once; a
// fade already under way runs on and closes the toast with the new text.
#include "app/ui/BaseTips.h"

namespace bw {
class Text;
class CanvasGroup;
}  // namespace bw

class TipsTipView : public Kesto::UI::BaseTips {
 public:
  bw::Text* des_txt = nullptr;
  bw::CanvasGroup* group = nullptr;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;
  void ShowNewInfo(const std::string& pPar) override;
  // The fade; the toast closes when it ends.
  void HideWinAnimEnd() override;
};
