#pragma once
// What the game asks of the device: a stable identifier, opening a web page
// in the browser, keeping the screen awake and quitting.
#include <functional>
#include <string>

namespace bw {

class Platform {
 public:
  // A random identifier made on the first call of an installation and kept
  // in "<data dir>/device-id" (32 lower-case hex digits). It names the
  // installation, not the person; nothing about the machine goes into it.
  static std::string DeviceUniqueIdentifier();
  // Opens the page in the desktop browser (SDL_OpenURL). Tests and runs
  // without a screen install an opener that records instead.
  static bool OpenURL(const std::string& url);
  using UrlOpener = std::function<bool(const std::string&)>;
  static void SetUrlOpener(UrlOpener opener);  // empty: back to the browser
  // The screen saver stays off while the game runs.
  static void KeepScreenOn();
};

}  // namespace bw
