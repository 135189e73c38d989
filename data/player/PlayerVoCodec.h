#pragma once
// The save file's stream: the holder dictionary (text -> PlayerVo) with every
// nested record, as an MS-NRBF object graph that .NET's BinaryFormatter
// reads. Shared records, lists and dictionaries are written once and read
// back shared; dictionaries keep their order and counters; null texts stay
// null.
//
// Reading checks the stream's shape strictly: every member a saved record
// needs must be stored, under its stored name and type (only the members
// their owners make again, see MadeAgainWhenMissing, may be missing: they
// read as null), and no member the game does not know; counts, lengths and
// references must be in bounds. The error names the record and member.
//
// A save file holds the stream, then its digest (AppendDigest), then zeros:
// every reader of the format stops at the end record, so the file is still a
// valid stream for any of them. Decode checks the digest when there is one;
// a file without one (older, or written elsewhere) must hold only zeros
// after the stream. Bytes gone wrong in the zeros after a digest that holds
// are only noted: the stream is good.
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

  // Adds the digest of the stream in `stream` after its end record.
  static void AppendDigest(std::vector<uint8_t>& stream);

  struct Decoded {
    DicRef<std::string, Ref<PlayerVo>> holder;  // set when the stream reads
    std::string error;                           // set when it does not: what is damaged, and where
    bool digest = false;                         // the stream carried our digest (and matched it)
    std::string note;                            // damage found outside the stream, which it survived
    bool ok() const { return error.empty(); }
  };
  // Reads a save file's bytes: the stream straight into the records, then
  // what follows its end record (a digest and zeros, or zeros only).
  static Decoded Decode(std::span<const uint8_t> bytes);
};
