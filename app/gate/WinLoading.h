#pragma once
// The loading window that start-up opens: it decides which gate pop-up
// comes first, or lets a returning adult player with a name go on after one
// second.
#include "app/ui/BaseWin.h"

class WinLoading : public Kesto::UI::BaseWin {
 public:
  void WindowStart() override;
  // The first rule that applies: go on (a name and an adult), the minors'
  // notice (a name, not adult), identity check, minors' notice, agreement,
  // name input (comic seen) or the opening comic.
  void Decide();
  // Going on for a returning player: the services, then the scene.
  void LoadGame();
};
