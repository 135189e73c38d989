#include "app/core/TimerManager.h"

#include <algorithm>

#include "app/core/HandlerFailure.h"
#include "engine/core/World.h"

std::vector<IAnimatable*> TimerManager::timerList;

TimerManager::TimerManager() { timerList.push_back(this); }

TimerManager::~TimerManager() { RemoveTimerMgr(this); }

void TimerManager::RemoveTimerMgr(TimerManager* timerMgr) {
  timerList.erase(std::remove(timerList.begin(), timerList.end(), static_cast<IAnimatable*>(timerMgr)),
                  timerList.end());
}

int64_t TimerManager::currentTime() const {
  bw::World* w = bw::World::Current();
  return w ? w->clock().GameMillis() : 0;
}

int64_t TimerManager::nowFor(const TimerHandler& h) const { return h.userFrame ? _currFrame : currentTime(); }

TimerManager::TimerHandler* TimerManager::find(const std::string& timerName) const {
  for (auto& h : _handlers)
    if (h && h->timerName == timerName) return h.get();
  return nullptr;
}

int64_t TimerManager::DueTime(const std::string& timerName) const {
  TimerHandler* h = find(timerName);
  return h ? h->exeTime : -1;
}

void TimerManager::create(const std::string& timerName, bool useFrame, bool repeat, int delay, const Handler& method,
                          std::vector<std::any> args) {
  if (!method) return;
  if (find(timerName)) return;
  if (delay <= 0) {
    method();
    return;
  }
  std::unique_ptr<TimerHandler> h;
  if (!_pool.empty()) {
    h = std::move(_pool.back());
    _pool.pop_back();
  } else {
    h = std::make_unique<TimerHandler>();
  }
  h->timerName = timerName;
  h->method = method;
  h->args = std::move(args);
  h->delay = delay;
  h->repeat = repeat;
  h->userFrame = useFrame;
  h->running = true;
  h->serial += 1;
  h->exeTime = nowFor(*h) + delay;
  h->slot = _handlers.size();
  _handlers.push_back(std::move(h));
}

void TimerManager::remove(TimerHandler* h) {
  if (!h || h->slot >= _handlers.size() || _handlers[h->slot].get() != h) return;
  std::unique_ptr<TimerHandler> rec = std::move(_handlers[h->slot]);
  ++holes_;
  rec->running = false;
  rec->method = Handler();
  rec->args.clear();
  _pool.push_back(std::move(rec));
  if (!walking_) compact();
}

void TimerManager::compact() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < _handlers.size(); ++i) {
    if (!_handlers[i]) continue;
    _handlers[i]->slot = out;
    if (out != i) _handlers[out] = std::move(_handlers[i]);
    ++out;
  }
  _handlers.resize(out);
  holes_ = 0;
}

void TimerManager::clearTimer(const std::string& timerName) {
  if (TimerHandler* h = find(timerName)) remove(h);
}

void TimerManager::clearAllTimer() {
  bool was = walking_;
  walking_ = true;  // holes, filled once at the end
  for (size_t i = 0; i < _handlers.size(); ++i)
    if (_handlers[i]) remove(_handlers[i].get());
  walking_ = was;
  if (!walking_) compact();
}

void TimerManager::AdvanceTime() {
  _currFrame += 1;
  const int64_t nowMs = currentTime();
  // One pass by position. Timers made during the pass are appended and seen
  // in it (not due yet); stopped ones leave holes, filled when it ends, also
  // when a handler throws (the rest then run in the next frame).
  struct Walk {
    TimerManager& m;
    bool outer;
    explicit Walk(TimerManager& t) : m(t), outer(!t.walking_) { m.walking_ = true; }
    ~Walk() {
      if (!outer) return;
      m.walking_ = false;
      m.compact();
    }
  } walk(*this);
  for (size_t i = 0; i < _handlers.size(); ++i) {
    TimerHandler* h = _handlers[i].get();
    if (!h) continue;
    const int64_t now = h->userFrame ? _currFrame : nowMs;
    if (now < h->exeTime) continue;
    if (!h->method.Alive()) {
      remove(h);  // its owner is gone: nothing will ever be called
    } else if (h->repeat) {
      const uint64_t serial = h->serial;
      while (h->running && h->serial == serial && h->exeTime <= now) {
        h->exeTime += h->delay;
        Handler m = h->method;  // the record may be pooled by the call
        // Named after the call only if the record still is this timer.
        CallNamed([&] { return "timer \"" + (h->serial == serial ? h->timerName : std::string("?")) + "\""; }, m);
      }
    } else {
      Handler m = h->method;
      std::string name = std::move(h->timerName);  // kept for the message should it fail
      remove(h);
      CallNamed([&] { return "timer \"" + name + "\""; }, m);
    }
  }
}
