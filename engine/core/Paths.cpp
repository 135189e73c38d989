#include "engine/core/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Singletons.h"

namespace bw {
namespace {
std::mutex g_mutex;
std::string g_dir;

std::string DefaultDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/bloomwear";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/bloomwear";
  return "bloomwear-data";
}
}  // namespace

std::string Paths::DataDir() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_dir.empty()) g_dir = DefaultDir();
  return g_dir;
}

void Paths::SetDataDir(std::string dir) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_dir = std::move(dir);
}

bool Paths::EnsureDataDir() {
  // It holds the save (the player's name and identity token): every folder
  // made here is the owner's alone. Folders that exist are left as they are.
  const std::string dir = DataDir();
  for (size_t at = dir.find('/', 1);; at = dir.find('/', at + 1)) {
    const std::string part = dir.substr(0, at);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) break;
    if (at == std::string::npos) break;
  }
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace bw
