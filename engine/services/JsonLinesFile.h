#pragma once
// An append-only file of JSON lines in the data directory, rotated at a size
// limit: when a line would take the file past the limit, "<name>" becomes
// "<name>.1" (the older "<name>.1" becomes "<name>.2", and so on up to the
// number kept; the oldest goes) and a new file begins. Safe from any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace bw {

class JsonLinesFile {
 public:
  // `name` is a file name inside the data directory, looked up at each
  // write, so the file follows a data directory set later.
  JsonLinesFile(std::string name, int64_t maxBytes, int keepOld);

  // Appends the line and a newline; false (logged once) when the file
  // cannot be written.
  bool Append(std::string_view line);
  std::string Path() const;

  int64_t maxBytes() const { return maxBytes_; }

 private:
  void Rotate(const std::string& path);

  std::string name_;
  int64_t maxBytes_;
  int keepOld_;
  std::mutex mutex_;
  bool warned_ = false;
};

}  // namespace bw
