/*
 * Turns lines of fixture text into changes of the player that PlayerDataUtil::F() holds, or tests
 * whether the same lines would change a stored one. Split cuts a line into words, and Applier::Run
 * picks the operation by the first word, edits the store directly and leaves a reason when it
 * refuses. Write loads the content tables, sets up a new player and hands over to Apply, which
 * runs the lines and then saves once more. Check loads the existing save and compares its encoded
 * bytes before and after each operation. The tables must be loaded before Run, which looks up
 * clothes, seeds, plots and suits in them.
 */
#include "tools/save/SaveFixture.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "app/core/Utils.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "data/tables/JsonUtils.h"
#include "data/tables/SeedVo.h"
#include "dressing/OutfitMgr.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace {

// A current world's clock comes first, so that stored times agree with the clock that world runs
// on; the system clock serves only when there is no world. The result is in milliseconds, hence
// the factors 1000 and 60000 in Run.
int64_t NowMs() {
  if (bw::World* w = bw::World::Current()) return w->clock().UnixMs();
  return bw::SystemClock().UnixMs();
}

// The whole string has to be a number: "12x" stops at the x and fails, and so do an empty string
// and "+5", since from_chars takes no plus sign. After a false return, out may still have been
// written.
bool ToInt(const std::string& s, int64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Most operations read words; rest exists for name, whose text may contain blanks that splitting
// would lose.
struct Line {
  std::vector<std::string> words;
  std::string rest;  // everything after the first word, blanks trimmed
};

// For "name  Rose  Garden " the words are name, Rose and Garden, while rest is "Rose  Garden" with
// its inner blanks kept. A carriage return at the end gets into neither. A blank line gives no
// words, which callers must test before Run.
Line Split(const std::string& text) {
  Line l;
  std::istringstream in(text);
  for (std::string w; in >> w;) l.words.push_back(w);
  size_t start = text.find_first_not_of(" \t");
  size_t gap = text.find_first_of(" \t", start);
  if (gap != std::string::npos) {
    size_t from = text.find_first_not_of(" \t", gap);
    size_t to = text.find_last_not_of(" \t\r");
    // In "name \r" the last character that counts lies before the gap, so to is less than from and
    // rest stays empty.
    if (from != std::string::npos && to >= from) l.rest = text.substr(from, to - from + 1);
  }
  return l;
}

// The slots of one piece as the dresser records them: each slot of its
// slot list with the picture of the same place.
std::vector<Ref<SlotVo>> SlotsOf(const ClothesVo& row) {
  std::vector<Ref<SlotVo>> out;
  const auto slots = Utils::StringToArray(row.slotname);
  const auto pics = Utils::StringToArray(row.picName);
  // Pairing is by index and ends with the shorter list: three slots and two pictures give two
  // entries.
  for (size_t i = 0; i < slots.size() && i < pics.size(); ++i) {
    auto s = std::make_shared<SlotVo>();
    s->slotName = slots[i];
    s->imgName = pics[i];
    // Callers refuse a row whose part type is negative before they come here, so the cast gets a
    // usable value.
    s->type = static_cast<Equipe>(Utils::Get_Type(row.partID));
    s->equipID = std::to_string(row.id);
    out.push_back(s);
  }
  return out;
}

// The stored outfit has that name and those slots, field for field.
bool SameOutfit(const Ref<OutfitData>& stored, const std::string& name, const std::vector<Ref<SlotVo>>& slots) {
  // Compares contents, because SlotsOf builds new objects each time and their pointers would never
  // match. Order counts too: the same slots in another sequence are a different outfit.
  if (!stored || stored->name != name || !stored->slot || stored->slot->size() != slots.size()) return false;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<SlotVo>& a = (*stored->slot)[i];
    const Ref<SlotVo>& b = slots[i];
    if (!a || a->slotName != b->slotName || a->imgName != b->imgName || a->type != b->type ||
        a->equipID != b->equipID)
      return false;
  }
  return true;
}

// Walks the whole list and skips null entries; own-clothes asks this before each grant.
bool Owned(const std::string& id) {
  for (const auto& e : *PlayerDataUtil::EquipList())
    if (e && e->id == id) return true;
  return false;
}

// Carries out one fixture line at a time on the live player. With checking set, identity, guide
// and outfit leave a stored value that already fits untouched, so that Check sees no change. The
// string behind why is borrowed and must outlive the object.
class Applier {
 public:
  explicit Applier(std::string* why, bool checking = false) : why_(why), checking_(checking) {}

  // Needs at least one word in l. False means that the reason is in why_. Operations that take
  // several ids, such as own-clothes and wear, work through them in turn, so pieces before an
  // unknown id are already stored when the line fails.
  bool Run(const Line& l) {
    const std::string& op = l.words[0];
    // A reference to the store's own player, not a copy: each assignment below takes effect at
    // once.
    auto& f = PlayerDataUtil::F();
    if (op == "name") {
      if (l.rest.empty()) return Fail("name needs a text");
      f.name = l.rest;
    } else if (op == "identity") {
      if (Is(l, {"none"})) {
        f.pUid.clear();
        f.isAdult = false;
      } else if (Is(l, {"verified", "adult"}) || Is(l, {"verified", "minor"})) {
        // A check accepts whatever token the service gave.
        if (!checking_ || f.pUid.empty()) f.pUid = "fixture-identity-token";
        // Index 2 exists here, since Is matched exactly two words after the operation.
        f.isAdult = l.words[2] == "adult";
      } else {
        return Fail("identity takes: verified adult, verified minor or none");
      }
    } else if (op == "protocol") {
      bool on = false;
      if (!Flag(l, "yes", "no", on)) return false;
      f.isProtocol = on;
    } else if (op == "music" || op == "sound") {
      bool on = false;
      if (!Flag(l, "on", "off", on)) return false;
      (op == "music" ? f.IsMusic : f.IsSound) = on;
    } else if (op == "guide") {
      if (l.words.size() != 2) return Fail("guide takes one marker");
      bool has = std::find(f.functionGuid->begin(), f.functionGuid->end(), l.words[1]) != f.functionGuid->end();
      // In a check, a missing marker is still appended; the bytes then differ, and that is how
      // Check notices it.
      if (!checking_ || !has) f.functionGuid->push_back(l.words[1]);
    } else if (op == "step") {
      int64_t n = 0;
      if (!Ints(l, 1, {&n})) return false;
      f.guid = static_cast<int>(n);
    } else if (op == "level") {
      int64_t n = 0, exp = 0;
      // "level 12 exp 340" sets both values. Plain "level 12" leaves exp at 0, so it also resets
      // the experience.
      if (l.words.size() == 4 && l.words[2] == "exp") {
        if (!Int(l.words[1], n) || !Int(l.words[3], exp)) return false;
      } else if (!Ints(l, 1, {&n})) {
        return false;
      }
      if (n < 1) return Fail("a level starts at 1");
      f.level->level = static_cast<int>(n);
      f.level->EXP = static_cast<int>(exp);
    } else if (op == "coins" || op == "diamonds" || op == "dye") {
      int64_t n = 0;
      if (!Ints(l, 1, {&n})) return false;
      // These three are entries 1, 2 and 3 of the item dictionary, so "coins 500" does the same as
      // "item 1 500".
      f.ItemDic->Set(op == "coins" ? 1 : op == "diamonds" ? 2 : 3, static_cast<int>(n));
    } else if (op == "item") {
      int64_t id = 0, n = 0;
      if (!Ints(l, 2, {&id, &n})) return false;
      f.ItemDic->Set(static_cast<int>(id), static_cast<int>(n));
    } else if (op == "video") {
      // video KEY N: the never-reset video counter KEY ("FLOWERPOT_3") at N.
      int64_t n = 0;
      // Int has already put its own reason in why_ when it fails; this Fail replaces it with the
      // usage text.
      if (l.words.size() != 3 || !Int(l.words[2], n)) return Fail("video takes a counter name and a count");
      if (!f.VideoCount) f.VideoCount = NewDic<std::string, int>();
      f.VideoCount->Set(l.words[1], static_cast<int>(n));
    } else if (op == "pot") {
      // pot INDEX LEVEL: the flower pot of that plot at that level.
      int64_t index = 0, level = 0;
      if (!Ints(l, 2, {&index, &level})) return false;
      if (level < 1) return Fail("a pot's level starts at 1");
      if (!f.userFlowerPotLevel) f.userFlowerPotLevel = NewDic<int, int>();
      f.userFlowerPotLevel->Set(static_cast<int>(index), static_cast<int>(level));
    } else if (op == "material") {
      if (l.words.size() != 3) return Fail("material takes a name and a count");
      int kind = -1;
      // The position in this list becomes the MaterialType value, so its order must follow that
      // enum: "Stone" gives 3. Names must match in upper and lower case.
      static const char* kNames[] = {"Hardwood", "Wood", "Corkwood", "Stone", "Goldmine", "Ironore", "Clay"};
      for (int i = 0; i < 7; ++i)
        if (l.words[1] == kNames[i]) kind = i;
      if (kind < 0) return Fail("no material " + l.words[1]);
      int64_t n = 0;
      if (!Int(l.words[2], n)) return false;
      f.Material->Set(static_cast<EnemuType::MaterialType>(kind), static_cast<int>(n));
    } else if (op == "fans" || op == "popularity") {
      int64_t n = 0;
      if (!Ints(l, 1, {&n})) return false;
      (op == "fans" ? f.FansNum : f.popularityLevel) = static_cast<int>(n);
    } else if (op == "power") {
      int64_t n = 0, ago = 0;
      if (l.words.size() == 4 && l.words[2] == "window") {
        if (!Int(l.words[1], n) || !Int(l.words[3], ago)) return false;
      } else if (!Ints(l, 1, {&n})) {
        return false;
      }
      if (n < 0 || n > 5) return Fail("stamina runs from 0 to 5");
      f.power = static_cast<int>(n);
      // "power 5" stores 0, for no window running. "power 3" starts the window now, and "power 3
      // window 60" starts it 60000 ms ago. A window given with 5 is stored as well.
      f.RecoverPowerTime = n >= 5 && l.words.size() == 2 ? 0 : NowMs() - ago * 1000;
    } else if (op == "own-clothes") {
      if (l.words.size() < 2) return Fail("own-clothes takes all or clothes ids");
      std::vector<std::string> ids;
      if (Is(l, {"all"})) {
        // Collects the ids first, so that both forms go through the same loop below.
        for (const auto& [id, row] : JsonDic::dicClothes) ids.push_back(id);
      } else {
        ids.assign(l.words.begin() + 1, l.words.end());
      }
      for (const std::string& id : ids) {
        auto row = Utils::EquipData(id);
        if (!row) return Fail("no clothes " + id);
        // Skipping an owned piece avoids a second grant, and lets a check of a save that already
        // has it pass without a change.
        if (Owned(id)) continue;
        PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Utils::Get_Type(row->partID)), row->iconName, id);
      }
    } else if (op == "seed") {
      int64_t n = 0;
      if (l.words.size() != 3 || !Int(l.words[2], n)) return Fail("seed takes a seed id and a count");
      auto row = Utils::SeedData(l.words[1]);
      if (!row) return Fail("no seed " + l.words[1]);
      if (n < 0) return Fail("a seed count is not negative");
      // The stack holds exactly n (0: none), as the bag would after buying.
      auto& bag = *f.userSeed;
      // Every stack of this seed goes before a new one is added, so the bag ends with one stack or
      // none. Null entries stay, as the test is false for them.
      bag.erase(std::remove_if(bag.begin(), bag.end(), [&](const Ref<UserSeedVo>& s) { return s && s->id == l.words[1]; }),
                bag.end());
      if (n > 0) {
        auto stack = std::make_shared<UserSeedVo>();
        stack->id = l.words[1];
        stack->seedCount = static_cast<int>(n);
        // Icon and rank text come from the seed table, so the fixture line needs just an id and a
        // count.
        stack->iconName = row->IconRes;
        stack->rank = std::string(RankEnumName(static_cast<RankEnum>(Utils::GetRank(row->rank))));
        bag.push_back(stack);
      }
    } else if (op == "plot") {
      // plot KEY SEED STATE STAGE [AGO]: a planted plot whose record was
      // written AGO seconds ago.
      static const char* kTypes[] = {"EMPTY", "SEED", "SPROUTING", "SEEDLING", "GROWUP", "MATURE"};
      // As with the states, the index is the stored enum value: SEEDLING with WATERING gives type
      // 3 and stage 2. The loops below start at 1, so EMPTY and NULL are refused like unknown
      // words.
      static const char* kStages[] = {"NULL", "TIMEING", "WATERING", "REAPCOINS", "HARVEST"};
      if (l.words.size() != 5 && l.words.size() != 6) return Fail("plot takes a key, a seed, a state, a stage and seconds ago");
      if (!Utils::LandData(l.words[1])) return Fail("no plot " + l.words[1]);
      if (!Utils::SeedData(l.words[2])) return Fail("no seed " + l.words[2]);
      int type = -1, stage = -1;
      for (int i = 1; i < 6; ++i)
        if (l.words[3] == kTypes[i]) type = i;
      for (int i = 1; i < 5; ++i)
        if (l.words[4] == kStages[i]) stage = i;
      if (type < 0) return Fail("a plot's state is SEED, SPROUTING, SEEDLING, GROWUP or MATURE");
      if (stage < 0) return Fail("a plot's stage is TIMEING, WATERING, REAPCOINS or HARVEST");
      int64_t ago = 0;
      // Without a sixth word ago stays 0 and the record counts as written now.
      if (l.words.size() == 6 && !Int(l.words[5], ago)) return false;
      // An existing record of the plot is changed in place, so a plot named twice keeps one
      // record. All words have been tested by now, so a refused line leaves the plot as it was.
      Ref<FlowerVo> rec = PlayerDataUtil::SelectUserFlower(l.words[1]);
      if (!rec) {
        rec = std::make_shared<FlowerVo>();
        f.flower->push_back(rec);
      }
      rec->id = l.words[1];
      rec->seedId = l.words[2];
      rec->time = NowMs() - ago * 1000;
      rec->flowerType = static_cast<FlowerType>(type);
      rec->stageType = static_cast<StageTyope>(stage);
    } else if (op == "fairy") {
      // fairy LEVEL AGO: the little fairy of that level, hired AGO seconds ago.
      int64_t level = 0, ago = 0;
      if (!Ints(l, 2, {&level, &ago})) return false;
      if (level < 1 || level > 3) return Fail("a fairy's level is 1 to 3");
      f.IsStartElf = true;
      f.StartElfType = static_cast<int>(level);
      // Hired 90 seconds ago means the current time less 90000 ms.
      f.ElfStartTime = NowMs() - ago * 1000;
    } else if (op == "guarantee") {
      int64_t suit = 0, n = 0;
      if (!Ints(l, 2, {&suit, &n})) return false;
      // The counter is kept per suit id, so an id that the suit table lacks is refused.
      if (!JsonDic::dicSuit.Get(static_cast<int>(suit))) return Fail("no suit " + std::to_string(suit));
      if (n < 0) return Fail("a guarantee counter is not negative");
      if (!f.ClotheGuaranteedDic) f.ClotheGuaranteedDic = NewDic<int, int>();
      f.ClotheGuaranteedDic->Set(static_cast<int>(suit), static_cast<int>(n));
    } else if (op == "wear") {
      // Each piece's slots recorded in the worn look, replacing what those
      // slots showed (the part rules are not applied).
      if (l.words.size() < 2) return Fail("wear takes clothes ids");
      for (size_t i = 1; i < l.words.size(); ++i) {
        auto row = Utils::EquipData(l.words[i]);
        if (!row) return Fail("no clothes " + l.words[i]);
        // Has to come before SlotsOf, which casts the part type to Equipe without testing it.
        if (Utils::Get_Type(row->partID) < 0) return Fail("clothes " + l.words[i] + " has no part");
        for (const auto& s : SlotsOf(*row)) {
          if (!f.slot) f.slot = NewList<Ref<SlotVo>>();
          // Slots are matched by name. A match is replaced where it stands, so the order of the
          // look is kept, and of two pieces sharing a slot the later one shows.
          auto same = std::find_if(f.slot->begin(), f.slot->end(),
                                   [&](const Ref<SlotVo>& w) { return w && w->slotName == s->slotName; });
          if (same != f.slot->end())
            *same = s;
          else
            f.slot->push_back(s);
        }
      }
    } else if (op == "outfit") {
      // outfit KEY ID...: a saved outfit of those pieces under its default
      // name.
      int64_t key = 0;
      if (l.words.size() < 3 || !Int(l.words[1], key)) return Fail("outfit takes a key and clothes ids");
      if (key < 1 || key > OutfitMgr::kMaxOutfits) return Fail("an outfit key runs from 1 to 4");
      // The list is built completely before the dictionary is touched, so an unknown id leaves the
      // saved outfits alone. Unlike wear, it doesn't merge: pieces that share a slot name both
      // stay in the list.
      auto slots = NewList<Ref<SlotVo>>();
      for (size_t i = 2; i < l.words.size(); ++i) {
        auto row = Utils::EquipData(l.words[i]);
        if (!row) return Fail("no clothes " + l.words[i]);
        if (Utils::Get_Type(row->partID) < 0) return Fail("clothes " + l.words[i] + " has no part");
        for (const auto& s : SlotsOf(*row)) slots->push_back(s);
      }
      if (!f.DicOutfit) f.DicOutfit = NewDic<int, Ref<OutfitData>>();
      const int k = static_cast<int>(key);
      // A check leaves a matching outfit alone: storing it again would count
      // as a change of the dictionary.
      if (checking_ && SameOutfit(f.DicOutfit->Get(k), OutfitMgr::DefaultName(k), *slots)) return true;
      f.DicOutfit->Set(k, std::make_shared<OutfitData>(k, OutfitMgr::DefaultName(k), slots));
    } else if (op == "flower") {
      // flower SEED N: N flowers of that seed obtained (the book's count).
      int64_t n = 0;
      if (l.words.size() != 3 || !Int(l.words[2], n)) return Fail("flower takes a seed id and a count");
      auto row = Utils::SeedData(l.words[1]);
      if (!row) return Fail("no seed " + l.words[1]);
      if (n < 0) return Fail("a flower count is not negative");
      if (!f.PbFlowerDictionary) f.PbFlowerDictionary = NewDic<int, int>();
      // A count of 0 takes the entry out instead of storing a zero. The key is the table row's
      // numeric id, not the word from the line.
      if (n > 0)
        f.PbFlowerDictionary->Set(row->id, static_cast<int>(n));
      else
        f.PbFlowerDictionary->Remove(row->id);
    } else if (op == "started") {
      int64_t m = 0;
      if (!Ints(l, 1, {&m})) return false;
      // Minutes to milliseconds: 90 becomes 5400000.
      f.StartTime = NowMs() - m * 60000;
    } else {
      return Fail("unknown operation " + op);
    }
    return true;
  }

 private:
  // Returns false in every case, so that callers can record the reason and leave in one statement.
  bool Fail(const std::string& s) {
    if (why_) *why_ = s;
    return false;
  }
  // True only if the words after the operation are exactly these, with none left over: "identity
  // verified" alone matches no form.
  static bool Is(const Line& l, std::initializer_list<const char*> words) {
    if (l.words.size() != words.size() + 1) return false;
    size_t i = 1;
    for (const char* w : words)
      if (l.words[i++] != w) return false;
    return true;
  }
  bool Flag(const Line& l, const char* yes, const char* no, bool& on) {
    // The comma sets on and then returns true; on is left as it was if neither word matches.
    if (Is(l, {yes})) return on = true, true;
    if (Is(l, {no})) return on = false, true;
    return Fail(l.words[0] + " takes " + yes + " or " + no);
  }
  // The 32-bit limit is what lets Run cast to int without loss: 2147483648 is refused. The value
  // itself stays 64-bit, so turning seconds or minutes into milliseconds cannot overflow.
  bool Int(const std::string& s, int64_t& out) {
    if (ToInt(s, out) && out >= INT32_MIN && out <= INT32_MAX) return true;
    return Fail("not a whole number: " + s);
  }
  // count must equal the number of pointers in out, as the length test uses the one and the loop
  // the other. "coins" with nothing after it gives "coins takes 1 number".
  bool Ints(const Line& l, size_t count, std::initializer_list<int64_t*> out) {
    if (l.words.size() != count + 1)
      return Fail(l.words[0] + " takes " + std::to_string(count) + (count == 1 ? " number" : " numbers"));
    size_t i = 1;
    for (int64_t* o : out)
      if (!Int(l.words[i++], *o)) return false;
    return true;
  }

  std::string* why_;
  bool checking_;
};

// Encodes the player with the save codec, so two states compare as plain bytes. Encoding happens
// at once, so later edits of objects the copied player still points to cannot alter the result.
std::vector<uint8_t> Snapshot() {
  PlayerHolder holder;
  holder.Set("playerVo", std::make_shared<PlayerVo>(PlayerDataUtil::F()));
  return PlayerData::Object2Bytes(holder);
}

}  // namespace

bool SaveFixture::Check(const std::string& text, std::string* error) {
  std::string why;
  // Empties the tables first, so that rows from an earlier load don't mix with the new ones.
  JsonDic::Clear();
  if (!JsonUtils::LoadAllData(&why)) {
    if (error) *error = "the content tables cannot be read: " + why;
    return false;
  }
  PlayerData::LoadPerson();
  // A save recovered from the backup counts as readable too.
  if (PlayerData::LastOutcome() != PlayerData::LoadOutcome::Loaded &&
      PlayerData::LastOutcome() != PlayerData::LoadOutcome::LoadedBackup) {
    if (error) *error = "no readable save in " + bw::Paths::DataDir();
    return false;
  }
  // Each line, applied to the saved player, must change nothing.
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  Applier apply(&why, true);
  while (std::getline(in, raw)) {
    ++number;
    Line l = Split(raw);
    // Skipped lines are still counted, so the number in an error is the one an editor shows. A '#'
    // after leading blanks also starts a comment, as the test looks at the first word.
    if (l.words.empty() || l.words[0][0] == '#') continue;
    // Taken anew for each line, so that a difference is blamed on the line that caused it.
    std::vector<uint8_t> before = Snapshot();
    if (!apply.Run(l)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why + " (" + raw + ")";
      return false;
    }
    if (Snapshot() != before) {
      if (error) *error = "line " + std::to_string(number) + ": the save differs (" + raw + ")";
      return false;
    }
  }
  return true;
}

// The player must be filled beforehand, by Write or by a running game. On a failed line it returns
// before the final save, with the edits of earlier lines still in memory.
bool SaveFixture::Apply(const std::string& text, std::string* error) {
  if (!PlayerDataUtil::IsFilled()) {
    if (error) *error = "no player is loaded";
    return false;
  }
  // Each operation saves as in the game; only the last save goes to the disk.
  struct NoFlush {
    // Remembers the caller's setting instead of assuming true; the destructor puts it back on the
    // early return as well.
    bool was = SaveFile::FlushToDisk();
    NoFlush() { SaveFile::FlushToDisk() = false; }
    ~NoFlush() { SaveFile::FlushToDisk() = was; }
  };
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  std::string why;
  Applier apply(&why);
  {
    // Lives only in this block: the setting must be back before SaveJSON below, or that last save
    // would run with flushing off too.
    NoFlush quick;
    while (std::getline(in, raw)) {
      ++number;
      Line l = Split(raw);
      if (l.words.empty() || l.words[0][0] == '#') continue;
      if (!apply.Run(l)) {
        if (error) *error = "line " + std::to_string(number) + ": " + why + " (" + raw + ")";
        return false;
      }
    }
  }
  PlayerDataUtil::SaveJSON();
  return true;
}

// Tables and directory are dealt with before the old backup is removed, so failing at either
// leaves an existing save in place.
bool SaveFixture::Write(const std::string& text, std::string* error) {
  std::string why;
  JsonDic::Clear();
  if (!JsonUtils::LoadAllData(&why)) {
    if (error) *error = "the content tables cannot be read: " + why;
    return false;
  }
  if (!bw::Paths::EnsureDataDir()) {
    if (error) *error = "the data directory " + bw::Paths::DataDir() + " cannot be made";
    return false;
  }
  // A fixture is a fresh player: nothing of an earlier save survives.
  SaveFile::Remove(PlayerData::BackupPath());
  // Has to precede Apply, which refuses to work without a filled player.
  PlayerData::InitPreson();
  return Apply(text, error);
}
