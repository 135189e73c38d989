#pragma once
// The include rule of the source tree: folders in layers, lowest first. A
// file may include files of its own layer and of the layers below it, never
// of a layer above; no two folders may include each other, directly or
// round a loop. The layers are read from the "layers" block of
// docs/ARCHITECTURE.md, so the rule a newcomer reads is the rule tested.
// Bus calls name their messages by MessageName constants, never by a text.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Rules {
  // Folder (as "engine/ui", "app") -> layer index, lowest 0.
  std::map<std::string, int> layerOf;
  // Files of the composition root: they may include anything, and nothing
  // else may include them.
  std::set<std::string> root;
  // The top-level folders the rule covers.
  std::set<std::string> tops;

  // The layer of a folder: that of the nearest listed folder at or above it.
  std::optional<int> LayerOf(const std::string& folder) const;
};

// Reads the fenced block that opens with ```layers: one line per layer,
// lowest first, folders separated by blanks (folders on one line are peers);
// "root:" followed by files names the composition root; "#" starts a
// comment. Empty rules and *error set when the block is missing or bad.
Rules ParseRules(const std::string& markdown, std::string* error);

// Every breach of the rules in the tree under `source`, one text each,
// naming the file and line ("app/core/A.h:3: ...").
std::vector<std::string> Check(const std::filesystem::path& source, const Rules& rules);

// Every bus call in the tree under `source` (the rules' folders) that names
// its message with a text of its own instead of a MessageName constant.
std::vector<std::string> LiteralMessageNames(const std::filesystem::path& source, const Rules& rules);

}  // namespace layers
