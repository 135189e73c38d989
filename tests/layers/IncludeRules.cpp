/*
 * Reads the layer table from markdown text and scans the source tree line by line for includes and
 * bus calls that break it. ParseRules comes first, as its result decides both which folders are
 * walked and how they rank. The include check gathers its edges in one pass, then reports folders
 * without a layer, forbidden edges and folder loops, in that order. The text lines are matched
 * with regular expressions, so no preprocessor conditions are evaluated.
 */
#include "layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace layers {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Gives "app/core" for "app/core/A.h". A path without a slash gives an empty string, which is what
// ends the climb in LayerOf.
std::string FolderOf(const std::string& file) {
  auto slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

struct Include {
  std::string from;  // file, relative to the source root
  int line = 0;
  std::string to;  // file, relative to the source root
};

}  // namespace

// Climbs one folder at a time: with only "low" listed, "low/deep" misses, then "low" hits. No
// value comes back when the climb runs out.
std::optional<int> Rules::LayerOf(const std::string& folder) const {
  for (std::string f = folder; !f.empty(); f = FolderOf(f)) {
    auto it = layerOf.find(f);
    if (it != layerOf.end()) return it->second;
  }
  return std::nullopt;
}

// On success *error is left untouched, so a caller that tests it must pass in an empty string.
Rules ParseRules(const std::string& markdown, std::string* error) {
  Rules rules;
  std::istringstream in(markdown);
  std::string line;
  bool inBlock = false, found = false;
  int layer = 0;
  while (std::getline(in, line)) {
    if (!inBlock) {
      if (line.rfind("```layers", 0) == 0) inBlock = found = true;
      continue;
    }
    // The first closing fence ends the reading; later blocks are ignored.
    if (line.rfind("```", 0) == 0) break;
    // Cut before splitting, so a line holding only a comment counts as blank and takes no layer
    // index.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "root:") {
      rules.root.insert(words.begin() + 1, words.end());
      continue;
    }
    for (const auto& folder : words) {
      if (!rules.layerOf.emplace(folder, layer).second) {
        *error = "folder " + folder + " is listed twice";
        return {};
      }
      // "mid/a" adds "mid". The whole of "mid" is then walked, which is how an unlisted "mid/c"
      // comes to light.
      rules.tops.insert(folder.substr(0, folder.find('/')));
    }
    // Reached only by lines that list folders; blank and "root:" lines leave the numbering alone.
    ++layer;
  }
  if (!found || rules.layerOf.empty()) {
    *error = "no ```layers block with folders";
    return {};
  }
  return rules;
}

namespace {

// The sources under the rules' folders, relative to `source`, sorted.
std::vector<std::string> SourceFiles(const fs::path& source, const Rules& rules) {
  std::vector<std::string> files;
  for (const auto& top : rules.tops) {
    // A listed folder may be absent from the tree; the iterator would throw on it.
    if (!fs::is_directory(source / top)) continue;
    for (const auto& e : fs::recursive_directory_iterator(source / top)) {
      auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl"))
        files.push_back(fs::relative(e.path(), source).generic_string());
    }
  }
  // Directory iteration has no fixed order. Sorting keeps the reports stable, and also the choice
  // of the first include as a loop's witness.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> LiteralMessageNames(const fs::path& source, const Rules& rules) {
  static const std::regex kCall(R"re(\b(SendMessage|RigisterListener|RemoveListener)\s*\(\s*")re");
  std::vector<std::string> out;
  for (const auto& file : SourceFiles(source, rules)) {
    std::ifstream in(source / file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      // Drops a trailing comment, so a commented-out call is not reported. Without "//" the whole
      // line is kept.
      auto code = text.substr(0, text.find("//"));
      if (code.find('"') != std::string::npos && std::regex_search(code, kCall))
        out.push_back(file + ":" + std::to_string(n) + ": names its message with a text; use a MessageName constant");
    }
  }
  return out;
}

std::vector<std::string> Check(const fs::path& source, const Rules& rules) {
  // Anchored at the line start, so an include behind "//" does not match; blanks around "#" are
  // allowed, and angle brackets are not matched.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::vector<Include> edges;
  std::set<std::string> unplaced;
  const std::vector<std::string> files = SourceFiles(source, rules);

  for (const auto& file : files) {
    // Composition root files need no layer. The set reports a folder once, however many files it
    // holds.
    if (!rules.root.count(file) && !rules.LayerOf(FolderOf(file))) unplaced.insert(FolderOf(file));
    std::ifstream in(source / file);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      // The plain search spares most lines the slower regex.
      if (text.find("include") == std::string::npos || !std::regex_search(text, m, kInclude)) continue;
      std::string to = m[1].str();
      // Only the tree's own files: "engine/...", "app/...", never a system
      // or third-party header.
      if (!rules.tops.count(to.substr(0, to.find('/'))) || !fs::exists(source / to)) continue;
      edges.push_back({file, n, to});
    }
  }
  for (const auto& folder : unplaced)
    out.push_back(folder + ": folder has no layer in docs/ARCHITECTURE.md");

  // Forbidden edges: upward, or into the composition root.
  for (const auto& e : edges) {
    const std::string where = e.from + ":" + std::to_string(e.line) + ": includes " + e.to;
    // Tested before the target, so one root file may include another.
    if (rules.root.count(e.from)) continue;
    if (rules.root.count(e.to)) {
      out.push_back(where + ": only the composition root includes it");
      continue;
    }
    auto a = rules.LayerOf(FolderOf(e.from)), b = rules.LayerOf(FolderOf(e.to));
    // Equal indexes pass, as peers may include each other's files one way. From layer 0 to layer 1
    // is a breach; a folder without a layer is not compared.
    if (a && b && *b > *a)
      out.push_back(where + ": " + FolderOf(e.from) + " may not include " + FolderOf(e.to) +
                    ", a higher layer (call up through MessageCenter or a hook installed at start-up)");
  }

  // Loops between folders, the composition root left out. One edge per
  // folder pair, with its first include as the witness.
  std::map<std::string, std::map<std::string, const Include*>> graph;
  for (const auto& e : edges) {
    if (rules.root.count(e.from) || rules.root.count(e.to)) continue;
    std::string a = FolderOf(e.from), b = FolderOf(e.to);
    if (a == b) continue;
    // emplace keeps the first include for a folder pair. The stored pointer stays valid because
    // edges no longer grows.
    graph[a].emplace(b, &e);
    // Gives a folder that includes nothing its own node, so visit never adds nodes while the graph
    // is being walked.
    graph[b];
  }
  // Tarjan's strongly connected components.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  int counter = 0;
  std::vector<std::vector<std::string>> loops;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    for (const auto& [w, _] : graph[v]) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        // Only folders still on the stack count; one already popped belongs to a finished
        // component and cannot lead back here.
        low[v] = std::min(low[v], index[w]);
      }
    }
    // Unequal means v reaches a folder visited earlier, so it stays on the stack for that folder's
    // component.
    if (low[v] != index[v]) return;
    std::vector<std::string> comp;
    for (std::string w; w != v;) {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      comp.push_back(w);
    }
    // A single folder is no loop, since edges within a folder were left out of the graph.
    if (comp.size() > 1) loops.push_back(comp);
  };
  for (const auto& [v, _] : graph)
    if (!index.count(v)) visit(v);

  for (auto& comp : loops) {
    std::set<std::string> members(comp.begin(), comp.end());
    // A shortest way round from the smallest member back to it.
    const std::string start = *members.begin();
    std::map<std::string, std::string> prev;
    std::vector<std::string> queue{start};
    std::string last;
    for (size_t i = 0; i < queue.size() && last.empty(); ++i)
      for (const auto& [w, _] : graph[queue[i]]) {
        if (!members.count(w)) continue;
        if (w == start) {
          last = queue[i];
          break;
        }
        // The first folder to reach w is kept as its predecessor. The search goes breadth first,
        // so the way back is a shortest one.
        if (prev.emplace(w, queue[i]).second) queue.push_back(w);
      }
    std::vector<std::string> path{start};
    // Walks back from the last folder, inserting right behind start to restore forward order: with
    // a to b to c to a, the path grows from {a} to {a, c} to {a, b, c}.
    for (std::string v = last; v != start; v = prev[v]) path.insert(path.begin() + 1, v);
    std::string text = "folders include each other:";
    for (size_t i = 0; i < path.size(); ++i) {
      const std::string& a = path[i];
      // The remainder wraps the last folder round to the first, which closes the loop in the
      // report.
      const std::string& b = path[(i + 1) % path.size()];
      const Include* e = graph[a][b];
      text += "\n  " + e->from + ":" + std::to_string(e->line) + ": includes " + e->to;
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace layers
