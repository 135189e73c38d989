#pragma once
// Whole-file reads and crash-safe replacement of a file. A replacement is
// written to a fresh temporary file beside it ("<path>.tmp-<pid>-<n>",
// created exclusively, never through a link planted at that name, readable
// by the owner only), flushed to the disk, then renamed over the file and
// the directory flushed, so that at every moment the file holds either the
// old or the new bytes, never a mixture. The file it replaces can be kept
// under another name in the same step (the save's backup), without copying
// it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SaveFile {
 public:
  enum class Status {
    Ok,
    Missing,      // read: there is no such file
    OpenFailed,   // read: the file exists but cannot be opened
    ReadFailed,   // read: an error while reading
    CreateFailed, // write: the temporary file cannot be made
    WriteFailed,  // write: an error while writing or flushing the temporary file
    RenameFailed, // write: the temporary file cannot take the file's place
  };

  // Faults to inject, for tests of interrupted saves.
  struct Faults {
    // Writes only this many bytes of the temporary file and stops there as a
    // crash would, leaving the partial temporary file behind (-1: off).
    int64_t stopTempAfter = -1;
    // The rename over the file fails; the temporary file is left behind.
    bool failRename = false;
  };
  static Faults& InjectedFaults();
  // Whether replacements flush to the disk (on; measurements of the cost
  // of the flush alone turn it off).
  static bool& FlushToDisk();

  static Status ReadAll(const std::string& path, std::vector<uint8_t>& out, std::string& error);
  // Replaces the file at path by bytes. On failure the file at path is
  // untouched. With keepPrevious set, the file that path held (if any)
  // takes that name as the new bytes take its place: by one atomic swap
  // and a rename where the file system has them, else by a hard link.
  static Status Replace(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                        const std::string& keepPrevious = {});
  // Moves a file aside under "<path>.corrupt-<unixMs>" (with a counter when
  // that name is taken); never overwrites. The new name, or "" on failure.
  static std::string MoveAside(const std::string& path, int64_t unixMs, std::string& error);

  static bool Exists(const std::string& path);
  static void Remove(const std::string& path);
  // Removes what interrupted replacements of path left behind (its
  // temporary files); links are removed, never followed.
  static void RemoveTemps(const std::string& path);
  // The temporary name that the next replacement of path tries first.
  static std::string NextTempPath(const std::string& path);
};
