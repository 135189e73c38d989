#include "app/GameEnter.h"

#include "app/MessageCenter.h"
#include "app/TimerManager.h"
#include "engine/core/World.h"

void GameEnter::Daojishi_HT(int NUM) {
  for (IAnimatable* a : TimerManager::timerList) a->SetCurrFrame(NUM);
}

void GameEnter::Update() {
  // The manager exists from the first frame on, as the frame loop's one timer list.
  PureSingleton<TimerManager>::instance();
  // Index walk: a handler may make or drop a manager.
  for (size_t i = 0; i < TimerManager::timerList.size(); ++i) TimerManager::timerList[i]->AdvanceTime();
}

void GameEnter::OnApplicationPause(bool isPause) {
  int now = static_cast<int>(world().clock().RealtimeSinceStartup());
  if (isPause) {
    startHTtime = now;
    return;
  }
  gameHTtime = now - startHTtime;
  Daojishi_HT(gameHTtime);
  MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, gameHTtime);
}
