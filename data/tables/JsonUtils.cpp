/*
 * Fills the JsonDic tables from JSON assets. LoadAllData steps through the data types, LoadData
 * picks the loader and path for one, and nearly all loaders hand their record type and dictionary
 * to one of four helpers that differ in the key and in how a repeated key is treated. These share
 * LoadRecords, which finds and parses the file and fills each record through the field list of its
 * type. The clothes index reads no file but is built from dicClothes, so the clothes must be
 * loaded before it. Failures return false with a message, and records added before the failure
 * stay in their dictionary.
 */
#include "data/tables/JsonUtils.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>
#include <cstdint>
#include <memory>

#include "data/tables/JsonDic.h"
#include "data/tables/JsonErrorPlace.h"
#include "data/tables/TableField.h"
#include "data/tables/TableText.h"
#include "data/tables/TagManager.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// One parser for every table: its buffers are kept between tables.
simdjson::dom::parser& Parser() {
  // A simdjson parser holds one document at a time, and the next parse overwrites it. No table may
  // therefore be parsed while the elements, keys or string views of another are still in use, and
  // two threads must not load at once.
  static simdjson::dom::parser parser;
  return parser;
}

// The dictionaries start empty again with every fresh world.
void RegisterReset() {
  // The initializer of a local static runs once, so the reset is registered a single time although
  // LoadData calls this for every table.
  static bool registered = [] {
    bw::Resets::Register([] { JsonDic::Clear(); });
    return true;
  }();
  (void)registered;
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A fault of one record (and field, when one is named): "asset: record "1",
// field "id": why". A record may be named "" in the file, so its name is
// always shown.
bool Fail(std::string* error, std::string_view asset, std::string_view record, std::string_view field,
          std::string_view why) {
  // A caller may pass no error text; the result is still false, only the message is lost.
  if (error) {
    std::string msg = std::string(asset) + ": record " + Quote(record);
    if (!field.empty()) msg += ", field " + Quote(field);
    msg += ": ";
    msg += why;
    *error = std::move(msg);
  }
  // Being false in every case, the result lets callers report and leave in one return statement.
  return false;
}

// A fault of the whole file: "asset: why".
bool FailFile(std::string* error, std::string_view asset, std::string_view why) {
  if (error) *error = std::string(asset) + ": " + std::string(why);
  return false;
}

// The message for a text the parser refused: where it goes wrong, in which
// record and field, and what is wrong there.
bool FailUnreadable(std::string* error, std::string_view asset, std::string_view text, simdjson::error_code err) {
  // The text passed in has already lost its byte-order mark, so the column on the first line does
  // not count it.
  JsonErrorPlace at = LocateJsonError(text);
  // The scan and the parser are separate readers. If the scan finds nothing wrong in a text the
  // parser refused, the parser's own message is used, without a place.
  std::string why = at.found ? "line " + std::to_string(at.line) + ", column " + std::to_string(at.column) + ": " + at.what
                             : std::string("not readable JSON (") + simdjson::error_message(err) + ")";
  // The names are used only under their flags, because record and field are also filled when the
  // fault lies outside them. A fault between records is reported for the whole file.
  if (at.found && at.inRecord) return Fail(error, asset, at.record, at.inField ? at.field : "", why);
  return FailFile(error, asset, why);
}

// Text rule: a string is the text, a number its decimal text, true and
// false their JSON words; null, a missing member, an object or an array give
// no text. Returns whether there was a text.
bool ReadText(element v, std::string& out) {
  // The type is tested first, which is what makes the value_unsafe calls below valid.
  switch (v.type()) {
    case element_type::STRING: {
      // This view points into the parser's memory, so the text has to be copied into the record
      // before the next parse.
      std::string_view s = v.get_string().value_unsafe();
      // A fresh record's text is empty: building it is cheaper than assigning.
      if (out.empty())
        out = std::string(s);
      else
        out.assign(s.data(), s.size());
      return true;
    }
    case element_type::INT64: out = std::to_string(v.get_int64().value_unsafe()); return true;
    case element_type::UINT64: out = std::to_string(v.get_uint64().value_unsafe()); return true;
    // to_chars without a format writes the shortest text that reads back as the same double: 0.50
    // in the file becomes 0.5, and 1.0 becomes 1. That takes far fewer than 64 characters, so the
    // call cannot run out of room.
    case element_type::DOUBLE: {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, v.get_double().value_unsafe());
      out.assign(buf, r.ptr);
      return true;
    }
    case element_type::BOOL: out = v.get_bool().value_unsafe() ? "true" : "false"; return true;
    // Clearing matters when a member is written twice: a later null removes the text the earlier
    // one left.
    default: out.clear(); return false;
  }
}

// Number rule for int and float fields: a JSON number, or a text holding a
// decimal number; anything else 0.
double ReadNumber(element v) {
  // Whole numbers beyond 2^53 can lose their last digits as a double, which is why ReadInt handles
  // INT64 itself.
  switch (v.type()) {
    case element_type::INT64: return static_cast<double>(v.get_int64().value_unsafe());
    case element_type::UINT64: return static_cast<double>(v.get_uint64().value_unsafe());
    case element_type::DOUBLE: return v.get_double().value_unsafe();
    case element_type::STRING: {
      double d = 0;
      // A text that is not a number gives 0 without an error, so a typing mistake in a plain
      // number field does not stop the load.
      return TableText::ParseNumber(v.get_string().value_unsafe(), &d) ? d : 0.0;
    }
    default: return 0.0;
  }
}

int ReadInt(element v) {
  switch (v.type()) {
    // simdjson reports a whole number as INT64 whenever it fits, so ordinary ids are read here
    // without passing through a double. Values outside int are clamped: 3000000000 becomes
    // 2147483647.
    case element_type::INT64: {
      int64_t i = v.get_int64().value_unsafe();
      if (i > INT32_MAX) return INT32_MAX;
      if (i < INT32_MIN) return INT32_MIN;
      return static_cast<int>(i);
    }
    // Fractions, numeric texts and whole numbers above the signed 64-bit range take the way
    // through double.
    default: return TableText::TruncateToInt(ReadNumber(v));
  }
}

// Reads one field into rec; false with *why on a bad list or point.
template <class T>
bool ReadField(const TableField<T>& f, element v, T& rec, std::string* why) {
  // The rule also says which pointer in f.member is meant, so rule and member have to agree in the
  // field list of the record type.
  switch (f.rule) {
    // The result of ReadText is ignored on purpose of the rule: null, an object or an array simply
    // leaves an empty text. The list and point rules below check it.
    case ReadRule::Text: ReadText(v, rec.*(f.member.text)); return true;
    case ReadRule::Int: rec.*(f.member.i) = ReadInt(v); return true;
    case ReadRule::Float: rec.*(f.member.f) = TableText::ToFloat(ReadNumber(v)); return true;
    case ReadRule::Quality:
      // Only a text can name a quality; a number or null falls back to Initial.
      rec.*(f.member.quality) = v.type() == element_type::STRING
                                    ? TableText::Quality(v.get_string().value_unsafe())
                                    : EnemuType::ClotheQuality::Initial;
      return true;
    case ReadRule::QualityList: {
      std::string text;
      auto& out = rec.*(f.member.qualityList);
      // Emptied first, so that a value without text gives an empty list and not a failure, unlike
      // the integer and text lists.
      out.clear();
      if (ReadText(v, text)) out = TableText::QualityList(text);
      return true;
    }
    // The list is written as one text, not as a JSON array; an array gives no text and is reported
    // as missing. A bare number 5 also works as input, since ReadText turns it into the text 5.
    case ReadRule::IntList: {
      std::string text;
      if (!ReadText(v, text)) {
        *why = "the list is missing";
        return false;
      }
      std::string bad;
      // On failure bad receives the entry that could not be read, and the message shows it beside
      // the whole list.
      if (!TableText::SplitIntList(text, &(rec.*(f.member.intList)), &bad)) {
        *why = "entry " + Quote(bad) + " of " + Quote(text) + " is not an integer";
        return false;
      }
      return true;
    }
    case ReadRule::TextList: {
      std::string text;
      if (!ReadText(v, text)) {
        *why = "the list is missing";
        return false;
      }
      rec.*(f.member.textList) = TableText::SplitKeepEmpty(text);
      return true;
    }
    case ReadRule::Point: {
      std::string text;
      if (!ReadText(v, text)) {
        *why = "the point is missing";
        return false;
      }
      auto parts = TableText::SplitKeepEmpty(text);
      double x = 0, y = 0;
      // At least two parts are needed and both must be numbers. Parts after the second are not
      // looked at.
      if (parts.size() < 2 || !TableText::ParseNumber(parts[0], &x) || !TableText::ParseNumber(parts[1], &y)) {
        *why = Quote(text) + " is not a point \"x,y\"";
        return false;
      }
      // Stored only after both numbers are read, so a bad point never leaves a record with half of
      // it changed.
      rec.*(f.member.point) = TablePoint{TableText::ToFloat(x), TableText::ToFloat(y)};
      return true;
    }
  }
  // Reached only by a rule value that has no case above; the field then keeps what it had.
  return true;
}

// Reads every field of one record from its JSON object. Members are matched
// to fields by exact key; the search starts after the last match, so a
// record written in field order costs one comparison per member. A member
// written twice in one record: the later one counts.
// A field key as the record loop compares it: length and the first eight
// bytes decide almost every comparison without a call to memcmp.
struct KeyProbe {
  // Has to start at zero: a key shorter than eight bytes fills only part of it, and the rest must
  // be equal for equal keys.
  uint64_t head = 0;
  size_t size = 0;
  explicit KeyProbe(std::string_view k) : size(k.size()) {
    // The byte order of head does not matter, because heads are only compared with other heads
    // made the same way.
    std::memcpy(&head, k.data(), std::min<size_t>(k.size(), 8));
  }
  // a and b must be the keys the two probes were built from. Up to eight bytes, size and head hold
  // the whole key and settle the match. For description1 and description2 both agree (12 bytes,
  // the same first eight), so the full texts are compared.
  bool Matches(const KeyProbe& other, std::string_view a, std::string_view b) const {
    return size == other.size && head == other.head && (size <= 8 || a == b);
  }
};

// What ReadRecord needs to know about the fields of T, worked out once per record type. Position i
// here is position i in T::Fields(), so that list must be the same at each call.
template <class T>
struct FieldIndex {
  std::vector<KeyProbe> probes;
  // Bit i stands for field i: with fields 0 and 2 required the mask is binary 101, or 5. One bit
  // per field is the reason for the limit of 64 fields in LoadRecords.
  uint64_t required = 0;
  FieldIndex() {
    const TableFields<T> fields = T::Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
      probes.emplace_back(fields[i].key);
      if (fields[i].Required()) required |= uint64_t{1} << i;
    }
  }
  static const FieldIndex& Get() {
    // Built at the first record of type T, by which time LoadRecords has already checked the
    // number of fields.
    static const FieldIndex index;
    return index;
  }
};

// Reads every field of one record from its JSON object. Members are matched
// to fields by exact key; the search starts after the last match, so a
// record written in field order costs one comparison per member. A member
// written twice in one record: the later one counts.
template <class T>
bool ReadRecord(simdjson::dom::object obj, T& rec, std::string_view asset, std::string_view record,
                std::string* error) {
  const TableFields<T> fields = T::Fields();
  const FieldIndex<T>& index = FieldIndex<T>::Get();
  const size_t n = fields.size();
  // Bit i is set once a member matching field i has been met, in the same layout as
  // index.required.
  uint64_t seen = 0;
  size_t cursor = 0;
  std::string why;
  for (auto member : obj) {
    std::string_view key = member.key;
    KeyProbe probe(key);
    size_t idx = cursor;
    size_t found = n;
    // Tries each field at most once, starting at the cursor and wrapping round. With three fields
    // and the last match at 1, the order is 2, 0, 1.
    for (size_t k = 0; k < n; ++k) {
      if (index.probes[idx].Matches(probe, fields[idx].key, key)) {
        found = idx;
        break;
      }
      idx = idx + 1 == n ? 0 : idx + 1;
    }
    if (found == n) continue;  // no field asks for this member
    cursor = found + 1 == n ? 0 : found + 1;
    // Presence is all that is noted. A required member holding null counts as seen, and it is up
    // to its read rule whether null is accepted.
    seen |= uint64_t{1} << found;
    if (!ReadField(fields[found], member.value, rec, &why)) return Fail(error, asset, record, key, why);
  }
  // One mask test covers the normal case; the loop runs only to name the first missing field. With
  // required 5 and seen 4, bit 0 is absent, so field 0 is reported.
  if ((seen & index.required) != index.required) {
    for (size_t i = 0; i < n; ++i)
      if (fields[i].Required() && !(seen & (uint64_t{1} << i)))
        return Fail(error, asset, record, fields[i].key, "the member is missing");
  }
  return true;
}

// Fetches and parses one asset and hands each record, in file order, to
// add(name, record, error). A missing asset is an empty table.
template <class T, class Add, class Reserve>
bool LoadRecords(std::string_view asset, std::string* error, Add&& add, Reserve&& reserve) {
  static_assert(sizeof(uint64_t) * 8 >= 64);
  // Checked before a record is read, because shifting a 64-bit mask by 64 or more is undefined.
  if (T::Fields().size() > 64) return FailFile(error, asset, "record type has too many fields");
  // The asset is found the way Resources::LoadText finds a text, then read
  // straight into a padded buffer, which the parser reads without a copy.
  std::string file = bw::Resources::Resolve(asset, {".json", ".txt", ".bytes", ""});
  // A missing or unreadable asset is an empty table; start-up goes on, but
  // a shipped table that is not there is worth a line in the log.
  if (file.empty()) {
    bw::Log::Warn("Content tables: no file for ", asset, " under ", bw::Resources::Root(), "; the table is empty");
    return true;
  }
  simdjson::padded_string text;
  // get returns an error code, and any code other than success, which is zero, takes this branch.
  if (simdjson::padded_string::load(file).get(text)) {
    bw::Log::Warn("Content tables: ", file, " cannot be read; the table is empty");
    return true;
  }
  // A byte-order mark some editors write is skipped.
  std::string_view body(text.data(), text.size());
  // substr shortens the range by itself, so a text under three bytes is compared without a
  // separate length check.
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  element root;
  // The padding after the text stays in place when the mark is skipped.
  auto err = Parser().parse(body.data(), body.size(), false).get(root);
  if (err) return FailUnreadable(error, asset, body, err);
  if (root.type() == element_type::ARRAY) return true;  // an array has no members: no records
  // Only a bare text, number, true, false or null gets this far, and that is an error, whereas an
  // array counts as an empty table.
  if (root.type() != element_type::OBJECT) return FailFile(error, asset, "the text holds no JSON object");
  simdjson::dom::object members = root.get_object().value_unsafe();
  // Only a size hint: a name written twice is counted twice here.
  reserve(members.size());
  for (auto member : members) {
    if (member.value.type() != element_type::OBJECT) {
      // The empty field name keeps the field part out of the message.
      return Fail(error, asset, member.key, {}, "the record is not a JSON object");
    }
    // Members absent from the file keep the value the record type starts with. Shared ownership
    // lets a second table, such as the clothes index, refer to the same record.
    auto rec = std::make_shared<T>();
    // Each record is read completely before it is added, so a faulty one never reaches the
    // dictionary, while the good ones before it remain there.
    if (!ReadRecord(member.value.get_object().value_unsafe(), *rec, asset, member.key, error)) return false;
    if (!add(member.key, std::move(rec), error)) return false;
  }
  return true;
}

// For tables where the number of records does not tell the number of keys, so that nothing is
// reserved.
template <class T, class Add>
bool LoadRecords(std::string_view asset, std::string* error, Add&& add) {
  return LoadRecords<T>(asset, error, std::forward<Add>(add), [](size_t) {});
}

// Keyed by the root member name; a repeated name keeps the later record in
// the place of the first.
template <class T>
bool LoadByName(std::string_view asset, TextDic<T>& dic, std::string* error) {
  // This add step never fails; only reading the file or a record can make the load fail.
  return LoadRecords<T>(asset, error, [&](std::string_view name, std::shared_ptr<T> rec, std::string*) {
    // The name is a view into the parser's memory, so the dictionary gets its own string.
    dic.Set(std::string(name), std::move(rec));
    return true;
  }, [&](size_t n) { dic.Reserve(dic.size() + n); });
}

// Keyed by an int field; a repeated value fails.
template <class T>
bool LoadByInt(std::string_view asset, int T::*keyField, std::string_view keyName, IntDic<T>& dic,
               std::string* error) {
  return LoadRecords<T>(asset, error, [&](std::string_view name, std::shared_ptr<T> rec, std::string* e) {
    // Read before the record is moved away, as the message below still needs it.
    int key = (*rec).*keyField;
    // The key comes from the record, while the message names both the root member and keyName.
    // keyName serves only that message, so it should be the name used in the file.
    if (!dic.Add(key, std::move(rec))) {
      return Fail(e, asset, name, keyName, "key " + std::to_string(key) + " occurs twice");
    }
    return true;
  }, [&](size_t n) { dic.Reserve(dic.size() + n); });
}

// Keyed by a text field; a missing or repeated value fails.
template <class T>
bool LoadByText(std::string_view asset, std::string T::*keyField, std::string_view keyName, TextDic<T>& dic,
                std::string* error) {
  return LoadRecords<T>(asset, error, [&](std::string_view name, std::shared_ptr<T> rec, std::string* e) {
    const std::string& key = (*rec).*keyField;
    // An empty text also results from null, an object or an array, so these fail here as well if
    // the field rule let them through.
    if (key.empty()) return Fail(e, asset, name, keyName, "the key is missing");
    // key refers into the record, which is moved in the Add call and may be gone when Add refuses
    // it. The copy stays valid for the message.
    std::string copy = key;
    if (!dic.Add(copy, std::move(rec))) return Fail(e, asset, name, keyName, "key " + Quote(copy) + " occurs twice");
    return true;
  }, [&](size_t n) { dic.Reserve(dic.size() + n); });
}

// Grouped by an int field: each value's list, in file order, created at its
// first record.
template <class T>
bool LoadGrouped(std::string_view asset, int T::*groupField, GroupDic<T>& dic, std::string* error) {
  // The root member name is not used, and a repeated group value is normal. Three records with the
  // values 1, 2, 1 give list 1 the first and third, and list 2 the second.
  return LoadRecords<T>(asset, error, [&](std::string_view, std::shared_ptr<T> rec, std::string*) {
    // Taken out first because the record is moved into the list in the next statement.
    int key = (*rec).*groupField;
    dic.GetOrAdd(key).push_back(std::move(rec));
    return true;
  });
}

}  // namespace

bool JsonUtils::LoadAllData(std::string* error) {
  // Gives the message a place when the caller passed no error text, so the log line below still
  // has its reason.
  std::string local;
  std::string* err = error ? error : &local;
  // The numeric order of DataType is the load order. CLOTHES has to come before LABELCLOTHES: the
  // index would otherwise be built from an empty dicClothes, and still report success.
  for (int i = 0; i < kDataTypeCount; ++i) {
    // The first failing table ends the load. Tables filled before it are not emptied here.
    if (!LoadData(static_cast<DataType>(i), err)) {
      bw::Log::Error("Content tables: ", *err);
      return false;
    }
  }
  return true;
}

// Loading a table again without a reset between is not neutral. Tables keyed by name take the
// newer records, tables keyed by a number or text field fail on the first key they already hold,
// and grouped tables get their records a second time.
bool JsonUtils::LoadData(DataType dataType, std::string* error) {
  // Comes before the loader, so that the clearing is registered by the time a dictionary holds
  // anything.
  RegisterReset();
  switch (dataType) {
    case DataType::PARTS: return LoaderPartsJson(TagManager::partsPath, error);
    case DataType::CLOTHES: return LoaderClothesJson(TagManager::clothesPath, error);
    // Takes no path, since its input is dicClothes and not an asset.
    case DataType::LABELCLOTHES: return LoaderLabelClothesJson(error);
    case DataType::LAND: return LoaderLandJson(TagManager::landPath, error);
    case DataType::SEED: return LoaderSeedJson(TagManager::seedPath, error);
    case DataType::PICICON: return LoaderPicIcon(TagManager::picIconPath, error);
    case DataType::FRIEND: return LoaderIslanderJson(TagManager::friendPath, error);
    case DataType::TEMETAG: return LoaderTemeTagJson(TagManager::themeTagPath, error);
    case DataType::BLINDBOX: return LoaderBlindBoxJson(TagManager::blimdBoxPath, error);
    case DataType::DAILYTASK: return LoaderDailyTaskJson(TagManager::dailyTaskPath, error);
    case DataType::ACHIEVEMENT: return LoaderAchievementJson(TagManager::achievementPath, error);
    case DataType::COLTHESCOLOR: return LoadeColthesColorJson(TagManager::clothesColotPath, error);
    case DataType::MATERIAL: return LoaderFriend4StoreJson(TagManager::friend4StorePath, error);
    case DataType::ROOM: return LoaderRoomJson(TagManager::roomPath, error);
    case DataType::FURNITURE: return LoaderFurnitureJson(TagManager::furniturePath, error);
    case DataType::PLEVEL: return LoaderLevelJson(TagManager::plevelPath, error);
    case DataType::DAILYSTORE: return LoaderDailyStoreJson(TagManager::dailyStorePath, error);
    case DataType::COINSTORE: return LoaderCoinStoreJson(TagManager::coinStorePath, error);
    case DataType::CHALLENGELEVEL: return LoaderChallengeLevelJson(TagManager::challengeLevelPath, error);
    case DataType::CHALLENGESTORY: return LoaderChallengeStoryJson(TagManager::challengeStoryPath, error);
    case DataType::GIFT: return LoaderGiftJson(TagManager::giftPath, error);
    case DataType::SIGN: return LoaderSignJson(TagManager::signPath, error);
    case DataType::NAME: return LoaderNameJson(TagManager::namePath, error);
    case DataType::SUIT: return LoaderSuitJson(TagManager::suitPath, error);
    case DataType::GUID: return LoaderGuidJson(TagManager::guidPath, error);
    case DataType::UNLOCK: return LoaderUnlockJson(TagManager::unlcokPath, error);
    case DataType::PHOTOFRAME: return LoaderPhotoFrameJson(TagManager::photoframePath, error);
    case DataType::PHOTOSTICKERS: return LoaderPhotoStickersJson(TagManager::photoStickersPath, error);
    case DataType::TOTARGET: return LoaderToTargetJson(TagManager::toTargetPath, error);
    case DataType::CHALLENGECHARM: return LoaderChallengeCharmJson(TagManager::challengeCharmPath, error);
    case DataType::BRAND: return LoaderBrandJson(TagManager::brandPath, error);
    case DataType::ITEM: return LoaderItemJson(TagManager::itemPath, error);
    case DataType::ALBUMBADGE: return LoaderAlbumBadgeJson(TagManager::albumBadgePath, error);
    case DataType::ALBUMCARDl: return LoaderAlbumCardJson(TagManager::albumCardPath, error);
    case DataType::FACE: return LoaderFaceJson(TagManager::facePath, error);
    case DataType::EYES: return LoaderEyeJson(TagManager::eyePath, error);
    case DataType::LITTLEFAIRY: return LoaderLittleFairyJson(TagManager::littleFairyPath, error);
    case DataType::NPCTALK: return LoaderNpcTalkJson(TagManager::NpcTalkPath, error);
    case DataType::NPCLONGTALK: return LoaderNpcLongTalkJson(TagManager::NpcLongTalkPath, error);
    case DataType::TIMEMACHINE: return TimemachineJson(TagManager::Timemachine, error);
    case DataType::NPCSTROY: return LoaderNpcStoryJson(TagManager::NpcStoryPath, error);
    case DataType::ROOKIEREWARD: return RookieRewardJson(TagManager::RookieRewardPath, error);
    case DataType::ROOKIETASK: return RookieTaskJson(TagManager::RookieTaskPath, error);
    case DataType::FLOWERPOT: return FlowerPotJson(TagManager::FlowerPotPath, error);
    case DataType::SEEDMATERIAL: return SeedMaterialJson(TagManager::SeedMaterialPath, error);
    case DataType::MAKE: return MakeJson(TagManager::MakePath, error);
    case DataType::FOLLOW: return FollowJson(TagManager::FollowPath, error);
    case DataType::FOLLOWTASK: return FollowTaskJson(TagManager::FollowTaskPath, error);
    case DataType::FOLLOWTAG: return FollowTagJson(TagManager::FollowTagPath, error);
    case DataType::CODE: return CodeJson(TagManager::CodePath, error);
  }
  // Returning true lets the loop in LoadAllData pass over a type value that has no loader.
  return true;  // not a table
}

std::vector<EnemuType::ClotheQuality> JsonUtils::transClotheQualities(std::string_view clothe) {
  return TableText::QualityList(clothe);
}

// The clothes index: part name -> style id -> clothes, in clothes-table
// order. The three default pieces are in no list. A record without a part,
// or whose style list has an empty or non-integer entry, fails.
bool JsonUtils::LoaderLabelClothesJson(std::string* error) {
  // The index has no file of its own, so messages carry this label and point to the clothes file.
  constexpr std::string_view kAsset = "clothes index (Confs/clothes)";
  // Kept outside the loop and cleared for each piece, so its memory is reused.
  std::vector<int> styles;
  for (const auto& [name, vo] : JsonDic::dicClothes) {
    if (vo->id == 10001 || vo->id == 10002 || vo->id == 10003) continue;
    if (vo->partID.empty()) return Fail(error, kAsset, name, "partID", "the part is missing");
    styles.clear();
    // A view into the record's own style text, valid because dicClothes keeps the record during
    // the loop.
    std::string_view text = vo->style;
    size_t start = 0;
    // Runs at least once, so an empty style is tested as one empty entry. For "12,7" the comma is
    // at 2, giving 12, then start is 3, no comma follows and 7 is the last entry. For "12," start
    // is 3, the length of the text, and the last entry is empty.
    while (true) {
      size_t comma = text.find(',', start);
      std::string_view entry = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
      int id = 0;
      if (!TableText::ParseInt(entry, &id)) {
        return Fail(error, kAsset, name, "style",
                    "entry " + Quote(entry) + " of " + Quote(text) + " is not a style id");
      }
      styles.push_back(id);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    // Nothing is entered until the whole style list has been read, so a bad entry adds no part of
    // its piece to the index.
    auto& byStyle = JsonDic::dicLabelClothes.GetOrAdd(vo->partID);
    // The lists take vo itself, not a copy of its data, so a piece found by style is the same
    // record as in dicClothes.
    for (int id : styles) byStyle.GetOrAdd(id).push_back(vo);
  }
  return true;
}

// Follow tasks: by id, and the ids of each type in file order.
bool JsonUtils::FollowTaskJson(std::string_view path, std::string* error) {
  return LoadRecords<FollowTaskVo>(path, error, [&](std::string_view name, std::shared_ptr<FollowTaskVo> rec,
                                                    std::string* e) {
    // Both values are taken before the record is moved into dicFollowTask.
    int id = rec->id;
    int type = rec->type;
    // The id is added first, so a repeated one fails before it can be listed a second time under
    // its type.
    if (!JsonDic::dicFollowTask.Add(id, std::move(rec))) {
      return Fail(e, path, name, "id", "key " + std::to_string(id) + " occurs twice");
    }
    // Holds ids, not records; the record itself is found through dicFollowTask.
    JsonDic::dicFollowTaskByType.GetOrAdd(type).push_back(id);
    return true;
  });
}

bool JsonUtils::LoaderPartsJson(std::string_view path, std::string* error) {
  return LoadByName<PartsVo>(path, JsonDic::dicParts, error);
}

// The order of records in dicClothes carries over into the lists of the clothes index.
bool JsonUtils::LoaderClothesJson(std::string_view path, std::string* error) {
  return LoadByName<ClothesVo>(path, JsonDic::dicClothes, error);
}

bool JsonUtils::LoaderLandJson(std::string_view path, std::string* error) {
  return LoadByName<LandVo>(path, JsonDic::dicLand, error);
}

bool JsonUtils::LoaderSeedJson(std::string_view path, std::string* error) {
  return LoadByName<SeedVo>(path, JsonDic::dicSeed, error);
}

bool JsonUtils::LoaderPicIcon(std::string_view path, std::string* error) {
  return LoadByName<PicIconVo>(path, JsonDic::dicPic, error);
}

// Fills dicFrend and is the loader for DataType::FRIEND, whatever its own name suggests.
bool JsonUtils::LoaderIslanderJson(std::string_view path, std::string* error) {
  return LoadByName<FriendVo>(path, JsonDic::dicFrend, error);
}

bool JsonUtils::LoaderTemeTagJson(std::string_view path, std::string* error) {
  return LoadByName<Temetag>(path, JsonDic::dicTemeTag, error);
}

bool JsonUtils::LoaderBlindBoxJson(std::string_view path, std::string* error) {
  return LoadByName<BlindBoxVo>(path, JsonDic::dicBlindBox, error);
}

bool JsonUtils::LoaderDailyTaskJson(std::string_view path, std::string* error) {
  return LoadByName<DailyTaskVo>(path, JsonDic::dicDailyTask, error);
}

bool JsonUtils::LoaderAchievementJson(std::string_view path, std::string* error) {
  return LoadByName<AchievementVo>(path, JsonDic::dicAchievement, error);
}

bool JsonUtils::LoadeColthesColorJson(std::string_view path, std::string* error) {
  return LoadByName<clothescolorVo>(path, JsonDic::dicColthesColor, error);
}

// Fills dicMaterial from the path named friend4Store; it is reached through DataType::MATERIAL.
bool JsonUtils::LoaderFriend4StoreJson(std::string_view path, std::string* error) {
  return LoadByName<MaterialVo>(path, JsonDic::dicMaterial, error);
}

bool JsonUtils::LoaderRoomJson(std::string_view path, std::string* error) {
  return LoadByName<RoomVo>(path, JsonDic::dicRoom, error);
}

// One home has many pieces, so home is a group value and the root member names are dropped.
bool JsonUtils::LoaderFurnitureJson(std::string_view path, std::string* error) {
  return LoadGrouped<FurnitureVo>(path, &FurnitureVo::home, JsonDic::dicFurniture, error);
}

bool JsonUtils::LoaderLevelJson(std::string_view path, std::string* error) {
  return LoadByName<LevelVo>(path, JsonDic::dicPlevel, error);
}

bool JsonUtils::LoaderDailyStoreJson(std::string_view path, std::string* error) {
  return LoadByName<dailyStoreVo>(path, JsonDic::dicDailyStore, error);
}

bool JsonUtils::LoaderCoinStoreJson(std::string_view path, std::string* error) {
  return LoadByName<coinStoreVo>(path, JsonDic::dicCoinStore, error);
}

// Levels must be unique in the file: a second record for level 3 stops the load and does not
// replace the first.
bool JsonUtils::LoaderChallengeLevelJson(std::string_view path, std::string* error) {
  return LoadByInt<ChallengeLevelVo>(path, &ChallengeLevelVo::level, "level", JsonDic::dicChallengeLevel, error);
}

// Records with the same storyID stay in file order, so moving them in the file changes the order
// in the list.
bool JsonUtils::LoaderChallengeStoryJson(std::string_view path, std::string* error) {
  return LoadGrouped<ChallengeStoryVo>(path, &ChallengeStoryVo::storyID, JsonDic::dicChallengeStory, error);
}

bool JsonUtils::LoaderGiftJson(std::string_view path, std::string* error) {
  return LoadByInt<GiftVo>(path, &GiftVo::ID, "ID", JsonDic::dicGift, error);
}

bool JsonUtils::LoaderSignJson(std::string_view path, std::string* error) {
  return LoadByName<signVo>(path, JsonDic::dicSign, error);
}

bool JsonUtils::LoaderNameJson(std::string_view path, std::string* error) {
  return LoadByInt<NameVo>(path, &NameVo::id, "id", JsonDic::dicName, error);
}

bool JsonUtils::LoaderSuitJson(std::string_view path, std::string* error) {
  return LoadByInt<SuitVo>(path, &SuitVo::ID, "ID", JsonDic::dicSuit, error);
}

bool JsonUtils::LoaderGuidJson(std::string_view path, std::string* error) {
  return LoadByInt<GuidVo>(path, &GuidVo::guid_id, "guid_id", JsonDic::dicGuid, error);
}

bool JsonUtils::LoaderUnlockJson(std::string_view path, std::string* error) {
  return LoadByInt<UnlockVo>(path, &UnlockVo::id, "id", JsonDic::dicUnlock, error);
}

bool JsonUtils::LoaderPhotoFrameJson(std::string_view path, std::string* error) {
  return LoadByInt<PhotoFrameVo>(path, &PhotoFrameVo::Id, "Id", JsonDic::dicPhotoFrame, error);
}

bool JsonUtils::LoaderPhotoStickersJson(std::string_view path, std::string* error) {
  return LoadByInt<PhotoStickersVo>(path, &PhotoStickersVo::Id, "Id", JsonDic::dicPhotoStickers, error);
}

bool JsonUtils::LoaderToTargetJson(std::string_view path, std::string* error) {
  return LoadByInt<GoTargetVo>(path, &GoTargetVo::id, "id", JsonDic::dicGoTarget, error);
}

bool JsonUtils::LoaderChallengeCharmJson(std::string_view path, std::string* error) {
  return LoadByInt<ChallengeCharmVo>(path, &ChallengeCharmVo::level, "level", JsonDic::dicChallengeCharm, error);
}

// The record member is Id while the message names the field id; the two arguments are independent.
bool JsonUtils::LoaderBrandJson(std::string_view path, std::string* error) {
  return LoadByInt<BrandVo>(path, &BrandVo::Id, "id", JsonDic::dicBrand, error);
}

bool JsonUtils::LoaderItemJson(std::string_view path, std::string* error) {
  return LoadByInt<ItemVo>(path, &ItemVo::id, "id", JsonDic::dicItem, error);
}

// Badges are grouped by friend_, and so are the cards below, so one value of it finds both lists.
bool JsonUtils::LoaderAlbumBadgeJson(std::string_view path, std::string* error) {
  return LoadGrouped<AlbumBadgeVo>(path, &AlbumBadgeVo::friend_, JsonDic::dicAlbumBadge, error);
}

bool JsonUtils::LoaderAlbumCardJson(std::string_view path, std::string* error) {
  return LoadGrouped<AlbumCardVo>(path, &AlbumCardVo::friend_, JsonDic::dicAlbumCard, error);
}

bool JsonUtils::LoaderFaceJson(std::string_view path, std::string* error) {
  return LoadByInt<faceVo>(path, &faceVo::id, "id", JsonDic::dicFace, error);
}

bool JsonUtils::LoaderEyeJson(std::string_view path, std::string* error) {
  return LoadByInt<eyeVo>(path, &eyeVo::id, "id", JsonDic::dicEyes, error);
}

bool JsonUtils::LoaderLittleFairyJson(std::string_view path, std::string* error) {
  return LoadByInt<LittlefairyVo>(path, &LittlefairyVo::ID, "ID", JsonDic::dicLittlefairy, error);
}

// Grouped by npcType, so several lines for one type are expected and are not a repeated key.
bool JsonUtils::LoaderNpcTalkJson(std::string_view path, std::string* error) {
  return LoadGrouped<NpcTalkVo>(path, &NpcTalkVo::npcType, JsonDic::dicNpcTalk, error);
}

bool JsonUtils::LoaderNpcLongTalkJson(std::string_view path, std::string* error) {
  return LoadGrouped<NpcLongTalkVo>(path, &NpcLongTalkVo::npcType, JsonDic::dicNpcLongTalk, error);
}

bool JsonUtils::TimemachineJson(std::string_view path, std::string* error) {
  return LoadByInt<TimemachineVo>(path, &TimemachineVo::level, "level", JsonDic::dicTimemachine, error);
}

// Groups by npctype, in lower case here, unlike the npcType of the two talk tables.
bool JsonUtils::LoaderNpcStoryJson(std::string_view path, std::string* error) {
  return LoadGrouped<NPCStoryVo>(path, &NPCStoryVo::npctype, JsonDic::dicNPCStory, error);
}

bool JsonUtils::RookieRewardJson(std::string_view path, std::string* error) {
  return LoadByInt<RookieRewardVo>(path, &RookieRewardVo::id, "id", JsonDic::dicRookieReward, error);
}

bool JsonUtils::RookieTaskJson(std::string_view path, std::string* error) {
  return LoadByInt<RookieTaskVo>(path, &RookieTaskVo::id, "id", JsonDic::dicRookieTask, error);
}

bool JsonUtils::FlowerPotJson(std::string_view path, std::string* error) {
  return LoadByInt<FlowerPotVo>(path, &FlowerPotVo::level, "level", JsonDic::dicFlowerPot, error);
}

bool JsonUtils::SeedMaterialJson(std::string_view path, std::string* error) {
  return LoadByInt<SeedMaterialVo>(path, &SeedMaterialVo::id, "id", JsonDic::dicSeedMaterial, error);
}

bool JsonUtils::MakeJson(std::string_view path, std::string* error) {
  return LoadGrouped<MakeVo>(path, &MakeVo::type, JsonDic::dicMake, error);
}

// As with the brands, the pointer selects the member id and the text ID appears only in the
// message.
bool JsonUtils::FollowJson(std::string_view path, std::string* error) {
  return LoadByInt<FollowVo>(path, &FollowVo::id, "ID", JsonDic::dicFollow, error);
}

bool JsonUtils::FollowTagJson(std::string_view path, std::string* error) {
  return LoadByInt<FollowTagVo>(path, &FollowTagVo::id, "id", JsonDic::dicFollowTag, error);
}

// The one table keyed by a text field of the record: an empty ID fails, and so does a repeated
// one, whatever the root member names are.
bool JsonUtils::CodeJson(std::string_view path, std::string* error) {
  return LoadByText<CodeVo>(path, &CodeVo::ID, "ID", JsonDic::dicCode, error);
}

