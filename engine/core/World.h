#pragma once
// The world: scene roots, the frame loop, time, chance, the main-thread
// dispatcher, delayed calls, resumable steps and the destroy queue.
//
// One frame, in order: queued main-thread actions -> input systems ->
// Start/Update/LateUpdate -> delayed calls and resumed steps -> tween
// systems -> render systems -> end-of-frame steps -> destroy queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Step.h"

namespace bw {

enum class FramePhase { Input, Tween, Render, EndOfFrame };

class World {
 public:
  // The world takes the clock and random facility it is given (a system
  // clock and the default facility when null) and becomes Current().
  explicit World(std::unique_ptr<Clock> clock = nullptr, std::unique_ptr<RandomFacility> random = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  // From any thread: queues an action for the next frame of the current
  // world. Dropped (false) when no world is running, so a service thread
  // that outlives a world never touches a dead one.
  static bool PostToMain(std::function<void()> action);

  Clock& clock() { return *clock_; }
  RandomFacility& random() { return *random_; }
  void SetRandom(std::unique_ptr<RandomFacility> r) { random_ = std::move(r); }
  Dispatcher& dispatcher() { return dispatcher_; }
  uint64_t FrameCount() const { return frame_; }

  // Objects ----------------------------------------------------------------
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  size_t RootCount() const { return roots_.size(); }
  GameObject* Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  // First root with that name, then the rest of the path below it.
  GameObject* Find(std::string_view path) const;
  // Keeps a root object (and its tree) across UnloadScene.
  void DontDestroyOnLoad(GameObject* go);
  // Destroys every root that is not persistent.
  void UnloadScene();

  // Hides and unlists at once; hooks run and memory goes at the end of the
  // frame. Handles to the object resolve to null from this call on.
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Same, with the hooks run inside the call (the memory still goes at the
  // end of the frame).
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);

  // Frame -------------------------------------------------------------------
  void Frame();
  // Runs `frames` frames, advancing a fake clock by `msPerFrame` before each
  // (a system clock just runs them).
  void RunFrames(int frames, int64_t msPerFrame = 16);

  using SystemId = uint64_t;
  SystemId AddSystem(FramePhase phase, std::function<void()> fn);
  void RemoveSystem(SystemId id);

  // Application focus: pausing freezes game time and tells every active
  // component; resuming tells them again.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return appPaused_; }

  // Delayed calls and steps. An owner of null means "no owner": the call
  // is made whatever happens.
  uint64_t Invoke(const Object* owner, double seconds, std::function<void()> fn, std::string name = {},
                  bool realTime = false);
  void CancelInvoke(const Object* owner, const std::string& name);  // empty name: all of owner's
  bool IsInvoking(const Object* owner, const std::string& name) const;
  uint64_t StartStep(const Object* owner, Step step);
  void StopStep(uint64_t id);
  void StopSteps(const Object* owner);
  size_t RunningSteps() const;

  // Requests the main loop to end (the entry point reads it).
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  friend class GameObject;
  friend class Component;

  struct Delayed {
    uint64_t id;
    ObjectRef owner;
    bool owned;
    int64_t dueMicros;
    bool realTime;
    std::string name;
    std::function<void()> fn;
  };
  struct Running {
    uint64_t id;
    ObjectRef owner;
    bool owned;
    Step::Handle handle;
  };
  struct System {
    SystemId id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void RegisterComponent(Component* c);
  void RunSystems(FramePhase phase);
  void RunUpdates();
  void RunDelayed();
  void ResumeSteps(bool endOfFrame);
  bool StepReady(const Step::Promise& p, bool endOfFrame) const;
  void Resume(Running& r);
  void Kill(Running& r);
  void FlushDestroyed();
  void RunDestroyHooks(GameObject* go);
  void RunDestroyHook(Component* c);
  int64_t NowMicros(bool realTime) const;

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RandomFacility> random_;
  Dispatcher dispatcher_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Weak<Component>> updatables_;
  std::vector<Delayed> delayed_;
  std::vector<Running> steps_;
  std::vector<System> systems_;
  std::vector<std::unique_ptr<GameObject>> doomedObjects_;
  std::vector<std::unique_ptr<Component>> doomedComponents_;
  // Destroyed immediately (hooks run), freed at the end of the frame.
  std::vector<std::unique_ptr<GameObject>> spentObjects_;
  std::vector<std::unique_ptr<Component>> spentComponents_;
  uint64_t nextId_ = 1;
  uint64_t resumingId_ = 0;
  bool stopCurrent_ = false;
  uint64_t frame_ = 0;
  bool appPaused_ = false;
  bool quit_ = false;
  World* previous_ = nullptr;
};

}  // namespace bw
