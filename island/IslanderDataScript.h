#pragma once
// The islander data manager. Its operations come with the islander subsystem;
// its saved record lives with the player state (data/player/IslanderData.h)
// and keeps its name here.
#include <vector>

#include "data/player/IslanderData.h"
#include "app/core/MonoSingleton.h"

class IslanderDataScript : public MonoSingleton<IslanderDataScript> {
 public:
  using IslanderData = ::IslanderData;

  // A player without islanders gets one record per islander-table row,
  // saved; the saved records are kept otherwise.
  void InitIslanderData();
  // A new list of every islander record: by unlock level, visiting ones
  // first, then by id.
  std::vector<Ref<IslanderData>> GetAllIslander() const;
};
