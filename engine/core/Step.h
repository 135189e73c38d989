#pragma once
// Resumable steps: C++20 coroutines that the world resumes every frame,
// after a wait, at the end of the frame or when an external event arrives.
// A step belongs to an object; when the object dies the step is dropped
// without being resumed again.
//
//   bw::Step Blink(Panel* self) {
//     co_await bw::WaitSeconds{0.5};
//     self->Hide();
//     co_await bw::NextFrame{};
//   }
//   component->StartStep(Blink(this));
#include <coroutine>
#include <memory>
#include <mutex>
#include <optional>

namespace bw {

enum class StepWait { None, NextFrame, GameTime, RealTime, EndOfFrame, Signal };

class SignalState;

class Step {
 public:
  struct promise_type;
  using Promise = promise_type;
  struct promise_type {
    StepWait wait = StepWait::None;
    double until = 0;  // seconds, game or real time
    std::shared_ptr<SignalState> signal;
    bool done = false;

    Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Step() = default;
  explicit Step(Handle h) : h_(h) {}
  Step(Step&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Step& operator=(Step&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Step() { Reset(); }

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Awaitables -------------------------------------------------------------

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Step::Handle h) const noexcept { h.promise().wait = StepWait::NextFrame; }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Step::Handle h) const noexcept { h.promise().wait = StepWait::EndOfFrame; }
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (frozen while paused).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Step::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Step::Handle h) const;
  void await_resume() const noexcept {}
};

// Shared state of an external event. Fire may be called from any thread;
// the waiting step resumes on the main thread in the next frame.
class SignalState {
 public:
  void Fire();
  bool Fired() const;

 private:
  mutable std::mutex mutex_;
  bool fired_ = false;
};

// An event with a value of type T, awaited by one step.
//   auto reply = std::make_shared<bw::Signal<std::string>>();
//   http.Post(..., [reply](std::string body) { reply->Fire(std::move(body)); });
//   std::string body = co_await *reply;
template <class T>
class Signal {
 public:
  void Fire(T value) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      value_ = std::move(value);
    }
    state_->Fire();
  }
  struct Awaiter {
    Signal* self;
    bool await_ready() const { return self->state_->Fired(); }
    void await_suspend(Step::Handle h) const {
      h.promise().wait = StepWait::Signal;
      h.promise().signal = self->state_;
    }
    T await_resume() const {
      std::lock_guard<std::mutex> lock(self->mutex_);
      return std::move(*self->value_);
    }
  };
  Awaiter operator co_await() { return Awaiter{this}; }

 private:
  std::shared_ptr<SignalState> state_ = std::make_shared<SignalState>();
  std::mutex mutex_;
  std::optional<T> value_;
};

}  // namespace bw
