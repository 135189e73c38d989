#pragma once
// The islander manager. Its operations come with the islander subsystem;
// its saved record lives with the player state (data/player/IslanderData.h)
// and keeps its name here.
#include "data/player/IslanderData.h"
#include "engine/core/GameObject.h"

class IslanderDataScript : public bw::Component {
 public:
  using IslanderData = ::IslanderData;
};
