/*
 * Passes music and effect requests to the one shared bw::Audio, which holds the clips and volumes.
 * The settings flags are read at each play request, so a changed flag alone does not stop music
 * already playing.
 */
#include "app/services/MusicMgr.h"

#include "app/services/MusicSettings.h"

void MusicMgr::Awake() {
  MonoSingleton<MusicMgr>::Awake();
  // The background source loops; neither source plays yet.
  bw::Audio::Get().SetMusicLoop(true);
}

void MusicMgr::OnDestroy() {
  // The sources go with the manager's object.
  bw::Audio& a = bw::Audio::Get();
  a.StopMusic();
  a.StopEffects();
}

void MusicMgr::PlayBg(MusicType::MusicEffect name) {
  bgName = std::string(MusicType::Name(name));
  bw::AudioClipPtr clip = Load(name);
  // The previous clip stays set and goes on playing, although bgName already holds the new name.
  if (!clip) return;
  bw::Audio& a = bw::Audio::Get();
  // Set even with music off, so that StopBg(true) has a clip to start later.
  a.SetMusicClip(std::move(clip));
  if (MusicSettings::Current().isMusic()) a.PlayMusic();
}

void MusicMgr::PlayEffect(MusicType::SoundEffect effectName, float volume) {
  bw::AudioClipPtr clip = Load(effectName);
  if (!clip) return;
  bw::Audio& a = bw::Audio::Get();
  if (MusicSettings::Current().isSound()) a.PlayOneShot(clip, volume);
  else a.StopEffects();
}

void MusicMgr::StopBg(bool bl) {
  bw::Audio& a = bw::Audio::Get();
  // Does not look at the music flag; the caller has decided.
  if (bl) a.PlayMusic();
  else a.StopMusic();
}

void MusicMgr::StopEffect(bool bl) {
  if (!bl) bw::Audio::Get().StopEffects();
}

float MusicMgr::BgVolume() const { return bw::Audio::Get().musicVolume(); }
void MusicMgr::SetBgVolume(float v) { bw::Audio::Get().SetMusicVolume(v); }
float MusicMgr::EffectVolmue() const { return bw::Audio::Get().effectVolume(); }
void MusicMgr::SetEffectVolmue(float v) { bw::Audio::Get().SetEffectVolume(v); }
