/*
 * Start looks up the background's three pictures, so the pointers are null until it has run.
 */
#include "garden/FlowerBgMgrScript.h"

#include "app/ui/ScreenParts.h"
#include "engine/ui/Image.h"

void FlowerBgMgrScript::Start() {
  Bg = gameObject()->GetComponent<bw::Image>();
  FlowerUp = ScreenParts::Child<bw::Image>(gameObject(), "FlowerUp");
  Cloud = ScreenParts::Child<bw::Image>(gameObject(), "Cloud");
}
