#pragma once
// Sound: clips loaded by resource path and two sources, one for music (a
// clip that loops) and one for effects (overlapping one-shots).
//
// Clips are WAV or OGG files under the asset root ("Music/Sound/eff_seed"
// reads assets/Music/Sound/eff_seed.wav or .ogg), decoded by SDL_mixer once
// and kept. The audio device opens on first use; when it cannot open (no
// sound card, SDL_AUDIODRIVER=dummy in tests) everything still answers and
// nothing sounds: a clip exists when its file does, and every request is
// written to the request log, which tests read.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace bw {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Resource path without extension ("Music/Music/MainScene").
  const std::string& path() const { return path_; }
  // Last part of the path ("MainScene").
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }

 private:
  friend class Audio;
  AudioClip(std::string path, std::string file);
  Mix_Chunk* Chunk();   // decoded on first use, when the device is open
  _Mix_Music* Music();  // opened for streaming on first use
  void Release();       // frees the decoded data (before the device closes)

  std::string path_, name_, file_;
  Mix_Chunk* chunk_ = nullptr;
  _Mix_Music* music_ = nullptr;
  bool chunkFailed_ = false, musicFailed_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
 public:
  enum class Source { Music, Effects };
  enum class Action { Play, Stop, PlayOneShot };
  // One request to a source, as made (whether or not anything sounded).
  struct Request {
    Source source;
    Action action;
    std::string clip;  // clip name; empty for a stop or a play without clip
    float volume;      // music: the source volume; effect: volume x scale
  };

  // The process-wide audio; reset (sounds stopped, device closed, cache and
  // log cleared) by bw::Resets::ResetAll.
  static Audio& Get();
  ~Audio();
  Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The clip at a resource path, or null when no WAV/OGG file is there.
  AudioClipPtr Load(std::string_view path);

  // Music source ------------------------------------------------------------
  void SetMusicClip(AudioClipPtr clip) { musicClip_ = std::move(clip); }
  const AudioClipPtr& musicClip() const { return musicClip_; }
  void SetMusicLoop(bool loop) { musicLoop_ = loop; }
  bool musicLoop() const { return musicLoop_; }
  // Plays the clip from the start (looping when set); no clip: nothing.
  void PlayMusic();
  void StopMusic();
  // True from PlayMusic until StopMusic (or, with the device open, the end
  // of a clip that does not loop).
  bool MusicPlaying() const;
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float v);

  // Effects source ----------------------------------------------------------
  // Plays once at effectVolume x volumeScale, over whatever still sounds.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  // Silences every effect that sounds.
  void StopEffects();
  // Effects sounding now (0 without a device).
  int EffectsPlaying() const;
  float effectVolume() const { return effectVolume_; }
  void SetEffectVolume(float v);

  // The device ----------------------------------------------------------------
  // Opens the device if it is not open yet; false when it cannot be opened
  // (then every later call is silent and this does not retry).
  bool EnsureDevice();
  bool DeviceOpen() const { return deviceOpen_; }

  // Request log -----------------------------------------------------------
  const std::vector<Request>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  void Record(Source s, Action a, const AudioClip* clip, float volume);
  void Shutdown();
  void ApplyEffectVolumes();

  std::unordered_map<std::string, AudioClipPtr> cache_;
  AudioClipPtr musicClip_;
  bool musicLoop_ = true;
  bool musicPlaying_ = false;
  float musicVolume_ = 1.0f;
  float effectVolume_ = 1.0f;
  std::vector<float> channelScale_;     // per effect channel: the one-shot's scale
  std::vector<AudioClipPtr> channelClip_;  // keeps a sounding chunk alive
  bool deviceTried_ = false;
  bool deviceOpen_ = false;
  bool sdlAudioInit_ = false;
  std::vector<Request> requests_;
};

}  // namespace bw
