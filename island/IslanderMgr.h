#pragma once
// The islanders: start-up builds the saved islander records from the
// islander table for a player who has none. Visits, favour, calls and
// shops come with the islanders.
#include "app/core/MonoSingleton.h"
#include "island/IslanderDataScript.h"

class IslanderMgr : public MonoSingleton<IslanderMgr> {
 public:
  void InitIslanderManager();
};

class FriendVo;
// One islander-table row as a new saved record.
Ref<IslanderDataScript::IslanderData> TransFriendJsonToData(const FriendVo& vo);

