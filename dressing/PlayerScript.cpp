/*
 * Adds the tap reaction to the rig. Init finds the audio source and the button before it runs the
 * base Init, because InitOnce can attach the tap handler only once playerBtn is set.
 */
#include "dressing/PlayerScript.h"

#include "app/core/Utils.h"
#include "dressing/SpineAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTemplate.h"

void PlayerScript::ReadTemplateFields(const bw::TemplateFields& f) {
  CharacterRig::ReadTemplateFields(f);
  if (f.Has("Clips")) Clips = f.GetStringList("Clips");
}

void PlayerScript::Init() {
  audioSource = GetComponent<bw::AudioSource>();
  playerBtn = GetComponent<bw::Button>();
  CharacterRig::Init();
}

void PlayerScript::InitOnce() {
  if (playerBtn) playerBtn->onClick.AddListener(this, &PlayerScript::ClickPlayer);
}

void PlayerScript::ClickPlayer() {
  int k = Utils::RandomNum(0, int(Clips.size()), 0);
  if (audioSource && audioSource->isPlaying()) return;
  updateSpineAnim(0, SpineAnimName(SpineAnim::yaobai), false);
  // The index is checked against Clips, so with an empty list the character still sways, without a
  // sound.
  if (audioSource && k >= 0 && k < int(Clips.size())) audioSource->PlayOneShot(bw::Audio::Get().Load(Clips[size_t(k)]));
}
