/*
 * Runs value tweens for the current world. Start makes a record holding a driver, timing and
 * callbacks, and a handle carries just its id, looked up again on each call. Start also hooks a
 * manager into the world on first use; the other entry points work with an existing one or do
 * nothing. Each frame Update adds the frame time, Advance turns it into a loop number and a
 * fraction, and ApplyAt eases that for the driver. Ending a tween marks it dead, and Sweep frees
 * it after the update loop, so callbacks may start or end tweens.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"

namespace bw {
namespace {

// State of one tween. Records sit behind unique_ptr, so the Rec pointers in index_ and the
// references held during callbacks stay valid when recs_ grows.
struct Rec {
  uint64_t id = 0;
  ObjectRef owner;
  ObjectRef ownerObject;  // the GameObject carrying an owner component
  ObjectRef link;
  // Tells "no link was set" from "the linked object has died"; both give a null link.Get().
  bool linked = false;
  std::string name;
  int kind = 0;
  std::unique_ptr<TweenDriver> driver;
  float duration = 0;
  float delay = 0;
  Ease ease = Tweens::kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool begun = false;
  bool dead = false;
  // Counts from creation and includes the delay, so the position in the loops is elapsed - delay.
  double elapsed = 0;
  uint64_t bornFrame = 0;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  bool OwnerAlive() const { return owner.Get() && (!linked || link.Get()); }
  bool Live() const { return !dead && OwnerAlive(); }
  bool Targets(const ObjectRef& r) const { return owner == r || (!ownerObject.Empty() && ownerObject == r); }
};

// The tweens of one world. The world's Tween system holds the only strong
// reference, so the manager goes with the world.
class Manager {
 public:
  explicit Manager(World& w) : world_(w) {}

  World& world() { return world_; }

  // A dead record stays in the index until the next sweep, so liveness is checked here and its
  // handle goes inactive at once.
  Rec* Find(uint64_t id) {
    auto it = index_.find(id);
    if (it == index_.end() || !it->second->Live()) return nullptr;
    return it->second;
  }

  Rec& Add(std::unique_ptr<Rec> r) {
    Rec& ref = *r;
    index_[r->id] = r.get();
    recs_.push_back(std::move(r));
    return ref;
  }

  template <class F>
  int ForTarget(const Object* target, F&& f) {
    ObjectRef ref(target);
    if (ref.Empty()) return 0;
    int n = 0;
    // Walks by index and reads the size again each round: f may run a completion that starts a
    // tween, and the push_back would invalidate iterators.
    for (size_t i = 0; i < recs_.size(); ++i) {
      Rec& r = *recs_[i];
      if (r.Live() && r.Targets(ref)) {
        f(r);
        ++n;
      }
    }
    return n;
  }
  template <class F>
  int ForAll(F&& f) {
    int n = 0;
    for (size_t i = 0; i < recs_.size(); ++i) {
      Rec& r = *recs_[i];
      if (r.Live()) {
        f(r);
        ++n;
      }
    }
    return n;
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& r : recs_)
      if (r->Live()) ++n;
    return n;
  }

  void Update() {
    Clock& clock = world_.clock();
    double dt = clock.DeltaTime();
    double udt = clock.UnscaledDeltaTime();
    uint64_t frame = world_.FrameCount();
    // Tweens started by a completion wait for the next frame.
    size_t n = recs_.size();
    for (size_t i = 0; i < n; ++i) {
      Rec& r = *recs_[i];
      if (!r.Live() || r.paused || r.bornFrame == frame) continue;
      r.elapsed += r.unscaled ? udt : dt;
      Advance(r);
    }
    // Sweeping inside the loop would shift the indices and free a record whose callback is still
    // running.
    Sweep();
  }

  // Puts the value where the elapsed time says; completes a finite tween
  // whose last loop has run out.
  void Advance(Rec& r) {
    // Durations are floats and frame times doubles: a microsecond of slack
    // keeps 0.2f s from ending a frame after 0.2 s.
    constexpr double kSlack = 1e-6;
    if (r.elapsed + kSlack < r.delay) return;
    if (!r.begun) {
      r.begun = true;
      r.driver->Begin();
      // Begin runs the driver's getter, which may end the tween or its owner.
      if (!r.Live()) return;
    }
    double pos = std::max(0.0, r.elapsed - r.delay);
    // Zero duration cannot be divided by. A finite tween lands on the end of its last loop and
    // completes; an endless one sets the end value again every frame.
    if (r.duration <= 0) {
      ApplyAt(r, r.loops < 0 ? 0 : r.loops - 1, 1.0);
      if (r.loops >= 0) Finish(r, true);
      return;
    }
    // With delay 0, duration 0.5 and elapsed 1.25 this gives loop 2 and, below, the fraction 0.25
    // / 0.5 = 0.5. With loops = 2, loop 2 is past the last one, so the tween ends on loop 1 at
    // fraction 1.
    double loop = std::floor((pos + kSlack) / r.duration);
    if (r.loops >= 0 && loop >= r.loops) {
      ApplyAt(r, r.loops - 1, 1.0);
      Finish(r, true);
      return;
    }
    // The slack can count a loop just before pos reaches it, which makes the remainder slightly
    // negative; the max holds it at 0.
    ApplyAt(r, static_cast<int>(loop), std::max(0.0, pos - loop * r.duration) / r.duration);
  }

  void ApplyAt(Rec& r, int loop, double frac) {
    // Odd loops run backwards, so a yoyo of 2 loops ends in loop 1 at t = 0, back on its start
    // value.
    bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    float t = static_cast<float>(backwards ? 1.0 - frac : frac);
    // An incremental loop shifts the value by whole ranges: from 0 to 10, loop 2 at eased 0.5
    // gives ValueDriver a factor of 2.5 and the value 25.
    int run = r.loopType == LoopType::Incremental ? loop : 0;
    r.driver->Apply(EaseValue(r.ease, t), run);
    // The driver's setter may have ended the tween or its owner, so liveness is checked again.
    if (r.onUpdate && r.Live()) r.onUpdate();
  }

  // Ends a tween; with complete its completion runs (once, and only while
  // its owner lives).
  void Finish(Rec& r, bool complete) {
    if (r.dead) return;
    // Marked before the completion runs: a Kill or Complete called from inside it no longer finds
    // this tween, so it cannot run twice.
    r.dead = true;
    // Moving the callback out also frees its captures when Finish returns, even if it is not
    // called.
    auto fn = std::move(r.onComplete);
    r.onComplete = nullptr;
    if (complete && fn && r.OwnerAlive()) fn();
  }

  // Jumps to the end of the last loop (the current one for an endless
  // tween) and completes.
  void CompleteNow(Rec& r) {
    // A tween still in its delay has not read its start value; incremental and backward loops need
    // it even when jumping to the end.
    if (!r.begun) {
      r.begun = true;
      r.driver->Begin();
    }
    int last = r.loops;
    // An endless tween ends the loop it is in: duration 2 and 5 seconds past the delay give
    // floor(2.5) + 1 = 3, so loop index 2 is applied.
    if (last < 0) last = r.duration > 0 ? static_cast<int>(std::floor(std::max(0.0, r.elapsed - r.delay) / r.duration)) + 1 : 1;
    if (r.Live()) ApplyAt(r, last - 1, 1.0);
    Finish(r, true);
  }

  // Index entries go first, while the records they point to still exist. Records whose owner or
  // link has died are removed here too, without a completion.
  void Sweep() {
    auto dead = [](const std::unique_ptr<Rec>& r) { return !r->Live(); };
    if (std::none_of(recs_.begin(), recs_.end(), dead)) return;
    for (auto& r : recs_)
      if (!r->Live()) index_.erase(r->id);
    recs_.erase(std::remove_if(recs_.begin(), recs_.end(), dead), recs_.end());
  }

  World::SystemId system = 0;

 private:
  World& world_;
  std::vector<std::unique_ptr<Rec>> recs_;
  std::unordered_map<uint64_t, Rec*> index_;
};

// One manager per live world. A slot whose world is gone has an expired
// manager (the world dropped its systems), so a new world at the same
// address never inherits it.
struct Slot {
  std::weak_ptr<Manager> manager;
  World* world = nullptr;
};

std::vector<Slot>& Slots() {
  static std::vector<Slot> s;
  return s;
}

// Starts at 1 because 0 is the id of an empty handle. Ids run on across worlds and resets, so an
// old handle cannot match a newer tween.
uint64_t g_nextId = 1;

void ResetSlots() {
  for (Slot& s : Slots())
    if (auto m = s.manager.lock()) m->world().RemoveSystem(m->system);
  Slots().clear();
}

// The manager of the current world, if it has one.
std::shared_ptr<Manager> Existing() {
  World* w = World::Current();
  if (!w) return nullptr;
  for (Slot& s : Slots())
    if (s.world == w)
      if (auto m = s.manager.lock()) return m;
  return nullptr;
}

// The manager of the current world, made and hooked into its Tween phase on
// first use.
std::shared_ptr<Manager> Current() {
  if (auto m = Existing()) return m;
  World* w = World::Current();
  if (!w) return nullptr;
  // The static initializer registers the reset once, however many managers are made.
  static bool registered = [] {
    Resets::Register(ResetSlots);
    return true;
  }();
  (void)registered;
  auto& slots = Slots();
  slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.manager.expired(); }),
              slots.end());
  auto m = std::make_shared<Manager>(*w);
  m->system = w->AddSystem(FramePhase::Tween, [m] { m->Update(); });
  slots.push_back({m, w});
  return m;
}

// The pointer is good until the next sweep, so use it at once and don't store it.
Rec* Lookup(uint64_t id) {
  if (!id) return nullptr;
  auto m = Existing();
  return m ? m->Find(id) : nullptr;
}

}  // namespace

// Tween handle ----------------------------------------------------------------

bool Tween::IsActive() const { return Lookup(id_) != nullptr; }

bool Tween::IsPlaying() const {
  Rec* r = Lookup(id_);
  return r && !r->paused;
}

Tween& Tween::SetEase(Ease ease) {
  if (Rec* r = Lookup(id_)) r->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Rec* r = Lookup(id_)) {
    r->loops = loops < 0 ? -1 : loops;
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Rec* r = Lookup(id_)) r->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (Rec* r = Lookup(id_)) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (Rec* r = Lookup(id_)) r->name = std::move(id);
  return *this;
}

Tween& Tween::SetLink(const Object* alsoOwner) {
  if (Rec* r = Lookup(id_)) {
    r->link = ObjectRef(alsoOwner);
    // Passing null removes an earlier link.
    r->linked = alsoOwner != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (Rec* r = Lookup(id_)) r->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (Rec* r = Lookup(id_)) r->onUpdate = std::move(fn);
  return *this;
}

void Tween::Pause() {
  if (Rec* r = Lookup(id_)) r->paused = true;
}

void Tween::Play() {
  if (Rec* r = Lookup(id_)) r->paused = false;
}

void Tween::Restart() {
  auto m = Existing();
  Rec* r = m ? m->Find(id_) : nullptr;
  if (!r) return;
  // A tween that has begun keeps the start value it first read; Begin does not run again. One
  // still in its delay has changed nothing, so there is nothing to put back.
  if (r->begun) m->ApplyAt(*r, 0, 0.0);
  r->elapsed = 0;
  r->paused = false;
}

void Tween::Complete() {
  auto m = Existing();
  if (Rec* r = m ? m->Find(id_) : nullptr) m->CompleteNow(*r);
}

void Tween::Kill(bool complete) {
  auto m = Existing();
  Rec* r = m ? m->Find(id_) : nullptr;
  if (!r) return;
  if (complete) m->CompleteNow(*r);
  else m->Finish(*r, false);
}

// Manager front ----------------------------------------------------------------

Tween Tweens::Start(const Object* owner, float duration, std::unique_ptr<TweenDriver> driver) {
  if (!owner || !owner->Alive()) {
    Log::Error("tween refused: it needs a live owner");
    return {};
  }
  if (!driver) return {};
  auto m = Current();
  if (!m) {
    Log::Error("tween refused: no world");
    return {};
  }
  auto r = std::make_unique<Rec>();
  r->id = g_nextId++;
  r->owner = ObjectRef(owner);
  // Lets Kill, Pause and the like find a component's tween through its GameObject as well.
  if (auto* c = dynamic_cast<const Component*>(owner); c && c->gameObject()) r->ownerObject = ObjectRef(c->gameObject());
  r->driver = std::move(driver);
  // A negative duration becomes 0, which jumps to the end on the first advance.
  r->duration = std::max(0.0f, duration);
  r->bornFrame = m->world().FrameCount();
  return Tween(m->Add(std::move(r)).id);
}

int Tweens::Kill(const Object* target, bool complete) {
  auto m = Existing();
  if (!m) return 0;
  return m->ForTarget(target, [&](Rec& r) {
    if (complete) m->CompleteNow(r);
    else m->Finish(r, false);
  });
}

int Tweens::Kill(std::string_view id, bool complete) {
  auto m = Existing();
  // Unnamed tweens have an empty name, so an empty id would match all of them.
  if (!m || id.empty()) return 0;
  // Counted here because ForAll would also count the tweens whose name differs.
  int n = 0;
  m->ForAll([&](Rec& r) {
    if (r.name != id) return;
    ++n;
    if (complete) m->CompleteNow(r);
    else m->Finish(r, false);
  });
  return n;
}

int Tweens::KillAll() {
  auto m = Existing();
  return m ? m->ForAll([&](Rec& r) { m->Finish(r, false); }) : 0;
}

int Tweens::Pause(const Object* target) {
  auto m = Existing();
  return m ? m->ForTarget(target, [](Rec& r) { r.paused = true; }) : 0;
}

int Tweens::Play(const Object* target) {
  auto m = Existing();
  return m ? m->ForTarget(target, [](Rec& r) { r.paused = false; }) : 0;
}

bool Tweens::IsTweening(const Object* target) {
  auto m = Existing();
  return m && m->ForTarget(target, [](Rec&) {}) > 0;
}

size_t Tweens::ActiveCount() {
  auto m = Existing();
  return m ? m->Count() : 0;
}

void Tweens::SetKind(Tween t, int kind) {
  if (Rec* r = Lookup(t.Id())) r->kind = kind;
}

// Kind 0 is the default and matches the target's tweens that were never given a kind. Call this
// before giving a new tween the same kind, or it ends that one too.
int Tweens::KillKind(const Object* target, int kind) {
  auto m = Existing();
  if (!m) return 0;
  int n = 0;
  m->ForTarget(target, [&](Rec& r) {
    if (r.kind != kind) return;
    ++n;
    m->Finish(r, false);
  });
  return n;
}

}  // namespace bw
