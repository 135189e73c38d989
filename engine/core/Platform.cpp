/*
 * Keeps the installation's identifier in the data directory and hands page and screen requests to
 * SDL, unless an installed opener takes the page.
 */
#include "engine/core/Platform.h"

#include <SDL.h>

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"

namespace bw {

namespace {
Platform::UrlOpener& Opener() {
  static Platform::UrlOpener opener;
  // The static flag makes the registration run once, at the first use; the reset empties the
  // opener, which sends pages to SDL again.
  static const bool registered = [] {
    Resets::Register([] { opener = nullptr; });
    return true;
  }();
  (void)registered;
  return opener;
}

bool Hex32(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

std::string Platform::DeviceUniqueIdentifier() {
  const std::string file = Paths::DataDir() + "/device-id";
  std::string id;
  if (std::ifstream in(file); in) std::getline(in, id);
  // A missing, cut or upper-case line fails the check, and a new identifier is drawn and written
  // over it.
  if (Hex32(id)) return id;
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  static const char* hex = "0123456789abcdef";
  id.clear();
  // Each digit takes the low four bits of a fresh draw: 13 gives 'd'.
  for (int i = 0; i < 32; ++i) id += hex[gen() & 15];
  if (Paths::EnsureDataDir()) {
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
  }
  return id;
}

bool Platform::OpenURL(const std::string& url) {
  if (Opener()) return Opener()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("could not open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

void Platform::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

void Platform::KeepScreenOn() { SDL_DisableScreenSaver(); }

}  // namespace bw
