#pragma once
// The save file's stream: the holder dictionary (text -> PlayerVo) with every
// nested record, as an MS-NRBF object graph that .NET's BinaryFormatter
// reads. Shared records, lists and dictionaries are written once and read
// back shared; dictionaries keep their order; a member that the stream does
// not hold reads as 0, false, "" or null.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/PlayerVo.h"
#include "data/player/SaveTypes.h"

using PlayerHolder = OrderedDic<std::string, Ref<PlayerVo>>;

class PlayerVoCodec {
 public:
  // The library record that the game's classes belong to.
  static constexpr std::string_view kLibrary = "Bloomwear, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The stream, from its header to its end record; false (and error set)
  // when it cannot be made.
  static bool Encode(const PlayerHolder& holder, std::vector<uint8_t>& out, std::string& error);

  struct Decoded {
    DicRef<std::string, Ref<PlayerVo>> holder;  // null when the root is no such dictionary
    std::string error;                           // set when the stream is damaged
    bool ok() const { return error.empty(); }
  };
  // Reads one stream; whatever follows its end record is ignored.
  static Decoded Decode(std::span<const uint8_t> bytes);
};
