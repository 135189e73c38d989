#pragma once
// The islander record store and its saved records. The store's manager
// operations come with the islander subsystem; the records are saved with
// the player state.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/SaveTypes.h"
#include "engine/core/GameObject.h"

class IslanderDataScript : public bw::Component {
 public:
  // The saved record of one islander.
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
};
