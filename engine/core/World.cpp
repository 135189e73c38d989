/*
 * Runs game code from Frame, which ticks the clock and then walks lists of components, delayed
 * calls, systems and steps. Code called from these loops may add, cancel or destroy entries, so
 * cancelled entries are blanked in place and a list is compacted after its loop has ended.
 * Destroyed objects move from their tree to the doomed queues, have their hooks run once and are
 * freed by FlushDestroyed. Worlds nest: the newest is current and hands back to the previous one
 * when it dies.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace bw {
namespace {
World* g_current = nullptr;
// Guards g_current against posts from other threads.
std::mutex g_currentMutex;
}

World::World(std::unique_ptr<Clock> clock, std::unique_ptr<RandomFacility> random)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      random_(random ? std::move(random) : std::make_unique<RandomFacility>()) {
  std::lock_guard<std::mutex> lock(g_currentMutex);
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  // Coroutine frames go first, because their locals may point at objects that the teardown below
  // destroys.
  for (auto& r : steps_)
    if (r.handle) r.handle.destroy();
  steps_.clear();
  delayed_.clear();
  // Tear the scene down with its hooks, persistent roots included.
  while (!roots_.empty()) DestroyImmediate(roots_.back().get());
  FlushDestroyed();
  systems_.clear();
  std::lock_guard<std::mutex> lock(g_currentMutex);
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

bool World::PostToMain(std::function<void()> action) {
  // Held across the Post: the destructor needs the same lock to give up being current, so the
  // dispatcher cannot vanish halfway.
  std::lock_guard<std::mutex> lock(g_currentMutex);
  if (!g_current || !action) return false;
  g_current->dispatcher_.Post(std::move(action));
  return true;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  GameObject::NoteTreeChange();
  raw->parent_ = parent;
  raw->RefreshActiveInHierarchy();
  if (parent)
    parent->children_.push_back(std::move(go));
  else
    roots_.push_back(std::move(go));
  return raw;
}

GameObject* World::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // Roots may share a name. For "A/B" with two roots called A, the second is tried when the first
  // has no B below it.
  for (auto& r : roots_)
    if (r->name() == head) {
      if (slash == std::string_view::npos) return r.get();
      if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // UnloadScene looks at the flag on roots only, so a child has to become a root to be kept.
  if (go->parent_) go->SetParent(nullptr);
  go->persistent_ = true;
}

void World::UnloadScene() {
  // Collected first, since Destroy takes each root out of the list being walked.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.push_back(r.get());
  for (GameObject* g : doomed) Destroy(g);
}

void World::RegisterComponent(Component* c) { updatables_.emplace_back(c); }

void World::Destroy(GameObject* go) {
  // A second Destroy of the same object does nothing, so it is queued once.
  if (!go || !go->Alive()) return;
  GameObject::NoteTreeChange();
  std::unique_ptr<GameObject> owned = go->Detach();
  go->MarkTreeDead();
  if (owned) doomedObjects_.push_back(std::move(owned));
}

void World::Destroy(Component* c) {
  if (!c || !c->Alive()) return;
  GameObject::NoteTreeChange();
  c->MarkDead();
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    doomedComponents_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::DestroyImmediate(GameObject* go) {
  if (!go) return;
  std::unique_ptr<GameObject> owned;
  if (go->Alive()) {
    GameObject::NoteTreeChange();
    owned = go->Detach();
    go->MarkTreeDead();
  } else {
    // Already destroyed but still queued: take it out and run its hooks now. If it is not in the
    // queue itself, nothing is left to do here.
    auto it = std::find_if(doomedObjects_.begin(), doomedObjects_.end(), [go](auto& p) { return p.get() == go; });
    if (it == doomedObjects_.end()) return;
    owned = std::move(*it);
    doomedObjects_.erase(it);
  }
  RunDestroyHooks(go);
  // The hooks have run; the memory goes at the end of the frame, so that a
  // caller still inside one of the object's own handlers (a button that
  // closes its own pop-up) is not left on freed memory.
  spentObjects_.push_back(std::move(owned));
}

void World::DestroyImmediate(Component* c) {
  if (!c) return;
  // Does nothing when the component is already dead; the search below then finds it if it is still
  // queued.
  Destroy(c);
  auto it = std::find_if(doomedComponents_.begin(), doomedComponents_.end(), [c](auto& p) { return p.get() == c; });
  if (it == doomedComponents_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  doomedComponents_.erase(it);
  RunDestroyHook(c);
  spentComponents_.push_back(std::move(owned));
}

void World::RunDestroyHook(Component* c) {
  if (c->destroyHookRan_) return;
  // Set before any hook is called, so a hook that destroys its own component again does not run
  // the hooks twice.
  c->destroyHookRan_ = true;
  if (c->enabledHookRan_) {
    c->enabledHookRan_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // After the hooks, so that delayed calls and steps which OnDisable or OnDestroy started for this
  // owner are dropped too.
  CancelInvoke(c, {});
  StopSteps(c);
}

void World::RunDestroyHooks(GameObject* go) {
  // Components first, then children depth first. The size is read again each turn because a hook
  // may change these lists.
  for (size_t i = 0; i < go->components_.size(); ++i) RunDestroyHook(go->components_[i].get());
  for (size_t i = 0; i < go->children_.size(); ++i) RunDestroyHooks(go->children_[i].get());
  CancelInvoke(go, {});
  StopSteps(go);
}

void World::FlushDestroyed() {
  // Destroy hooks may destroy more; keep going until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Taking the whole batch leaves empty queues for hooks to add to while the loops below run.
    // The batch is freed at the end of its pass, after all its hooks.
    auto objs = std::move(doomedObjects_);
    auto comps = std::move(doomedComponents_);
    doomedObjects_.clear();
    doomedComponents_.clear();
    for (auto& c : comps) RunDestroyHook(c.get());
    for (auto& g : objs) RunDestroyHooks(g.get());
  }
  spentObjects_.clear();
  spentComponents_.clear();
  // Drop update slots of dead components now and then.
  size_t dead = 0;
  for (auto& w : updatables_)
    if (!w.Get()) ++dead;
  // Compacts only when over 64 slots are dead and they outnumber the live ones: 65 dead of 129 are
  // dropped, 65 dead of 130 stay.
  if (dead > 64 && dead * 2 > updatables_.size())
    updatables_.erase(std::remove_if(updatables_.begin(), updatables_.end(), [](auto& w) { return !w.Get(); }),
                      updatables_.end());
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> fn) {
  SystemId id = nextId_++;
  systems_.push_back({id, phase, std::move(fn)});
  return id;
}

void World::RemoveSystem(SystemId id) {
  // Only blanked, as RunSystems may be in the middle of the list; it erases blank entries when its
  // loop ends.
  for (auto& s : systems_)
    if (s.id == id) s.fn = nullptr;
}

void World::RunSystems(FramePhase phase) {
  // The size is read each turn, so a system added for the phase now running still gets its turn in
  // this pass.
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase && systems_[i].fn) {
      auto fn = systems_[i].fn;  // the system may remove itself
      fn();
    }
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](auto& s) { return !s.fn; }), systems_.end());
}

void World::RunUpdates() {
  // Components registered during this pass lie beyond n and get their first Start and Update in
  // the next frame. The list shrinks only in FlushDestroyed, so the indices hold for both loops.
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updatables_[i].Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have disabled or destroyed the component. Reading it is still possible, because
      // destroyed components are not freed before the end of the frame.
      if (!c->IsActiveAndEnabled()) continue;
    }
    c->Update();
  }
  // A separate loop, so that LateUpdate sees the results of all Updates of this frame.
  for (size_t i = 0; i < n; ++i) {
    Component* c = updatables_[i].Get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
  }
}

int64_t World::NowMicros(bool realTime) const {
  return realTime ? static_cast<int64_t>(clock_->RealtimeSinceStartup() * 1e6) : clock_->GameMicros();
}

uint64_t World::Invoke(const Object* owner, double seconds, std::function<void()> fn, std::string name,
                       bool realTime) {
  if (!fn) return 0;
  uint64_t id = nextId_++;
  // The due time is absolute in whole microseconds: 0.5 s asked for at 2,000,000 is due at
  // 2,500,000. Real and game time have separate scales, so RunDelayed must compare with the clock
  // chosen here.
  int64_t due = NowMicros(realTime) + static_cast<int64_t>(seconds * 1e6);
  delayed_.push_back({id, ObjectRef(owner), owner != nullptr, due, realTime, std::move(name), std::move(fn)});
  return id;
}

void World::CancelInvoke(const Object* owner, const std::string& name) {
  ObjectRef ref(owner);
  // Matches on the slot alone, since RunDestroyHook calls this for an owner already marked dead.
  // Blank entries are erased by RunDelayed.
  for (auto& d : delayed_)
    if (d.owned && d.owner.slot == ref.slot && (name.empty() || d.name == name)) d.fn = nullptr;
}

bool World::IsInvoking(const Object* owner, const std::string& name) const {
  ObjectRef ref(owner);
  for (auto& d : delayed_)
    if (d.fn && d.owned && d.owner == ref && (name.empty() || d.name == name)) return true;
  return false;
}

void World::RunDelayed() {
  // Calls made by a delayed call wait for the next frame.
  size_t n = delayed_.size();
  for (size_t i = 0; i < n; ++i) {
    Delayed& d = delayed_[i];
    if (!d.fn) continue;
    if (NowMicros(d.realTime) < d.dueMicros) continue;
    // Moved out and blanked before the call: fn may call Invoke, which can grow the vector and
    // leave d dangling.
    auto fn = std::move(d.fn);
    d.fn = nullptr;
    if (d.owned && !d.owner.Get()) continue;
    fn();
  }
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](auto& d) { return !d.fn; }), delayed_.end());
}

uint64_t World::StartStep(const Object* owner, Step step) {
  Step::Handle h = step.Release();
  if (!h) return 0;
  uint64_t id = nextId_++;
  steps_.push_back({id, ObjectRef(owner), owner != nullptr, h});
  // Run at once up to the first wait. Index, not reference: the step may
  // start further steps.
  Running r = steps_.back();
  Resume(r);
  // Searched by id, because the step may have grown the vector. The handle is null if the step has
  // already ended or been stopped; ResumeSteps then removes the entry.
  for (auto& s : steps_)
    if (s.id == id) s.handle = r.handle;
  return id;
}

void World::Resume(Running& r) {
  if (!r.handle) return;
  if (r.owned && !r.owner.Get()) {
    r.handle.destroy();
    r.handle = {};
    return;
  }
  auto& p = r.handle.promise();
  // Cleared so that the step states its next wait afresh; the old signal must not be held or
  // tested again.
  p.wait = StepWait::None;
  p.signal.reset();
  // Resume nests when a step starts another one, so the outer step's id and stop request are kept
  // and put back.
  uint64_t outer = resumingId_;
  bool outerStop = stopCurrent_;
  resumingId_ = r.id;
  stopCurrent_ = false;
  r.handle.resume();
  bool stop = stopCurrent_;
  resumingId_ = outer;
  stopCurrent_ = outerStop;
  // A finished step stays suspended at its end, so its frame has to be destroyed by hand.
  if (stop || r.handle.promise().done) {
    r.handle.destroy();
    r.handle = {};
  }
}

void World::StopStep(uint64_t id) {
  for (auto& r : steps_)
    if (r.id == id && r.handle) Kill(r);
}

void World::StopSteps(const Object* owner) {
  ObjectRef ref(owner);
  for (auto& r : steps_)
    if (r.handle && r.owned && r.owner.slot == ref.slot) Kill(r);
}

void World::Kill(Running& r) {
  // A step that is running right now is ended when it next suspends.
  if (r.id == resumingId_) stopCurrent_ = true;
  else r.handle.destroy();
  // Cleared in both cases, so the entry counts as gone at once. Resume works on its own copy of
  // the handle and still destroys a running step.
  r.handle = {};
}

size_t World::RunningSteps() const {
  size_t n = 0;
  for (auto& r : steps_)
    if (r.handle) ++n;
  return n;
}

bool World::StepReady(const Step::Promise& p, bool endOfFrame) const {
  // The two passes share no step: the late one takes only EndOfFrame waits, which the ordinary one
  // refuses.
  if (endOfFrame) return p.wait == StepWait::EndOfFrame;
  switch (p.wait) {
    case StepWait::None:
    case StepWait::NextFrame: return true;
    case StepWait::GameTime: return clock_->Time() >= p.until;
    case StepWait::RealTime: return clock_->RealtimeSinceStartup() >= p.until;
    case StepWait::Signal: return p.signal && p.signal->Fired();
    case StepWait::EndOfFrame: return false;
  }
  return false;
}

void World::ResumeSteps(bool endOfFrame) {
  // Steps started during this pass have already run up to their first wait inside StartStep and
  // are not looked at again here.
  size_t n = steps_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!steps_[i].handle) continue;
    if (steps_[i].owned && !steps_[i].owner.Get()) {
      steps_[i].handle.destroy();
      steps_[i].handle = {};
      continue;
    }
    if (!StepReady(steps_[i].handle.promise(), endOfFrame)) continue;
    // A copy, because the resumed step may start others and so move the vector's elements.
    Running r = steps_[i];
    Resume(r);
    steps_[i].handle = r.handle;  // the vector may have grown; index is stable
  }
  steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [](auto& r) { return !r.handle; }), steps_.end());
}

void World::Frame() {
  clock_->Tick();
  ++frame_;
  dispatcher_.Drain();
  RunSystems(FramePhase::Input);
  RunUpdates();
  RunDelayed();
  ResumeSteps(false);
  RunSystems(FramePhase::Tween);
  RunSystems(FramePhase::Render);
  RunSystems(FramePhase::EndOfFrame);
  ResumeSteps(true);
  // Last, so that pointers taken earlier in the frame stay usable until here, even to objects
  // destroyed meanwhile.
  FlushDestroyed();
}

void World::RunFrames(int frames, int64_t msPerFrame) {
  auto* fake = dynamic_cast<FakeClock*>(clock_.get());
  // A quit request ends the run after the current frame. Otherwise 10 frames of 16 ms move a fake
  // clock by 160 ms.
  for (int i = 0; i < frames && !quit_; ++i) {
    if (fake) fake->AdvanceMs(msPerFrame);
    Frame();
  }
}

void World::SetApplicationPaused(bool paused) {
  // Repeated calls with the same state are ignored, so the clock's Pause and Resume strictly
  // alternate and components hear only of changes.
  if (paused == appPaused_) return;
  appPaused_ = paused;
  if (paused) clock_->Pause();
  else clock_->Resume();
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updatables_[i].Get();
    if (c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

}  // namespace bw
