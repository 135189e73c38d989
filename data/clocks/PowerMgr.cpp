#include "data/clocks/PowerMgr.h"

#include "app/core/MessageCenter.h"
#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PlayerDataUtil.h"

namespace {
constexpr const char* kTimer = "power";
constexpr int64_t kWindowMs = PowerMgr::seconds * 1000LL;
TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
}  // namespace

void PowerMgr::Awake() {
  MonoSingleton<PowerMgr>::Awake();
  MessageCenter::Instance().RigisterListener(MessageName::On_Application_Pause,
                                             MessageCenter::messageDelHandle(this, &PowerMgr::OnResume));
}

void PowerMgr::OnDestroy() {
  MessageCenter::Instance().RemoveListener(MessageName::On_Application_Pause,
                                           MessageCenter::messageDelHandle(this, &PowerMgr::OnResume));
  ClearPowerCountdown();
}

void PowerMgr::InitPowerMgr() {
  if (GetPlayerPower() < maxPower) CheckOnlineTime();
  RefreshBadge();
}

// Back from the background: the timer stood still meanwhile, so the time
// away is settled from the stamp as at start-up.
void PowerMgr::OnResume(const Message&) {
  if (GetPlayerPower() >= maxPower) return;
  ClearPowerCountdown();
  CheckOnlineTime();
  RefreshBadge();
}

int PowerMgr::GetPlayerPower() const { return PlayerDataUtil::power(); }
int64_t PowerMgr::GetPlayerRePowerTime() const { return PlayerDataUtil::recoverPowerTime(); }
void PowerMgr::SetPlayerRePowerTime(int64_t ms) { PlayerDataUtil::UpdateRecoverPower(ms); }

void PowerMgr::CheckOnlineTime() {
  const int64_t now = Utils::clockGetRealTimeHaoMiao();
  // A stamp in the future (the device clock was set back): the window
  // starts now rather than waiting for that time.
  if (GetPlayerRePowerTime() > now) SetPlayerRePowerTime(now);
  const int64_t s = (now - GetPlayerRePowerTime()) / 1000;
  if (s >= seconds) {
    const int64_t n = s / seconds;
    const int power = GetPlayerPower();
    if (power + n >= maxPower) {
      SetPlayerRePowerTime(0);
      SetPlayerPower(maxPower);
      return;
    }
    SetPlayerPower(power + static_cast<int>(n));
    SetPlayerRePowerTime(GetPlayerRePowerTime() + n * kWindowMs);
  }
  StartPowerCountdown();
}

void PowerMgr::StartPower() { StartPowerCountdown(); }

void PowerMgr::StartPowerCountdown() {
  if (Timers().IsRunning(kTimer)) return;
  const int64_t due = GetPlayerRePowerTime() + kWindowMs - Utils::clockGetRealTimeHaoMiao();
  // A window that has already ended expires at once, and the countdown
  // goes on from there: a zero delay would run the timer once and keep
  // none, ending the regeneration.
  if (due <= 0) return FirstExpiry();
  Timers().doOnce(kTimer, static_cast<int>(std::min<int64_t>(due, kWindowMs)), Handler(this, &PowerMgr::FirstExpiry));
}

void PowerMgr::FirstExpiry() {
  PowerCountdown();
  if (GetPlayerPower() < maxPower) Timers().doLoop(kTimer, static_cast<int>(kWindowMs), Handler(this, &PowerMgr::PowerCountdown));
}

void PowerMgr::ClearPowerCountdown() { Timers().clearTimer(kTimer); }

void PowerMgr::PowerCountdown() {
  const int p = GetPlayerPower();
  SetPlayerRePowerTime(Utils::clockGetRealTimeHaoMiao());
  if (p >= maxPower - 1) ClearPowerCountdown();
  SetPlayerPower(p + 1);
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_PLAYER_POWER);
  RefreshBadge();
}

void PowerMgr::SetPlayerPower(int num) {
  const int power = GetPlayerPower();
  const bool legal = num < power ? (num >= 0 && num <= maxPower && power >= 1)
                                 : (num >= 1 && num <= maxPower && power <= maxPower - 1 && num != power);
  if (legal) PlayerDataUtil::UpdatePower(num);
  RefreshBadge();
}

void PowerMgr::RefreshBadge() {
  RedDotDate::Instance().SetFurnishPowerDot();
  if (RedDotManager* m = RedDotManager::Instance()) m->NotifyAll(RedDotType::Furnish_Power);
}
