#pragma once
// The home character's rig: besides what every rig does, a tap on the
// character sways it and plays one of its voice clips, unless a clip is
// still sounding.
//
// Template fields (beside the rig's): "Clips" (list of clip paths).
#include <string>
#include <vector>

#include "dressing/CharacterRig.h"

namespace bw {
class AudioSource;
class Button;
}  // namespace bw

class PlayerScript : public CharacterRig {
 public:
  std::vector<std::string> Clips;
  bw::Button* playerBtn = nullptr;
  bw::AudioSource* audioSource = nullptr;

  void Init() override;
  void ClickPlayer();
  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void InitOnce() override;
};
