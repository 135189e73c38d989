#pragma once
// The level-up pop-up: the level reached and its diamond reward, paid once
// when the pop-up of that level-up opens. Its close goes on with the
// level-up chain (PlayerDataUtil).
#include "app/ui/BaseAlert.h"

class AlertLevelUp : public Kesto::UI::BaseAlert {
 public:
  void WindowStart() override;

 protected:
  void OnDestroy() override;
};
