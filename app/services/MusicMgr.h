#pragma once
// Background music and sound effects. The background loops on the music
// source; effects are one-shots on the effects source that overlap. The
// player's music and sound flags (MusicSettings) gate them. Every clip is
// named by a MusicType value, never by a file name.
#include <string>

#include "app/core/MonoSingleton.h"
#include "app/services/MusicType.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

class MusicMgr : public MonoSingleton<MusicMgr> {
 public:
  // Name of the last background asked for by PlayBg (also when no clip of
  // that name exists).
  std::string bgName;

  // Sets the background clip of that name when it exists and, with the
  // music flag on, plays it from the start; with the flag off the clip is
  // only set.
  void PlayBg(MusicType::MusicEffect bgName);
  // Sound flag on: plays the clip once at `volume` over any effect still
  // sounding. Sound flag off: silences the effects. A missing clip does
  // nothing.
  void PlayEffect(MusicType::SoundEffect effectName, float volume);
  // true plays the background (the current clip, from the start); false
  // stops it. Called when the music setting is switched.
  void StopBg(bool bl);
  // The same for the effects source, which has no clip of its own: true
  // sounds nothing, false silences every effect.
  void StopEffect(bool bl);

  float BgVolume() const;
  void SetBgVolume(float v);
  float EffectVolmue() const;
  void SetEffectVolmue(float v);

  // The clip of an enumeration value: "Music/Sound/" for a SoundEffect,
  // "Music/Music/" for a MusicEffect, then the value's name; any other type
  // loads nothing.
  template <class E>
  static bw::AudioClipPtr Load(E value) {
    constexpr std::string_view type = MusicType::TypeName<E>();
    if constexpr (type.empty()) {
      (void)value;
      return nullptr;
    } else {
      std::string path = type == "SoundEffect" ? "Music/Sound/" : "Music/Music/";
      path += MusicType::Name(value);
      return bw::Audio::Get().Load(path);
    }
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
