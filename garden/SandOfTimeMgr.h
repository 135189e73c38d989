#pragma once
// The sand of time: the machine's level and the free and video-bought
// seconds it holds.
#include "app/core/MonoSingleton.h"

class SandOfTimeMgr : public MonoSingleton<SandOfTimeMgr> {
 public:
  bool isShow = true;
  int level = 0;
  int freeTime = 0;
  int videoTime = 0;

  // Start-up: copies the saved machine, or stores a level-1 machine with
  // its full video time when none is saved and the table has level 1.
  void UserTimeMachine();
};
