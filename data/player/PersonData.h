#pragma once
// The in-memory holder of the saved record: after a load or a save it holds
// one entry, "playerVo". The save file holds this dictionary.
#include <string>

#include "data/player/PlayerVo.h"
#include "data/player/SaveTypes.h"

class PersonData {
 public:
  // Null after a load whose root was not a dictionary of text to PlayerVo.
  static inline DicRef<std::string, Ref<PlayerVo>> playerVo = NewDic<std::string, Ref<PlayerVo>>();

  // The holder's entry "playerVo", or null.
  static Ref<PlayerVo> Entry() { return playerVo ? playerVo->Get("playerVo") : nullptr; }
};
