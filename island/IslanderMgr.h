#pragma once
// The islanders: start-up builds the saved islander records from the
// islander table for a player who has none. Visits, favour, calls and
// shops come with the islanders.
#include <cstdint>

#include "app/core/MonoSingleton.h"
#include "island/IslanderDataScript.h"

class IslanderMgr : public MonoSingleton<IslanderMgr> {
 public:
  void InitIslanderManager();

  // The calendar's week day (1 Monday to 7 Sunday) is among the islander's
  // visiting days.
  bool CheckWeek(const IslanderDataScript::IslanderData& data) const;
  // The calendar's time of day (1 sunrise to 6 night) is among its visiting
  // times.
  bool CheckTimeType(const IslanderDataScript::IslanderData& data) const;
  // Stamps the islander's landing (Unix ms, the position of the time of day
  // in its visiting times) and saves.
  void SetIslanderLandingTime(const Ref<IslanderDataScript::IslanderData>& data, int64_t time, int timeIndex);
};

class FriendVo;
// One islander-table row as a new saved record.
Ref<IslanderDataScript::IslanderData> TransFriendJsonToData(const FriendVo& vo);

