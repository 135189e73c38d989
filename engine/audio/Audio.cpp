/*
 * Plays one music track and short effects through SDL_mixer. Load finds and caches clips; decoding
 * and opening the device wait until something is played. Play and stop calls are recorded before
 * the device is looked at, so the request list and the music state work the same on a machine
 * without sound. Shutdown stops playback, frees the decoded data, and closes the mixer and then
 * SDL audio, in that order.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include "engine/audio/MixerLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"

namespace bw {
namespace {

constexpr int kEffectChannels = 16;
constexpr size_t kMaxRequests = 512;

// The sound library, opened on the first use (a clip decoded, the device
// opened); every call below runs only once it is open.
struct {
  const MixerLibrary* operator->() const { return MixerLibrary::Get(); }
} const mix;

// Maps 0 to 1 onto the mixer's integer range: 0.5 gives 64 of 128. Products above 1 are cut to
// full volume.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Clips ------------------------------------------------------------------------

AudioClip::AudioClip(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {
  size_t slash = path_.find_last_of('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioClip::~AudioClip() { Release(); }

// Clears the pointers, so when Shutdown has already released a clip, its destructor later leaves
// the closed mixer alone.
void AudioClip::Release() {
  if (chunk_) mix->FreeChunk(chunk_);
  if (music_) mix->FreeMusic(music_);
  chunk_ = nullptr;
  music_ = nullptr;
}

// Decodes on first use and keeps the result. A failure is remembered too, so a broken file is
// tried and warned about once.
Mix_Chunk* AudioClip::Chunk() {
  if (!MixerLibrary::Get()) return nullptr;
  if (!chunk_ && !chunkFailed_) {
    // The file is opened and closed here: the mixer does not free it when
    // the data is not a sound.
    if (SDL_RWops* rw = SDL_RWFromFile(file_.c_str(), "rb")) {
      chunk_ = mix->LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
    }
    if (!chunk_) {
      chunkFailed_ = true;
      Log::Warn("sound \"", path_, "\" cannot be decoded: ", SDL_GetError());
    }
  }
  return chunk_;
}

Mix_Music* AudioClip::Music() {
  if (!MixerLibrary::Get()) return nullptr;
  if (!music_ && !musicFailed_) {
    music_ = mix->LoadMUS(file_.c_str());
    if (!music_) {
      musicFailed_ = true;
      Log::Warn("music \"", path_, "\" cannot be decoded: ", SDL_GetError());
    }
  }
  return music_;
}

// Audio -----------------------------------------------------------------------

Audio& Audio::Get() { return PureSingleton<Audio>::Instance(); }

Audio::Audio() = default;

Audio::~Audio() { Shutdown(); }

// Tries to open the device once; later calls return the current state without a new attempt. After
// Shutdown that is false, so playback stays silent.
bool Audio::EnsureDevice() {
  if (deviceTried_) return deviceOpen_;
  deviceTried_ = true;
  if (!MixerLibrary::Get()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("no audio: ", SDL_GetError());
    return false;
  }
  sdlAudioInit_ = true;
  mix->Init(MIX_INIT_OGG);
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info("no audio device: ", SDL_GetError());
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
    return false;
  }
  mix->AllocateChannels(kEffectChannels);
  // Both lists are indexed by mixer channel and must have as many entries as there are channels.
  channelScale_.assign(kEffectChannels, 1.0f);
  channelClip_.assign(kEffectChannels, nullptr);
  deviceOpen_ = true;
  return true;
}

void Audio::Shutdown() {
  if (deviceOpen_) {
    mix->HaltChannel(-1);
    mix->HaltMusic();
    // Every clip came through the cache: free what the mixer decoded while
    // the mixer is still open, whoever still holds the clip.
    for (auto& [path, clip] : cache_)
      if (clip) clip->Release();
    mix->CloseAudio();
    mix->Quit();
    deviceOpen_ = false;
  }
  if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlAudioInit_ = false;
  channelClip_.clear();
  cache_.clear();
  musicClip_.reset();
}

AudioClipPtr Audio::Load(std::string_view path) {
  std::string key(path);
  // The key is the path as given, without extension handling; a hit may be a null clip remembered
  // as missing.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::string file = Resources::Resolve(path, {".wav", ".ogg"});
  AudioClipPtr clip;
  if (!file.empty()) clip.reset(new AudioClip(key, file));
  // Missing files are remembered too: a missing clip is asked for on every
  // button press.
  cache_.emplace(std::move(key), clip);
  return clip;
}

void Audio::Record(Source s, Action a, const AudioClip* clip, float volume) {
  // A full list drops its oldest half in one go, 256 of 512, so the shift does not happen on every
  // later request.
  if (requests_.size() >= kMaxRequests) requests_.erase(requests_.begin(), requests_.begin() + kMaxRequests / 2);
  requests_.push_back({s, a, clip ? clip->name() : std::string(), volume});
}

void Audio::PlayMusic() {
  Record(Source::Music, Action::Play, musicClip_.get(), musicVolume_);
  if (!musicClip_) return;
  // Set before the device is tried, so MusicPlaying answers true even without sound output.
  musicPlaying_ = true;
  if (!EnsureDevice()) return;
  if (Mix_Music* m = musicClip_->Music()) {
    mix->VolumeMusic(MixVolume(musicVolume_));
    if (mix->PlayMusic(m, musicLoop_ ? -1 : 0) != 0) Log::Warn("music cannot play: ", SDL_GetError());
  }
}

void Audio::StopMusic() {
  Record(Source::Music, Action::Stop, nullptr, musicVolume_);
  musicPlaying_ = false;
  if (deviceOpen_) mix->HaltMusic();
}

bool Audio::MusicPlaying() const {
  if (!musicPlaying_) return false;
  // The flag is not cleared when a track runs out, so for music that doesn't loop the mixer is
  // asked.
  if (deviceOpen_ && !musicLoop_) return mix->PlayingMusic() != 0;
  return true;
}

void Audio::SetMusicVolume(float v) {
  // Kept even while the device is closed; PlayMusic applies it when the music starts.
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  if (deviceOpen_) mix->VolumeMusic(MixVolume(musicVolume_));
}

void Audio::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  Record(Source::Effects, Action::PlayOneShot, clip.get(), effectVolume_ * volumeScale);
  if (!clip || !EnsureDevice()) return;
  Mix_Chunk* chunk = clip->Chunk();
  if (!chunk) return;
  int ch = mix->GroupAvailable(-1);
  if (ch < 0) {
    // Every channel sounds: the oldest effect gives way.
    ch = mix->GroupOldest(-1);
    // No channel to take over, so the effect is dropped.
    if (ch < 0) return;
    mix->HaltChannel(ch);
  }
  if (ch >= static_cast<int>(channelScale_.size())) return;
  // Holds the caller's scale without the effect volume, so that ApplyEffectVolumes can work out
  // the product again when the volume changes.
  channelScale_[static_cast<size_t>(ch)] = volumeScale;
  // Set the volume before the sound starts so that no sample plays louder.
  mix->Volume(ch, MixVolume(effectVolume_ * volumeScale));
  if (mix->PlayChannelTimed(ch, chunk, 0, -1) < 0) {
    Log::Warn("effect cannot play: ", SDL_GetError());
    return;
  }
  // Keeps the clip, and with it the decoded data the mixer reads, until another effect takes the
  // channel. The old clip is let go here, after its sound was replaced.
  channelClip_[static_cast<size_t>(ch)] = clip;
}

void Audio::StopEffects() {
  Record(Source::Effects, Action::Stop, nullptr, effectVolume_);
  if (!deviceOpen_) return;
  mix->HaltChannel(-1);
}

int Audio::EffectsPlaying() const { return deviceOpen_ ? mix->Playing(-1) : 0; }

void Audio::SetEffectVolume(float v) {
  effectVolume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyEffectVolumes();
}

// Reaches effects that are already sounding: one started at scale 0.5 plays at 0.25 once the
// effect volume drops to 0.5.
void Audio::ApplyEffectVolumes() {
  if (!deviceOpen_) return;
  for (size_t i = 0; i < channelScale_.size(); ++i)
    mix->Volume(static_cast<int>(i), MixVolume(effectVolume_ * channelScale_[i]));
}

}  // namespace bw
