#pragma once
// The player's profile pop-up, opened from the HUD's level widget: the
// character name, the level with its experience bar, the popularity line,
// the fan count, the sound and music switches (the game's only settings,
// saved at once) and the way to the redeem-code pop-up. It takes no
// parameter and answers nothing; its texts are set once when it opens.
#include "app/ui/BaseAlert.h"
#include "engine/core/Object.h"

namespace bw {
class Text;
class Slider;
class Toggle;
class Button;
}  // namespace bw

class AlertLevelView : public Kesto::UI::BaseAlert {
 public:
  bw::Weak<bw::Text> title;
  bw::Weak<bw::Text> level_txt;
  bw::Weak<bw::Text> exp_txt;
  bw::Weak<bw::Slider> Slider;
  bw::Weak<bw::Text> zhimingduTxt;
  bw::Weak<bw::Text> dingyeTxt;
  bw::Weak<bw::Toggle> soundBtn;
  bw::Weak<bw::Toggle> musicBtn;
  bw::Weak<bw::Button> commentBtn;
  bw::Weak<bw::Button> exchangeBtn;

  void WindowStart() override;

  void SoundClick(bool isOn);
  void MusicClick(bool isOn);
  void CommentClick();
  void ExchangeClick();

 protected:
  // Lets no waiting exclusive pop-up open: the profile leaves the queue as
  // it found it.
  void OnDestroy() override {}
};
