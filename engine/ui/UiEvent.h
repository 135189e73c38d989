#pragma once
// A UI event (a button's click, a toggle's value change...): two lists of
// calls. Persistent calls are the ones a screen template binds (a method of
// a named component); runtime listeners are added by code. RemoveAllListeners
// clears the runtime listeners only; persistent calls run first.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"

namespace bw {

template <class... Args>
class UiEvent {
 public:
  using Listener = Delegate<Args...>;

  void AddListener(Listener d) {
    if (d) listeners_.push_back(std::move(d));
  }
  template <class T>
  void AddListener(T* target, void (T::*method)(Args...)) {
    AddListener(Listener(target, method));
  }
  // An anonymous function; removed only by RemoveAllListeners. An owner, when
  // given, drops the call once that object is destroyed.
  void AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    if (!fn) return;
    listeners_.push_back(Listener::Function(owner, NewKey(), std::move(fn)));
  }
  // Removes one listener equal to d (the last added first, like the
  // list it mirrors); false when none matched.
  bool RemoveListener(const Listener& d) {
    for (size_t i = listeners_.size(); i-- > 0;)
      if (listeners_[i] == d) {
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return true;
      }
    return false;
  }
  template <class T>
  bool RemoveListener(T* target, void (T::*method)(Args...)) {
    return RemoveListener(Listener(target, method));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t GetListenerCount() const { return listeners_.size(); }

  void AddPersistentListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    if (fn) persistent_.push_back(Listener::Function(owner, NewKey(), std::move(fn)));
  }
  void RemoveAllPersistentListeners() { persistent_.clear(); }
  size_t GetPersistentEventCount() const { return persistent_.size(); }

  // Calls persistent calls then listeners, each list as it stood when the
  // call began (a listener may change the lists while it runs).
  void Invoke(Args... a) const {
    if (persistent_.empty() && listeners_.empty()) return;
    std::vector<Listener> calls = persistent_;
    calls.insert(calls.end(), listeners_.begin(), listeners_.end());
    for (const Listener& l : calls) l(a...);
  }

 private:
  static const void* NewKey() {
    static char keys[1];
    static size_t next = 0;
    // Distinct, never dereferenced keys.
    return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(keys) + 1 + (next++));
  }
  std::vector<Listener> persistent_;
  std::vector<Listener> listeners_;
};

}  // namespace bw
