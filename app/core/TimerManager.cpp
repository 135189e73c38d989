#include "app/core/TimerManager.h"

#include <algorithm>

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
    if (h->timerName == timerName) return h.get();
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
  h->visited = 0;
  h->exeTime = nowFor(*h) + delay;
  _handlers.push_back(std::move(h));
  ++mutations_;
}

void TimerManager::remove(TimerHandler* h) {
  auto it = std::find_if(_handlers.begin(), _handlers.end(), [h](auto& p) { return p.get() == h; });
  if (it == _handlers.end()) return;
  std::unique_ptr<TimerHandler> rec = std::move(*it);
  _handlers.erase(it);
  rec->running = false;
  rec->method = Handler();
  rec->args.clear();
  _pool.push_back(std::move(rec));
  ++mutations_;
}

void TimerManager::clearTimer(const std::string& timerName) {
  if (TimerHandler* h = find(timerName)) remove(h);
}

void TimerManager::clearAllTimer() {
  while (!_handlers.empty()) remove(_handlers.front().get());
}

void TimerManager::AdvanceTime() {
  _currFrame += 1;
  const uint64_t walk = ++walk_;
  const int64_t nowMs = currentTime();
  size_t i = 0;
  while (i < _handlers.size()) {
    TimerHandler* h = _handlers[i].get();
    if (h->visited == walk) {
      ++i;
      continue;
    }
    h->visited = walk;
    const int64_t now = h->userFrame ? _currFrame : nowMs;
    if (now < h->exeTime) {
      ++i;
      continue;
    }
    const uint64_t before = mutations_;
    if (!h->method.Alive()) {
      remove(h);  // its owner is gone: nothing will ever be called
    } else if (h->repeat) {
      const uint64_t serial = h->serial;
      while (h->running && h->serial == serial && h->exeTime <= now) {
        h->exeTime += h->delay;
        Handler m = h->method;  // the record may be pooled by the call
        m();
      }
    } else {
      Handler m = h->method;
      remove(h);
      m();
    }
    // A change to the list may have shifted it; start over, skipping what
    // this walk has seen, so no registered timer is passed over.
    if (mutations_ != before) i = 0;
    else ++i;
  }
}
