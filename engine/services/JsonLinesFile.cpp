/*
 * Appends lines to a size-limited file, opening and closing it for each one; Append rotates first
 * when the new line would not fit.
 */
#include "engine/services/JsonLinesFile.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace bw {

JsonLinesFile::JsonLinesFile(std::string name, int64_t maxBytes, int keepOld)
    : name_(std::move(name)), maxBytes_(maxBytes < 1024 ? 1024 : maxBytes), keepOld_(keepOld < 1 ? 1 : keepOld) {}

std::string JsonLinesFile::Path() const { return Paths::DataDir() + "/" + name_; }

void JsonLinesFile::Rotate(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove(path + "." + std::to_string(keepOld_), ec);
  // Oldest first, so no file is overwritten before it has moved: with keepOld_ 3, .3 is deleted,
  // .2 becomes .3 and .1 becomes .2.
  for (int i = keepOld_ - 1; i >= 1; --i) {
    std::string from = path + "." + std::to_string(i);
    if (fs::exists(from, ec)) fs::rename(from, path + "." + std::to_string(i + 1), ec);
  }
  fs::rename(path, path + ".1", ec);
}

bool JsonLinesFile::Append(std::string_view line) {
  std::lock_guard<std::mutex> lock(mutex_);
  Paths::EnsureDataDir();
  std::string path = Path();
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // The extra 1 is the newline: at a limit of 1024, a 1000-byte file takes a 23-byte line but
  // rotates for 24. An empty file is not rotated, so an oversized line still gets written.
  if (!ec && size > 0 && static_cast<int64_t>(size + line.size() + 1) > maxBytes_) Rotate(path);
  std::FILE* f = std::fopen(path.c_str(), "ab");
  bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok && !warned_) {
    warned_ = true;
    Log::Warn("cannot write ", path);
  }
  return ok;
}

}  // namespace bw
