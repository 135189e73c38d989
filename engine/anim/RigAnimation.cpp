/*
 * Plays keyframed animations on a skeleton, with several tracks, cross-fades and timed events.
 * Update advances the clocks and the fades; Apply then resets bones and slot colours and lets each
 * track's entries add their weighted offsets on top, lower tracks first. Because timelines add to
 * the pose, that reset is what keeps offsets from piling up frame after frame. Events are gathered
 * while posing and handed to the handlers afterwards. Replaced entries wait in graveyard_ until
 * the next Apply, so a TrackEntry pointer stays usable until then.
 */
#include "engine/anim/RigAnimation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Log.h"

namespace bw::rig {

// Timelines ------------------------------------------------------------------

void CurveTimeline::AddKey(float time, const float* values, CurveType curve) {
  // Keys are kept in time order; a key at the time of an existing one replaces it.
  size_t i = size_t(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  // upper_bound lands just past an equal time, so a duplicate is the key before i. With times 0
  // and 1, adding 1 again gives i = 2 and overwrites key 1.
  if (i > 0 && times_[i - 1] == time) {
    --i;
    for (int k = 0; k < values_; ++k) data_[i * size_t(values_) + size_t(k)] = values[k];
    curves_[i] = curve;
    return;
  }
  times_.insert(times_.begin() + long(i), time);
  curves_.insert(curves_.begin() + long(i), curve);
  // The three arrays run in parallel, with values_ floats in data_ for each key, so key i starts
  // at i * values_.
  data_.insert(data_.begin() + long(i) * values_, values, values + values_);
}

// Leaves out untouched and returns false when there are no keys. Times outside the keys hold the
// first or last value, and those early returns also guarantee that a key i + 1 exists for the
// blend below.
bool CurveTimeline::Sample(float time, float* out) const {
  if (times_.empty()) return false;
  size_t n = times_.size();
  auto copy = [&](size_t k) {
    for (int v = 0; v < values_; ++v) out[v] = data_[k * size_t(values_) + size_t(v)];
  };
  if (time <= times_[0]) {
    copy(0);
    return true;
  }
  if (time >= times_[n - 1]) {
    copy(n - 1);
    return true;
  }
  size_t i = size_t(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
  float t0 = times_[i], t1 = times_[i + 1];
  float t = t1 > t0 ? (time - t0) / (t1 - t0) : 0;
  // The curve of the earlier key shapes the span up to the next. Between 10 at time 0 and 20 at
  // time 1, time 0.25 gives 12.5 for Linear, about 11.56 for Smooth and 10 for Stepped.
  switch (curves_[i]) {
    case CurveType::Stepped: t = 0; break;
    case CurveType::Smooth: t = t * t * (3 - 2 * t); break;
    case CurveType::Linear: break;
  }
  const float* a = &data_[i * size_t(values_)];
  const float* b = a + values_;
  for (int v = 0; v < values_; ++v) out[v] = a[v] + (b[v] - a[v]) * t;
  return true;
}

void RotateTimeline::Apply(Skeleton& sk, float, float time, std::vector<Event>*, float alpha) const {
  float v;
  if (!Sample(time, &v)) return;
  // The key is an offset from the setup pose: a setup rotation of 30, a key of 10 and an alpha of
  // 0.5 give 35.
  sk.bones()[size_t(target_)].rotation += v * alpha;
}

void TranslateTimeline::Apply(Skeleton& sk, float, float time, std::vector<Event>*, float alpha) const {
  float v[2];
  if (!Sample(time, v)) return;
  Bone& b = sk.bones()[size_t(target_)];
  b.x += v[0] * alpha;
  b.y += v[1] * alpha;
}

void ScaleTimeline::Apply(Skeleton& sk, float, float time, std::vector<Event>*, float alpha) const {
  float v[2];
  if (!Sample(time, v)) return;
  Bone& b = sk.bones()[size_t(target_)];
  // Keys are factors of the setup scale, turned into an offset so that tracks and fades can add
  // up. Setup 2 with key 1.5 at full alpha adds 1 and gives 3.
  b.scaleX += b.data().scaleX * (v[0] - 1) * alpha;
  b.scaleY += b.data().scaleY * (v[1] - 1) * alpha;
}

void ColorTimeline::Apply(Skeleton& sk, float, float time, std::vector<Event>*, float alpha) const {
  float v[4];
  if (!Sample(time, v)) return;
  Slot& s = sk.slots()[size_t(target_)];
  const Color& setup = s.data().color;
  // Keys hold whole colours, so the difference from the setup colour is what gets weighted:
  // opacity 1 in the setup and 0 in the key give 0.5 at half weight.
  s.color.r += (v[0] - setup.r) * alpha;
  s.color.g += (v[1] - setup.g) * alpha;
  s.color.b += (v[2] - setup.b) * alpha;
  s.color.a += (v[3] - setup.a) * alpha;
}

// Unlike CurveTimeline, a key at an existing time is kept beside the old one and placed after it;
// Apply picks the last key reached, so the one added later wins.
void AttachmentTimeline::AddKey(float time, std::string name) {
  size_t i = size_t(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  times_.insert(times_.begin() + long(i), time);
  names_.insert(names_.begin() + long(i), std::move(name));
}

void AttachmentTimeline::Apply(Skeleton& sk, float lastTime, float time, std::vector<Event>*, float alpha) const {
  // The weaker side of a cross-fade leaves attachments alone.
  if (alpha < 0.5f || times_.empty() || time < times_[0]) return;
  size_t i = size_t(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
  // Set when the key is reached (or on the first apply, or after a wrap),
  // so a slot changed between keys keeps its change.
  bool reached = lastTime < 0 || lastTime > time || lastTime < times_[i];
  if (!reached) return;
  Slot& s = sk.slots()[size_t(slot_)];
  // An empty name is a key that clears the slot.
  s.attachment = names_[i].empty() ? nullptr : sk.GetAttachment(slot_, names_[i]);
}

void EventTimeline::AddKey(Event e) {
  auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const Event& x) { return t < x.time; });
  events_.insert(it, std::move(e));
}

void EventTimeline::Apply(Skeleton&, float lastTime, float time, std::vector<Event>* events, float) const {
  if (!events) return;
  for (const Event& e : events_) {
    if (e.time > time) break;
    // The span leaves out lastTime and includes time, so an event on a frame boundary fires once.
    // A lastTime of -1 lets an event at 0 fire. The keys are sorted, which is why the loop can
    // stop early.
    if (e.time > lastTime) events->push_back(e);
  }
}

// Animation ------------------------------------------------------------------

void Animation::AddTimeline(std::unique_ptr<Timeline> t) {
  // The length is read once here, so a timeline needs its keys before it is added; later ones
  // would not lengthen the animation.
  duration_ = std::max(duration_, t->Duration());
  timelines_.push_back(std::move(t));
}

void Animation::Apply(Skeleton& sk, float lastTime, float time, bool loop, std::vector<Event>* events,
                      float alpha) const {
  float d = duration_;
  if (loop && d > 0) {
    // Compares whole loops gone by. With a length of 2, going from 1.5 to 2.5 wraps: events after
    // 1.5 fire first, then those from 0 up to 0.5.
    bool wrapped = lastTime >= 0 && std::floor(lastTime / d) < std::floor(time / d);
    float t = std::fmod(time, d);
    float lt = lastTime < 0 ? lastTime : std::fmod(lastTime, d);
    if (wrapped) {
      // The end of the previous loop (its events), then this loop; other
      // timelines see lastTime > time and know a loop went by.
      for (auto& tl : timelines_) {
        if (tl->FiresEvents()) {
          // FLT_MAX takes in whatever is left of the old loop, including an event exactly at its
          // end.
          tl->Apply(sk, lt, FLT_MAX, events, alpha);
          tl->Apply(sk, -1, t, events, alpha);
        } else {
          tl->Apply(sk, lt, t, events, alpha);
        }
      }
      return;
    }
    lastTime = lt;
    time = t;
  } else {
    // Both times stop at the end. Once they are equal there, the event span is empty, so the last
    // events do not fire again on later frames.
    time = std::min(time, d);
    if (lastTime >= 0) lastTime = std::min(lastTime, d);
  }
  for (auto& tl : timelines_) tl->Apply(sk, lastTime, time, events, alpha);
}

// Track entries and the state ---------------------------------------------------

float TrackEntry::AnimationTime() const {
  float d = animation_->duration();
  // The test keeps fmod from dividing by zero for an animation without length.
  if (loop_) return d > 0 ? std::fmod(trackTime_, d) : 0;
  return std::min(trackTime_, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// An unknown name logs a warning, returns null and leaves the track playing what it had.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    Log::Warn("rig ", data_ ? data_->name : std::string(), ": no animation '", name, "'");
    return nullptr;
  }
  return SetAnimation(track, a, loop);
}

// Puts a new entry on the track and decides what becomes of the old one. An entry already shown
// becomes the new one's from_ when the two animations have a mix time, and otherwise is cut at
// once. It keeps its own from_, so quick changes form a chain of fades.
TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
  if (!animation || track < 0) return nullptr;
  if (tracks_.size() <= size_t(track)) tracks_.resize(size_t(track) + 1);
  std::unique_ptr<TrackEntry> cur = std::move(tracks_[size_t(track)]);
  auto e = std::make_unique<TrackEntry>();
  e->animation_ = animation;
  e->track_ = track;
  e->loop_ = loop;
  if (cur) {
    if (!cur->applied_) {
      // Never shown: replaced outright; what it was fading from goes on fading.
      e->from_ = std::move(cur->from_);
      // The running fade goes on from where it was, but with the mix time of the new pair of
      // animations.
      e->mixTime_ = cur->mixTime_;
      if (e->from_) e->mixDuration_ = data_->MixDuration(e->from_->animation_->name(), animation->name());
      graveyard_.push_back(std::move(cur));
    } else {
      e->mixDuration_ = data_->MixDuration(cur->animation_->name(), animation->name());
      if (e->mixDuration_ > 0)
        e->from_ = std::move(cur);
      else
        graveyard_.push_back(std::move(cur));
    }
  }
  TrackEntry* raw = e.get();
  tracks_[size_t(track)] = std::move(e);
  return raw;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)].get() : nullptr;
}

// Cuts without a fade; the next Apply resets bones and colours, so the track's share of them is
// gone then.
void AnimationState::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= tracks_.size() || !tracks_[size_t(track)]) return;
  graveyard_.push_back(std::move(tracks_[size_t(track)]));
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(int(i));
}

void AnimationState::Update(float dt) {
  dt *= timeScale;
  for (auto& slot : tracks_) {
    TrackEntry* e = slot.get();
    if (!e) continue;
    float d = dt * e->timeScale;
    e->trackTime_ += d;
    if (!e->from_) continue;
    // The fade runs on the new entry's scaled time, so slowing that entry also slows its fade.
    e->mixTime_ += d;
    if (e->mixTime_ >= e->mixDuration_) {
      // Drops the whole chain of older entries, since each one owns the entry it fades from.
      graveyard_.push_back(std::move(e->from_));
      continue;
    }
    for (TrackEntry* f = e->from_.get(); f; f = f->from_.get()) f->trackTime_ += dt * f->timeScale;
  }
}

namespace {
float MixOf(const TrackEntry& e) {
  if (!e.mixingFrom()) return 1;
  // A fade without duration counts as finished, which also avoids a division by zero.
  return e.mixDuration() > 0 ? std::min(1.0f, e.mixTime() / e.mixDuration()) : 1;
}
}  // namespace

// Applies the older entry first and shares the weight out between the two, so the parts add up to
// the weight passed in. At mix 0.25 the old animation gets 0.75 and the new one 0.25. Entries
// being faded out fire no events.
void AnimationState::ApplyEntry(TrackEntry& e, Skeleton& sk, float weight, bool withEvents) {
  float mix = MixOf(e);
  if (e.from_) ApplyEntry(*e.from_, sk, weight * (1 - mix), false);
  scratch_.clear();
  e.animation_->Apply(sk, e.lastTime_, e.trackTime_, e.loop_, withEvents ? &scratch_ : nullptr, weight * mix);
  // Set after the animation is applied, as that call needs the previous time to find the events
  // and attachment keys passed since. applied_ then tells SetAnimation that this entry has been
  // seen and can be faded from.
  e.lastTime_ = e.trackTime_;
  e.applied_ = true;
  for (auto& ev : scratch_) pending_.emplace_back(&e, std::move(ev));
}

void AnimationState::Apply(Skeleton& sk) {
  graveyard_.clear();
  sk.SetBonesToSetupPose();
  // Attachments are not reset here: they last from one frame to the next until a key or other code
  // changes them.
  for (auto& s : sk.slots()) s.color = s.data().color;
  pending_.clear();
  for (auto& slot : tracks_)
    if (slot) ApplyEntry(*slot, sk, 1, true);
  if (pending_.empty()) return;
  // Handlers may set animations or remove handlers: work on copies, and keep
  // replaced entries alive (in the graveyard) until the next apply.
  auto events = std::move(pending_);
  // A moved-from vector may still hold something, so it is emptied before its next use.
  pending_.clear();
  auto handlers = handlers_;
  for (auto& [entry, ev] : events)
    for (auto& h : handlers)
      if (std::find(handlers_.begin(), handlers_.end(), h) != handlers_.end()) h(*entry, ev);
}

void AnimationState::AddEventHandler(EventHandler handler) { handlers_.push_back(std::move(handler)); }

// Takes out the first equal handler. One added twice is called twice for an event, and needs
// removing twice.
void AnimationState::RemoveEventHandler(const EventHandler& handler) {
  auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it != handlers_.end()) handlers_.erase(it);
}

}  // namespace bw::rig
