#pragma once
// The time machine's own screen: its level and description, the extra time
// as a bar, the coin level-up and the video that adds minutes (offered
// while the budget has room for them). Opened by the garden's sand button,
// and by the rookie chain with the parameter "rookie".
#include <optional>
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class Text;
class Scrollbar;
}  // namespace bw

class AlertSandOfTime : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertSandOfTime";

  bw::Text* level_txt = nullptr;
  bw::Scrollbar* Scrollbar = nullptr;
  bw::Text* Amount_txt = nullptr;
  bw::GameObject* Handle = nullptr;
  bw::Text* des_txt = nullptr;
  bw::GameObject* upBtn = nullptr;  // "viewLayer/Button"
  bw::Text* upBtnText = nullptr;
  bw::GameObject* addTimeBtn = nullptr;
  bw::GameObject* videoLayer = nullptr;
  bw::Text* levelTxt = nullptr;
  bw::Text* words_txt = nullptr;
  bw::GameObject* FireFliesYellowBig = nullptr;

  void WindowStart() override;
  // The level, description and level-up button; the bar and the add-time
  // button.
  void ShowLevel();
  void ShowBar();
  // Whether the budget has room for one more video's minutes.
  static bool CanAddTime(int videoTime, int extretimeMinutes, int addTimeMinutes);

  void UpLevelClick();
  void AddTimeClick();
  void VideoClick();
  void HideVideoLayer();

 protected:
  void OnDestroy() override;

 private:
  void OnVideoOver(const Message& m);
  void OnCoinsAnswer(const std::optional<std::string>& answer);
  void Particles(bool on);
  bool listening_ = false;
};
