#pragma once
// The short text toast, for code below the window manager (services, the
// player store). The shell installs the way it is shown at start-up (the
// toast "TipsTipView"); without one the text is logged.
#include <functional>
#include <string>

class Tips {
 public:
  static void Show(const std::string& text);
  // Null puts the log line back. Reset for tests by bw::Resets::ResetAll.
  static void Install(std::function<void(const std::string&)> show);
};
