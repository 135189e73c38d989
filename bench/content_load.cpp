// Loading every shipped content table, beside a bare parse of the same files
// (read each file, parse it, visit every element) so that the ratio of the
// two can be read off one run (goal: under 1.5). Argument 16: the same with
// sixteen times the clothes rows, the table that grows with the game. The
// dictionaries are emptied outside the timed part: the game fills them once.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "data/tables/TagManager.h"
#include "engine/res/Resources.h"

namespace {

// The tables BM_BareParse reads. The ratio to BM_LoadAllData has meaning only while this list
// names the same tables as the loader reads.
const std::vector<std::string_view> kAssets = {
    TagManager::partsPath,         TagManager::clothesPath,        TagManager::landPath,
    TagManager::seedPath,          TagManager::picIconPath,        TagManager::friendPath,
    TagManager::themeTagPath,      TagManager::blimdBoxPath,       TagManager::dailyTaskPath,
    TagManager::achievementPath,   TagManager::clothesColotPath,   TagManager::friend4StorePath,
    TagManager::roomPath,          TagManager::furniturePath,      TagManager::plevelPath,
    TagManager::dailyStorePath,    TagManager::coinStorePath,      TagManager::challengeLevelPath,
    TagManager::challengeStoryPath, TagManager::giftPath,          TagManager::signPath,
    TagManager::namePath,          TagManager::suitPath,           TagManager::guidPath,
    TagManager::unlcokPath,        TagManager::photoframePath,     TagManager::photoStickersPath,
    TagManager::toTargetPath,      TagManager::challengeCharmPath, TagManager::brandPath,
    TagManager::itemPath,          TagManager::albumBadgePath,     TagManager::albumCardPath,
    TagManager::facePath,          TagManager::eyePath,            TagManager::littleFairyPath,
    TagManager::NpcTalkPath,       TagManager::NpcLongTalkPath,    TagManager::Timemachine,
    TagManager::NpcStoryPath,      TagManager::RookieRewardPath,   TagManager::RookieTaskPath,
    TagManager::FlowerPotPath,     TagManager::SeedMaterialPath,   TagManager::MakePath,
    TagManager::FollowPath,        TagManager::FollowTaskPath,     TagManager::FollowTagPath,
    TagManager::CodePath,
};

// The shipped assets (scale 1), or a copy of their tables with the clothes
// rows repeated `scale` times under new names.
class AssetRoot {
 public:
  // Remembers the current root first, since the destructor puts it back. At scale 1 it stops
  // there: root_ stays empty and the shipped files are read in place.
  explicit AssetRoot(int scale) : shipped_(bw::Resources::Root()) {
    if (scale <= 1) return;
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("bloomwear-bench-confs-" + std::to_string(scale));
    // A directory left by an earlier run must go first, because copy_file throws when its target
    // exists.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Confs");
    for (auto& e : fs::directory_iterator(fs::path(shipped_) / "Confs"))
      if (e.is_regular_file()) fs::copy_file(e.path(), root_ / "Confs" / e.path().filename());
    // The parser owns the parsed document and clothes only refers to it, so the parser has to
    // outlive the loops below and must not parse anything else before they end.
    simdjson::dom::parser parser;
    simdjson::dom::object clothes;
    // Resolved while the shipped root is still set, so the rows come from the shipped table and
    // not from the copy.
    std::string file = bw::Resources::Resolve(TagManager::clothesPath, {".json"});
    simdjson::padded_string text = simdjson::padded_string::load(file).value();
    if (parser.parse(text).get(clothes)) return;
    std::string out = "{";
    for (int k = 0; k < scale; ++k)
      for (auto member : clothes) {
        // The text starts as "{", of length 1, so only the very first row goes without a comma
        // before it.
        if (out.size() > 1) out += ",\n";
        // Round 0 keeps the row's own key and later rounds add a suffix, so keys stay distinct: at
        // scale 16, "10101" is followed by "10101_1" up to "10101_15". The values are repeated
        // unchanged.
        out += "\"" + std::string(member.key) + (k ? "_" + std::to_string(k) : "") + "\": ";
        out += simdjson::to_string(member.value);
      }
    out += "}";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the root is switched to the copy.
    std::ofstream(root_ / "Confs" / "clothes.json", std::ios::binary) << out;
    bw::Resources::SetRoot(root_.string());
  }
  ~AssetRoot() {
    // The root goes back before the copy is deleted, so it never names a directory that is gone.
    bw::Resources::SetRoot(shipped_);
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }

 private:
  std::string shipped_;
  std::filesystem::path root_;
};

void BM_LoadAllData(benchmark::State& state) {
  AssetRoot assets(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // Without emptying, a later pass would load into dictionaries that are already full. Clearing
    // at the start of a pass also leaves the last load in place for the counter after the loop.
    JsonDic::Clear();
    state.ResumeTiming();
    std::string error;
    if (!JsonUtils::LoadAllData(&error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(JsonDic::dicClothes.size());
  }
  // Lets the reader check in the results that the run with argument 16 really loaded the larger
  // table.
  state.counters["clothes"] = static_cast<double>(JsonDic::dicClothes.size());
}
BENCHMARK(BM_LoadAllData)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// Walks the whole tree and returns a sum that depends on every element, key and string, so the
// visit cannot be dropped as unused work. Each element counts 1, plus the lengths of keys and
// strings: {"a":"bc"} gives 1 + 1 + (1 + 2) = 5. The value_unsafe calls rely on the type tested by
// the switch.
size_t Visit(simdjson::dom::element e) {
  size_t n = 1;
  switch (e.type()) {
    case simdjson::dom::element_type::OBJECT: {
      simdjson::dom::object object = e.get_object().value_unsafe();
      for (auto field : object) {
        n += field.key.size();
        n += Visit(field.value);
      }
      break;
    }
    case simdjson::dom::element_type::ARRAY: {
      simdjson::dom::array array = e.get_array().value_unsafe();
      for (auto child : array) n += Visit(child);
      break;
    }
    case simdjson::dom::element_type::STRING: n += e.get_string().value_unsafe().size(); break;
    default: break;
  }
  return n;
}

void BM_BareParse(benchmark::State& state) {
  AssetRoot assets(int(state.range(0)));
  // One parser serves all files and passes, so its buffers are reused. Each parse invalidates the
  // document before it, which is why a root is visited before the next file is read.
  simdjson::dom::parser parser;
  size_t bytes = 0;
  for (auto _ : state) {
    // Starts again in each pass, so after the loop it holds the size of one pass, which is then
    // multiplied by the number of iterations.
    bytes = 0;
    for (auto asset : kAssets) {
      std::string file = bw::Resources::Resolve(asset, {".json", ".txt", ".bytes", ""});
      simdjson::padded_string text;
      // A table that does not resolve or cannot be read is passed over and adds nothing to the
      // byte count.
      if (file.empty() || simdjson::padded_string::load(file).get(text)) continue;
      bytes += text.size();
      simdjson::dom::element root;
      if (parser.parse(text).get(root)) {
        state.SkipWithError("parse failed");
        break;
      }
      benchmark::DoNotOptimize(Visit(root));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_BareParse)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
