#include "engine/core/Paths.h"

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
  std::error_code ec;
  std::filesystem::create_directories(DataDir(), ec);
  return std::filesystem::is_directory(DataDir(), ec);
}

}  // namespace bw
