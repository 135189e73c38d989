#pragma once
// The out-of-diamonds prompt: its parameter is the message; "sure" asks for
// a rewarded video and stays open, and when that video has paid out it adds
// 30 diamonds and closes (no reward pop-up); "cancel" answers "2".
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
class Button;
}  // namespace bw

class AlertShopYesOrNo : public Kesto::UI::BaseAlert {
 public:
  static constexpr int kVideoDiamonds = 30;

  bw::Text* tipText = nullptr;
  bw::Button* BtnSure = nullptr;
  bw::Button* BtnCancel = nullptr;
  std::string m_CheckStr;  // appended to the answer; never set

  void WindowStart() override;

 protected:
  void OnDestroy() override;

 private:
  void OnSure();
  void OnCancel();
  void OnVideoOver(const Message& msg);
};
