/*
 * Lets two key presses pause and resume the photo character; with no PlayerPhotoScript as target,
 * the keys do nothing.
 */
#include "dressing/SpinePhotoChage.h"

#include "dressing/PlayerPhotoScript.h"
#include "engine/core/Keyboard.h"

void SpinePhotoChage::Update() {
  auto* rig = dynamic_cast<PlayerPhotoScript*>(target);
  if (!rig) return;
  if (bw::Keyboard::GetKeyDown('t')) rig->PauseSpineAnim();
  if (bw::Keyboard::GetKeyDown('y')) rig->ContinueSpineAnim();
}
