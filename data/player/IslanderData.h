#pragma once
// The saved record of one islander, saved with the player state. The game
// names it IslanderDataScript.IslanderData: the islander manager
// (island/IslanderDataScript.h) keeps that name for it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/SaveTypes.h"

struct IslanderData {
  // One saved shop slot.
  struct shopState {
    int OnlyId = 0;
    int Id = 0;
    int Num = 0;
    int BuyType = 0;
    int BuyNum = 0;
    bool IsLock = false;
    bool isBuy = false;
    int needFavo = 0;
  };

  int ID = 0;
  std::string name;
  std::string head;
  std::string QIconRes;
  std::string QPicRES;
  std::string describe;
  std::string textStr;
  std::string textStr1;
  int unlockLev = 0;
  int shopType = 0;
  // Null when the table's text is empty.
  ListRef<int> DayTimeList;
  ListRef<int> WeekTimeList;
  ListRef<int> ShopByGemcoiinList;
  ListRef<int> ShopByVideoList;
  bool isSignIn = false;
  int Favorability = 0;
  ListRef<Ref<shopState>> shopList;
  int64_t LanderTime = 0;
  int LanderIndex = 0;
  int64_t Time = 0;
  bool isClick = false;
  bool isNormalSingle = false;
  bool isClickSingle = false;
  int BuyNum = 0;
};
