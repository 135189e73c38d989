#pragma once
// Resources by path under the asset root, without extension:
// Resources::LoadText("Confs/clothes") reads assets/Confs/clothes.json (or
// .txt, .bytes, or the bare name). A missing resource is empty, never an
// exception.
#include <optional>
#include <string>
#include <string_view>

namespace bw {

class Resources {
 public:
  // The asset root; defaults to the source tree's assets/ folder, or
  // $BLOOMWEAR_ASSETS when set.
  static const std::string& Root();
  static void SetRoot(std::string root);

  // Full file path of a resource that exists with one of the extensions
  // tried (in order), or empty.
  static std::string Resolve(std::string_view path, std::initializer_list<std::string_view> extensions);
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::string> LoadBytes(std::string_view path, std::initializer_list<std::string_view> extensions);

  // Reads a whole file; nullopt when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& file);
};

}  // namespace bw
