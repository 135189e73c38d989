#pragma once
// The little fairy that works the plots: its saved hire state, started at
// start-up. The work clock itself comes with the garden.
#include <cstdint>

#include "app/core/MonoSingleton.h"

class ElfHangUpMgr : public MonoSingleton<ElfHangUpMgr> {
 public:
  // True while the hired fairy is at work (the HUD reads it).
  bool isStart = false;
  int startElfType = 0;
  int64_t elfStartTime = 0;
  int64_t elfSettlementTime = 0;

  // Copies the saved fairy state; a hired fairy's work clock restarts.
  void InitElfHangUpMgr();
  // Restarts the fairy's work clock for that fairy level after start-up,
  // settling the time since the last settlement; sends "ElfStart".
  void StartElfHangUpClockByOnline(int elfType);
};
