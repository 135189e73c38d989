#pragma once
// The entry component. It lives on a persistent object, advances every timer
// manager each frame and reports returns from the background.
#include "engine/core/GameObject.h"

class GameEnter : public bw::Component {
 public:
  // Whole seconds of real time since launch at the last pause.
  int startHTtime = 0;
  // Whole seconds the last stay in the background lasted.
  int gameHTtime = 0;

  // Adds NUM to the frame counter of every timer manager.
  static void Daojishi_HT(int NUM);

 protected:
  void Update() override;
  void OnApplicationPause(bool isPause) override;
};
