/*
 * Starts the two half-second vertical node moves, which differ only in direction and easing.
 */
#include "app/core/Utils.h"
#include "engine/anim/Moves.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kNodeShift = 5.0f;  // world units
constexpr float kNodeTime = 0.5f;   // seconds

void MoveNodeY(bw::GameObject* node, float units, bw::Ease ease) {
  bw::RectTransform* rt = bw::RectTransform::Of(node);
  if (!rt) return;
  // Measured from the position at the call, even in mid-move: 5 * 192 = 960 canvas units away.
  float y = rt->position().y + units * Utils::WorldUnit;
  bw::Moves::MoveTo(node, bw::MoveArgs().y(y).time(kNodeTime).easetype(ease));
}

}  // namespace

void Utils::NodeTweenUp(bw::GameObject* node) { MoveNodeY(node, -kNodeShift, bw::MoveArgs::kDefaultEase); }

void Utils::NodeTweenDown(bw::GameObject* node) { MoveNodeY(node, kNodeShift, bw::Ease::Spring); }
