#pragma once
// The opening comic: numbered frames "anim_1", "anim_2", ... shown one
// after another, on a tap or after 3.5 s (frames 2 to 5: 4 s). At the last
// frame it waits for one more tap; "TiaoGuo" skips. Finishing stores the
// marker "OpenAnim" and goes on to the name input (or the game, for a
// player who already has a name).
#include "app/ui/BaseAlert.h"

class AlertOpenAnimView : public Kesto::UI::BaseAlert {
 public:
  int animNum = 1;
  bool isClose = false;
  bw::GameObject* anim = nullptr;
  bw::GameObject* hand = nullptr;

  void WindowStart() override;
  void clickBtn();
  void Skip();

 protected:
  void OnDestroy() override;

 private:
  void Finish();
  void ShowFrame(int n);
};
