/*
 * Finds files under the asset root and reads them whole, as binary. LoadText goes through
 * LoadBytes, which runs Resolve and hands the file it finds to ReadFile; the root string behind
 * them is computed on first use and read or replaced under one mutex.
 */
#include "engine/res/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace bw {
namespace {
std::mutex g_mutex;
std::string& RootRef() {
  static std::string root = [] {
    if (const char* env = std::getenv("BLOOMWEAR_ASSETS"); env && *env) return std::string(env);
    return std::string(BLOOMWEAR_SOURCE_DIR) + "/assets";
  }();
  return root;
}
}  // namespace

const std::string& Resources::Root() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return RootRef();
}

void Resources::SetRoot(std::string root) {
  std::lock_guard<std::mutex> lock(g_mutex);
  RootRef() = std::move(root);
}

std::string Resources::Resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
  // The ".." test covers the whole path, so even a name such as "a..b" is refused.
  if (path.empty()) return {};
  // Resource paths stay inside the asset root.
  if (path.front() == '/' || path.find("..") != std::string_view::npos) return {};
  std::string base = Root() + "/" + std::string(path);
  std::error_code ec;
  // The first extension that exists wins: with .json before .txt, "Confs/clothes" gives
  // clothes.json when both are there.
  for (auto ext : extensions) {
    std::string f = base + std::string(ext);
    if (std::filesystem::is_regular_file(f, ec)) return f;
  }
  return {};
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream os;
  os << in.rdbuf();
  // An empty file passes this test and gives an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return os.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return LoadBytes(path, {".json", ".txt", ".bytes", ""});
}

std::optional<std::string> Resources::LoadBytes(std::string_view path,
                                                std::initializer_list<std::string_view> extensions) {
  std::string f = Resolve(path, extensions);
  if (f.empty()) return std::nullopt;
  return ReadFile(f);
}

}  // namespace bw
