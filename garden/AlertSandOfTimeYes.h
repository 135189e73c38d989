#pragma once
// The sand of time's small dialog. Its parameter is a mode, a comma and a
// number of seconds. "InsufficientTime" offers a video that adds the
// level's minutes to the empty budget (the result "InsufficientTime", then
// "sandOverUpdateTime" once the video paid); any other mode asks to confirm
// a speed-up of that many seconds ("1" yes, "2" no) and can turn the
// question off for the rest of the day.
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
}

class AlertSandOfTimeYes : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertSandOfTimeYes";
  static constexpr const char* kInsufficient = "InsufficientTime";

  bw::Text* title_txt = nullptr;
  bw::Text* Text_1 = nullptr;
  bw::Text* Text_2 = nullptr;
  bw::GameObject* Btn_Sure = nullptr;
  bw::GameObject* Btn_Cancel = nullptr;
  bw::GameObject* Btn_addTime = nullptr;
  bw::GameObject* noShow = nullptr;
  std::string mode;
  int seconds = 0;

  void WindowStart() override;
  // The remaining-budget line: mm:ss of what is left, or a red 00:00 when
  // nothing is.
  static std::string RemainingLine(int left);

 protected:
  void OnDestroy() override;

 private:
  void SureClick();
  void CancelClick();
  void AddTimeClick();
  void NoShowClick();
  void OnVideoOver(const Message& m);
  bool listening_ = false;
};
