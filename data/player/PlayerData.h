#pragma once
// The save file "PlayerData" in the data directory: the start-up load, the
// new player and the write of the holder.
//
// The file is replaced whole and crash-safely (a fresh temporary file in the
// same directory, flushed, renamed over it) and carries a digest of its
// stream. At each save the file it replaces, which passed the checks (it was
// loaded or written in this run), becomes "PlayerData.bak" in the same step:
// the backup is always the save before the last one, never a file that
// failed a check. A file that cannot be read, or fails the digest or the
// shape check, is moved aside under "PlayerData.corrupt-<unixMs>" (never
// overwritten) and the backup is loaded instead, losing at most the last
// change; only when no backup loads does start-up begin a new player.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/player/PlayerVoCodec.h"

class PlayerData {
 public:
  // The full file name: the data directory followed by "/PlayerData",
  // fixed at its first use.
  static const std::string& path();
  static std::string BackupPath() { return path() + ".bak"; }

  // Start-up: fills PersonData::playerVo from the save, or creates and saves
  // the new player when there is none. Call once, after the content tables
  // are loaded and before anything uses PlayerDataUtil. False (error set)
  // when a new player was needed and cannot be created: start-up stops.
  static bool LoadPerson(std::string* error = nullptr);
  // The new player, added to the holder under "playerVo" and written; false
  // (error names the table and row) when the room table has no row "1".
  static bool InitPreson(std::string* error = nullptr);
  // Writes the holder to the file; false when it could not be written (the
  // previous file is then left as it was).
  static bool SavePresonData(const PlayerHolder& holder);

  // The stream followed by zero bytes up to the writer's buffer size (as a
  // buffer that starts empty and grows to the largest of the size needed,
  // 256 bytes and twice its size). Empty when it cannot be encoded.
  static std::vector<uint8_t> Object2Bytes(const PlayerHolder& holder);
  // The holder read from a save file's bytes, or null when they are damaged
  // or hold something else (error tells what, and where).
  static DicRef<std::string, Ref<PlayerVo>> Bytes2Object(std::span<const uint8_t> bytes, std::string* error = nullptr);

  // What the last LoadPerson did, for the start-up log and tests.
  enum class LoadOutcome { None, Loaded, LoadedBackup, NewPlayer, NewPlayerAfterLoss };
  static LoadOutcome LastOutcome();
  // Where unreadable files were moved by the last LoadPerson.
  static const std::vector<std::string>& MovedAside();
  // False when an unreadable save could not be moved aside: saving is then
  // refused for the run so that it is never overwritten.
  static bool SavingAllowed();
};
