#pragma once
// The data directory: $XDG_DATA_HOME/bloomwear (or ~/.local/share/bloomwear),
// unless set by --data-dir or a test.
#include <string>

namespace bw {

class Paths {
 public:
  static std::string DataDir();
  static void SetDataDir(std::string dir);
  // Makes the directory (and parents) when missing, private to the owner
  // (0700); false when it cannot.
  static bool EnsureDataDir();
};

}  // namespace bw
