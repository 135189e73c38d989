#pragma once
// Keys that went down in the current frame. The window's event pump starts
// each frame with BeginFrame and reports the keys pressed; components ask
// GetKeyDown during the frame. Letters are reported in lower case.
#include <string>

namespace bw {

class Keyboard {
 public:
  static void BeginFrame();
  static void Press(char key);
  static bool GetKeyDown(char key);
};

}  // namespace bw
