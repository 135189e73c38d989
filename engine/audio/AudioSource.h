#pragma once
// A sound source on an object: plays one clip at a time over the effects
// source and knows whether its last clip is still sounding, measured in
// real time against the clip's length (so it answers the same with or
// without an audio device).
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

namespace bw {

class AudioSource : public Component {
 public:
  // Plays the clip once (the previous one may still sound).
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(); }

 private:
  double until_ = -1;  // real seconds since launch when the last clip ends
};

// The length of a clip in seconds, read from its file (WAV header); 1 s when
// the file does not say.
double ClipLength(const AudioClip& clip);

}  // namespace bw
