#pragma once
// The confirm pop-up: the question is its parameter; "sure" answers "1",
// "cancel" answers "2", the close cross answers nothing.
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
class Button;
}  // namespace bw

class AlertYesOrNo : public Kesto::UI::BaseAlert {
 public:
  bw::Text* tipText = nullptr;
  bw::Button* BtnSure = nullptr;
  bw::Button* BtnCancel = nullptr;
  std::string m_CheckStr;

  void WindowStart() override;

 private:
  void Answer(const std::string& ret);
};
