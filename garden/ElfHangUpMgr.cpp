/*
 * Runs one hire of the fairy from the saved StartTime and StartType, with the wall clock deciding
 * how much work is left. InitElfHangUpMgr loads the hire and starts the timer; the timer, a stop
 * or a late resume leads to EndWork, which keeps the end in SettlementTime and goes idle.
 * SettlementFlower then has the plots settle up to that time. The setters write the field and the
 * player state together, so a restart finds the same hire.
 */
#include "garden/ElfHangUpMgr.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"

namespace {
TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
int64_t Now() { return Utils::clockGetRealTimeHaoMiao(); }
}  // namespace

// A level without a row adds nothing. With 10 and 20 minutes for levels 1 and 2, level 2 gives 600
// + 1200 = 1800 s.
int64_t ElfHangUpMgr::WorkSeconds(int level) {
  int64_t seconds = 0;
  for (int k = 1; k <= level; ++k)
    if (const auto* row = JsonDic::dicLittlefairy.Find(k); row && *row) seconds += int64_t((*row)->time) * 60;
  return seconds;
}

int64_t ElfHangUpMgr::SecondsLeft() const { return WorkSeconds(StartType) - (Now() - StartTime) / 1000; }

void ElfHangUpMgr::InitElfHangUpMgr() {
  isStart = PlayerDataUtil::IsStartElf();
  StartType = PlayerDataUtil::StartElfType();
  StartTime = PlayerDataUtil::ElfStartTime();
  SettlementTime = PlayerDataUtil::ElfSettlementTime();
  // Keeps a second call from registering OnResume twice.
  if (!listening_) {
    MessageCenter::Instance().RigisterListener(MessageName::On_Application_Pause, {this, &ElfHangUpMgr::OnResume});
    listening_ = true;
  }
  if (isStart) StartElfHangUpClockByOnline(StartType);
}

void ElfHangUpMgr::OnDestroy() {
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::On_Application_Pause, {this, &ElfHangUpMgr::OnResume});
  Timers().clearTimer(kClockTimer);
}

void ElfHangUpMgr::StartElfHangUpClockByOnline(int level) {
  const int64_t left = WorkSeconds(level) - (Now() - StartTime) / 1000;
  if (left <= 0) {
    // The end is computed from StartTime before EndWork sets that field to 0.
    EndWork(StartTime + WorkSeconds(level) * 1000);
    return;
  }
  Timers().doOnce(kClockTimer, static_cast<int>(left * 1000), {this, &ElfHangUpMgr::SettlementElf});
}

void ElfHangUpMgr::StartElfHangUpClock() {
  if (StartTime == 0 || StartType == 0) {
    bw::Log::Error("小精灵没有开始工作，无法计时");
    return;
  }
  Timers().clearTimer(kClockTimer);
  const int64_t left = SecondsLeft();
  Timers().doOnce(kClockTimer, static_cast<int>(left * 1000), {this, &ElfHangUpMgr::SettlementElf});
}

// The message goes out last, so listeners of ELF_END find the fairy idle and the end already
// stored.
void ElfHangUpMgr::EndWork(int64_t at) {
  SetSettlementTime(at);
  SetIsStart(false, 0);
  SetStartTime(0);
  MessageCenter::Instance().SendMessage(MessageName::ELF_END);
}

void ElfHangUpMgr::SettlementElf() { EndWork(Now()); }

void ElfHangUpMgr::StopElf() {
  Timers().clearTimer(kClockTimer);
  EndWork(Now());
}

void ElfHangUpMgr::OnResume(const Message&) {
  if (!isStart) return;
  if (SecondsLeft() > 0) {
    StartElfHangUpClock();
    return;
  }
  // The hire ran out while the game was away: it ends where its time ended,
  // not now, so the plots are not credited with work after it. An open
  // garden settles that work at once (the plots hear this before their own
  // resume).
  Timers().clearTimer(kClockTimer);
  EndWork(StartTime + WorkSeconds(StartType) * 1000);
  if (Core::Managers::UIMgr::g_Ins().IsExistWin("WinGrowFlower")) SettlementFlower();
}

void ElfHangUpMgr::SettlementFlower() {
  if (isStart) {
    SetSettlementTime(Now());
  } else if (SettlementTime == 0) {
    SetSettlementTime(0);
    return;
  }
  // The plots read SettlementTime and add to wateringNum while they handle this message, so the
  // report check and the reset to 0 must follow it.
  MessageCenter::Instance().SendMessage(MessageName::ELF_SETTLEMENT);
  if (wateringNum != 0) Core::Managers::UIMgr::g_Ins().ShowAlert("AlertLittleFairyTip");
  SetSettlementTime(0);
}

void ElfHangUpMgr::SetIsStart(bool start, int level) {
  isStart = start;
  StartType = level;
  PlayerDataUtil::IsStartElf(start);
  PlayerDataUtil::StartElfType(level);
}

void ElfHangUpMgr::SetLevelUp() {
  if (StartType >= kMaxLevel) {
    bw::Log::Error("小精灵已是最高等级");
    return;
  }
  // The running end timer keeps its old delay until StartElfHangUpClock sets it anew from the
  // longer WorkSeconds.
  StartType += 1;
  PlayerDataUtil::StartElfType(StartType);
}

void ElfHangUpMgr::SetStartTime(int64_t ms) {
  StartTime = ms;
  PlayerDataUtil::ElfStartTime(ms);
}

void ElfHangUpMgr::SetSettlementTime(int64_t ms) {
  SettlementTime = ms;
  PlayerDataUtil::ElfSettlementTime(ms);
}
