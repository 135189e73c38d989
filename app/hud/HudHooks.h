#pragma once
// What the HUD and the profile pop-up read of the features above the shell:
// the islanders, the popularity texts, the rookie chain, the little fairy,
// the saved outfits and the guide overlay. The composition root
// (app/GameSetup.cpp) installs them at start-up from the features' own
// folders. A hook left empty answers "nothing": no islanders, empty texts,
// no rookie task, an idle fairy; an empty action does nothing. Reset for
// tests by bw::Resets::ResetAll.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/player/IslanderData.h"
#include "data/player/SaveTypes.h"

namespace bw {
class GameObject;
}

class HudHooks {
 public:
  // Islanders ---------------------------------------------------------------
  // Every islander record: by unlock level, visiting ones first, then by id.
  std::function<std::vector<Ref<IslanderData>>()> allIslanders;
  // The calendar's week day / time of day is among the islander's visiting
  // days / times.
  std::function<bool(const IslanderData&)> checkWeek;
  std::function<bool(const IslanderData&)> checkTimeType;
  // Stamps the islander's landing (Unix ms, position of the time of day in
  // its visiting times) and saves.
  std::function<void(const Ref<IslanderData>&, int64_t time, int timeIndex)> setLandingTime;

  // Popularity --------------------------------------------------------------
  // The profile's popularity line and fan count.
  std::function<std::string()> popularityLine;
  std::function<std::string()> fansLine;

  // Rookie chain ------------------------------------------------------------
  // The id of the current rookie task (its place in the chain).
  std::function<int()> currentRookieId;

  // Little fairy ------------------------------------------------------------
  // True while the hired fairy is at work.
  std::function<bool()> littleFairyWorking;

  // Outfits -----------------------------------------------------------------
  // Saves the current look as an outfit.
  std::function<void()> saveOutfit;

  // Guide overlay -----------------------------------------------------------
  // Ends the overlay's guide on this button (before the HUD closes the
  // overlay).
  std::function<void(bw::GameObject* button)> hideGuideButton;

  static const HudHooks& Current();
  static void Install(HudHooks hooks);
};
