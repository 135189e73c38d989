#pragma once
// Named one-shot and repeating timers in milliseconds of game time (or in
// frames). A timer is known by its name alone: a request under a running
// name is ignored, a delay of 0 or less calls the handler at once and keeps
// no timer, and a late repeating timer catches up, one call per period.
// Handlers bound to an engine object that has been destroyed are never
// called; their timer is dropped.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/IAnimatable.h"
#include "app/core/PureSingleton.h"
#include "engine/core/Delegate.h"

using Handler = bw::Delegate<>;
template <class T1> using Handler1 = bw::Delegate<T1>;
template <class T1, class T2> using Handler2 = bw::Delegate<T1, T2>;
template <class T1, class T2, class T3> using Handler3 = bw::Delegate<T1, T2, T3>;

class TimerManager : public IAnimatable {
 public:
  struct TimerHandler {
    int delay = 0;
    bool repeat = false;
    bool userFrame = false;
    std::string timerName;
    int64_t exeTime = 0;
    Handler method;
    std::vector<std::any> args;
    // Bookkeeping: running or pooled, reuse count, place in the list.
    bool running = false;
    uint64_t serial = 0;
    size_t slot = 0;
  };

  TimerManager();
  ~TimerManager() override;

  static std::vector<IAnimatable*> timerList;
  static void RemoveTimerMgr(TimerManager* timerMgr);

  void doOnce(const std::string& timerName, int delay, const Handler& method) { create(timerName, false, false, delay, method, {}); }
  void doLoop(const std::string& timerName, int delay, const Handler& method) { create(timerName, false, true, delay, method, {}); }
  void doFrameOnce(const std::string& timerName, int delay, const Handler& method) { create(timerName, true, false, delay, method, {}); }
  void doFrameLoop(const std::string& timerName, int delay, const Handler& method) { create(timerName, true, true, delay, method, {}); }

  // Typed forms: the handler receives the argument values given.
  template <class... T> void doOnce(const std::string& n, int d, const bw::Delegate<T...>& m, std::vector<std::any> args) { createTyped(n, false, false, d, m, std::move(args)); }
  template <class... T> void doLoop(const std::string& n, int d, const bw::Delegate<T...>& m, std::vector<std::any> args) { createTyped(n, false, true, d, m, std::move(args)); }
  template <class... T> void doFrameOnce(const std::string& n, int d, const bw::Delegate<T...>& m, std::vector<std::any> args) { createTyped(n, true, false, d, m, std::move(args)); }
  template <class... T> void doFrameLoop(const std::string& n, int d, const bw::Delegate<T...>& m, std::vector<std::any> args) { createTyped(n, true, true, d, m, std::move(args)); }

  void clearTimer(const std::string& timerName);
  void clearAllTimer();

  // Now in game milliseconds.
  int64_t currentTime() const;
  int currFrame() const { return _currFrame; }

  void AdvanceTime() override;
  // Saturates rather than wraps: a very long time away leaves the counter at its top.
  void SetCurrFrame(int num) override {
    int64_t v = int64_t(_currFrame) + num;
    _currFrame = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int(v);
  }

  // Inspection for tests and tools.
  bool IsRunning(const std::string& timerName) const { return find(timerName) != nullptr; }
  int64_t DueTime(const std::string& timerName) const;
  size_t RunningCount() const { return _handlers.size() - holes_; }
  size_t PoolSize() const { return _pool.size(); }

 private:
  void create(const std::string& timerName, bool useFrame, bool repeat, int delay, const Handler& method,
              std::vector<std::any> args);
  template <class... T>
  void createTyped(const std::string& n, bool useFrame, bool repeat, int d, const bw::Delegate<T...>& m,
                   std::vector<std::any> args) {
    if (!m || args.size() < sizeof...(T)) return;
    auto call = [m, args]() { callWith(m, args, std::index_sequence_for<T...>{}); };
    create(n, useFrame, repeat, d, Handler::Function(nullptr, nullptr, call), {});
  }
  template <class... T, size_t... I>
  static void callWith(const bw::Delegate<T...>& m, const std::vector<std::any>& args, std::index_sequence<I...>) {
    m(std::any_cast<T>(args[I])...);
  }
  TimerHandler* find(const std::string& timerName) const;
  void remove(TimerHandler* h);
  void compact();
  int64_t nowFor(const TimerHandler& h) const;

  // In creation order. A timer stopped during a walk leaves an empty slot
  // until the walk ends, so nothing shifts under it: a frame with many due
  // timers costs one pass, not one per timer.
  std::vector<std::unique_ptr<TimerHandler>> _handlers;
  std::vector<std::unique_ptr<TimerHandler>> _pool;
  int _currFrame = 0;
  bool walking_ = false;
  size_t holes_ = 0;
};
