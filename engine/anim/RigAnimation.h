#pragma once
// Animations of a rig and the state that plays them.
//
// An animation is a set of timelines, each keying one property (a bone's
// rotation, translation or scale, a slot's colour or attachment) or firing
// named events. Every frame the state first returns the bones and slot
// colours to the setup pose, then adds what each playing animation keys
// (a property an animation does not key stays at the setup pose), so a
// cross-fade from one animation to the next is a plain blend of the two.
// Slot attachments are set when an attachment key is reached and otherwise
// left as they are.
//
// Tracks: each track plays one animation, once (holding its last pose) or
// looping; setting a new one cross-fades from the old one over the mix
// duration the rig gives for that pair. Events keyed by the playing
// animation are delivered to the handlers after the frame's pose is built;
// a handler may set a new animation.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigSkeleton.h"
#include "engine/core/Delegate.h"

namespace bw::rig {

enum class CurveType { Linear, Stepped, Smooth };

struct Event {
  const EventData* data = nullptr;
  float time = 0;  // animation time it was keyed at
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  const std::string& name() const { return data->name; }
};

class Timeline {
 public:
  virtual ~Timeline() = default;
  // Adds alpha times (keyed value - setup value) at `time`. lastTime is the
  // animation time of the previous apply (-1 the first time); events reached
  // in (lastTime, time] are appended to `events` when it is not null.
  virtual void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
                     float alpha) const = 0;
  virtual float Duration() const = 0;
  virtual bool FiresEvents() const { return false; }
};

// Keys of one to four floats with a curve to the next key.
class CurveTimeline : public Timeline {
 public:
  CurveTimeline(int target, int values) : target_(target), values_(values) {}
  void AddKey(float time, const float* values, CurveType curve);
  float Duration() const override { return times_.empty() ? 0 : times_.back(); }
  int target() const { return target_; }
  size_t keys() const { return times_.size(); }

 protected:
  // Values at `time` into out (values_ floats); false when there are no keys.
  bool Sample(float time, float* out) const;
  int target_;
  int values_;
  std::vector<float> times_;
  std::vector<float> data_;
  std::vector<CurveType> curves_;
};

class RotateTimeline : public CurveTimeline {
 public:
  explicit RotateTimeline(int bone) : CurveTimeline(bone, 1) {}
  void Apply(Skeleton&, float, float, std::vector<Event>*, float) const override;
};
class TranslateTimeline : public CurveTimeline {
 public:
  explicit TranslateTimeline(int bone) : CurveTimeline(bone, 2) {}
  void Apply(Skeleton&, float, float, std::vector<Event>*, float) const override;
};
class ScaleTimeline : public CurveTimeline {
 public:
  explicit ScaleTimeline(int bone) : CurveTimeline(bone, 2) {}
  void Apply(Skeleton&, float, float, std::vector<Event>*, float) const override;
};
class ColorTimeline : public CurveTimeline {
 public:
  explicit ColorTimeline(int slot) : CurveTimeline(slot, 4) {}
  void Apply(Skeleton&, float, float, std::vector<Event>*, float) const override;
};

class AttachmentTimeline : public Timeline {
 public:
  explicit AttachmentTimeline(int slot) : slot_(slot) {}
  void AddKey(float time, std::string name);  // empty: no attachment
  void Apply(Skeleton&, float lastTime, float time, std::vector<Event>*, float alpha) const override;
  float Duration() const override { return times_.empty() ? 0 : times_.back(); }

 private:
  int slot_;
  std::vector<float> times_;
  std::vector<std::string> names_;
};

class EventTimeline : public Timeline {
 public:
  void AddKey(Event e);
  void Apply(Skeleton&, float lastTime, float time, std::vector<Event>* events, float alpha) const override;
  float Duration() const override { return events_.empty() ? 0 : events_.back().time; }
  bool FiresEvents() const override { return true; }

 private:
  std::vector<Event> events_;  // by time
};

class Animation {
 public:
  Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  void AddTimeline(std::unique_ptr<Timeline> t);
  const std::vector<std::unique_ptr<Timeline>>& timelines() const { return timelines_; }
  // Applies every timeline at `time` (wrapped or held by `loop`).
  void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event>* events,
             float alpha) const;

 private:
  std::string name_;
  float duration_;
  std::vector<std::unique_ptr<Timeline>> timelines_;
};

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  bool loop() const { return loop_; }
  // Seconds played since the entry was set (scaled).
  float trackTime() const { return trackTime_; }
  // Position in the animation: wrapped when looping, held at the end when not.
  float AnimationTime() const;
  bool IsComplete() const { return !loop_ && trackTime_ >= animation_->duration(); }
  float mixDuration() const { return mixDuration_; }
  float mixTime() const { return mixTime_; }
  const TrackEntry* mixingFrom() const { return from_.get(); }
  float timeScale = 1;

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float trackTime_ = 0;
  float lastTime_ = -1;  // animation time of the previous apply
  bool applied_ = false;
  float mixTime_ = 0, mixDuration_ = 0;
  std::unique_ptr<TrackEntry> from_;
};

class AnimationState {
 public:
  using EventHandler = Delegate<const TrackEntry&, const Event&>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Plays the named animation on the track, replacing what plays there
  // (cross-faded). Null, with a log line, when the rig has no such animation.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by dt seconds times the time scale.
  void Update(float dt);
  // Poses the skeleton (bones and slot colours from the setup pose, then
  // every track), then hands the events reached to the handlers.
  void Apply(Skeleton& skeleton);

  // 1 plays at normal speed, 0 freezes.
  float timeScale = 1;

  void AddEventHandler(EventHandler handler);
  void RemoveEventHandler(const EventHandler& handler);
  size_t EventHandlerCount() const { return handlers_.size(); }

 private:
  void ApplyEntry(TrackEntry& e, Skeleton& sk, float weight, bool withEvents);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<TrackEntry>> tracks_;
  std::vector<std::unique_ptr<TrackEntry>> graveyard_;  // replaced entries, freed at the next apply
  std::vector<EventHandler> handlers_;
  std::vector<std::pair<const TrackEntry*, Event>> pending_;
  std::vector<Event> scratch_;
};

}  // namespace bw::rig
