#include "data/player/PlayerData.h"

#include "data/player/PersonData.h"
#include "data/player/SaveFile.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"

namespace {

struct State {
  std::string path;
  PlayerData::LoadOutcome outcome = PlayerData::LoadOutcome::None;
  std::vector<std::string> movedAside;
  bool savingAllowed = true;
  // The file at path passed the checks (it was loaded, or written by this
  // run): the next save keeps it as the backup.
  bool mainGood = false;
};

State& S() {
  static State s;
  return s;
}

const bool kRegistered = [] {
  bw::Resets::Register([] {
    S() = State{};
    PersonData::playerVo = NewDic<std::string, Ref<PlayerVo>>();
  });
  return true;
}();

int64_t NowMs() {
  if (bw::World* w = bw::World::Current()) return w->clock().UnixMs();
  return bw::SystemClock().UnixMs();
}

// One attempt at reading a save file.
struct Attempt {
  enum Kind { Missing, Loaded, Unreadable } kind = Missing;
  DicRef<std::string, Ref<PlayerVo>> holder;
  std::string why;
};

Attempt TryLoad(const std::string& file) {
  Attempt a;
  std::string err;
  std::vector<uint8_t> bytes;
  switch (SaveFile::ReadAll(file, bytes, err)) {
    case SaveFile::Status::Missing:
      return a;
    case SaveFile::Status::Ok:
      break;
    case SaveFile::Status::OpenFailed:
      bw::Log::Error(err, "\n Cannot open file.");
      a.kind = Attempt::Unreadable;
      a.why = err;
      return a;
    default:
      bw::Log::Error(err, "\n Cannot read from file.");
      a.kind = Attempt::Unreadable;
      a.why = err;
      return a;
  }
  std::string decodeError;
  a.holder = PlayerData::Bytes2Object(bytes, &decodeError);
  if (a.holder && a.holder->Get("playerVo")) {
    a.kind = Attempt::Loaded;
    return a;
  }
  a.kind = Attempt::Unreadable;
  a.why = !decodeError.empty() ? "damaged: " + decodeError : "no entry \"playerVo\"";
  a.holder.reset();
  return a;
}

// Moves an unreadable file aside; false when it had to stay where it is.
bool PutAside(const std::string& file, const std::string& why) {
  std::string err;
  std::string moved = SaveFile::MoveAside(file, NowMs(), err);
  if (moved.empty()) {
    bw::Log::Error("Save file ", file, " cannot be read (", why, ") and cannot be moved aside (", err,
                   "); it is left untouched and nothing is saved in this run.");
    return false;
  }
  S().movedAside.push_back(moved);
  bw::Log::Error("Save file ", file, " cannot be read (", why, "); it was kept as ", moved, ".");
  return true;
}

}  // namespace

const std::string& PlayerData::path() {
  (void)kRegistered;
  if (S().path.empty()) S().path = bw::Paths::DataDir() + "/PlayerData";
  return S().path;
}

PlayerData::LoadOutcome PlayerData::LastOutcome() { return S().outcome; }
const std::vector<std::string>& PlayerData::MovedAside() { return S().movedAside; }
bool PlayerData::SavingAllowed() { return S().savingAllowed; }

bool PlayerData::LoadPerson(std::string* error) {
  State& s = S();
  s.outcome = LoadOutcome::None;
  s.movedAside.clear();
  s.savingAllowed = true;
  s.mainGood = false;
  PersonData::playerVo = NewDic<std::string, Ref<PlayerVo>>();
  if (!bw::Paths::EnsureDataDir()) bw::Log::Error("The data directory ", bw::Paths::DataDir(), " cannot be made.");

  const std::string file = path();
  const std::string backup = BackupPath();
  // What an interrupted save left behind is never the save.
  SaveFile::RemoveTemps(file);
  SaveFile::RemoveTemps(backup);

  // The backup is the save before the last one: it is read only when the
  // save is not good, and costs nothing at a start that does not need it.
  Attempt main = TryLoad(file);
  if (main.kind == Attempt::Loaded) {
    PersonData::playerVo = main.holder;
    s.mainGood = true;
    s.outcome = LoadOutcome::Loaded;
    return true;
  }
  if (main.kind == Attempt::Unreadable && !PutAside(file, main.why)) s.savingAllowed = false;

  Attempt copy = TryLoad(backup);
  if (copy.kind == Attempt::Loaded) {
    PersonData::playerVo = copy.holder;
    // The next save writes the save again; the backup stays as it is until
    // then.
    bw::Log::Warn("Loaded the backup of the save (", backup, "): the last change before it is lost.");
    s.outcome = LoadOutcome::LoadedBackup;
    return true;
  }
  if (copy.kind == Attempt::Unreadable) PutAside(backup, copy.why);

  if (main.kind == Attempt::Missing && copy.kind == Attempt::Missing) {
    if (!InitPreson(error)) return false;
    s.outcome = LoadOutcome::NewPlayer;
    return true;
  }
  std::string where;
  for (const std::string& m : s.movedAside) where += (where.empty() ? "" : ", ") + m;
  bw::Log::Error("No save could be read; starting a new player. The unreadable files were kept: ",
                 where.empty() ? std::string("(left in place)") : where);
  if (!InitPreson(error)) return false;
  s.outcome = LoadOutcome::NewPlayerAfterLoss;
  return true;
}

bool PlayerData::InitPreson(std::string* error) {
  // The new player's room is the room table's row "1" itself: without it
  // there is no new player.
  Ref<RoomVo> room = JsonDic::dicRoom.Get("1");
  if (!room) {
    const std::string why = "Confs/room: record \"1\" is missing; the new player cannot be created.";
    bw::Log::Error(why);
    if (error) *error = why;
    return false;
  }
  auto vo = std::make_shared<PlayerVo>();
  vo->name = "";
  vo->level = std::make_shared<Plevel>();
  vo->level->level = 1;
  vo->level->EXP = 0;
  vo->guid = 1001;
  vo->ItemDic = NewDic<int, int>();
  vo->ItemDic->Add(1, 2000);
  vo->ItemDic->Add(2, 10);
  vo->ItemDic->Add(3, 20);
  vo->StartTime = 0;
  vo->IsMusic = true;
  vo->IsSound = true;
  vo->RoomList = NewDic<int, Ref<RoomVo>>();
  vo->RoomList->Add(1, room);
  vo->FurnitureList = NewDic<int, ListRef<Ref<FurnitureVo>>>();
  vo->FurnitureList->Add(1, NewList<Ref<FurnitureVo>>());
  vo->userSeed = NewList<Ref<UserSeedVo>>();
  auto seed = std::make_shared<UserSeedVo>();
  seed->id = "101";
  seed->seedCount = 1;
  seed->iconName = "zhongzibao_fengxinzi";
  seed->rank = "C";
  vo->userSeed->push_back(seed);
  vo->PhotoFrame->push_back(1);
  vo->PhotoStickers->push_back(1);
  vo->Material = NewDic<EnemuType::MaterialType, int>();
  vo->Material->Add(EnemuType::MaterialType::Wood, 2);

  if (!PersonData::playerVo) PersonData::playerVo = NewDic<std::string, Ref<PlayerVo>>();
  PersonData::playerVo->Set("playerVo", vo);
  SavePresonData(*PersonData::playerVo);
  return true;
}

std::vector<uint8_t> PlayerData::Object2Bytes(const PlayerHolder& holder) {
  std::vector<uint8_t> bytes;
  std::string err;
  if (!PlayerVoCodec::Encode(holder, bytes, err)) {
    bw::Log::Error("The player state cannot be encoded: ", err);
    return {};
  }
  PlayerVoCodec::AppendDigest(bytes);
  // The writer's buffer grows from 256 bytes by doubling; the file is the
  // whole buffer, its unused end zero.
  size_t capacity = 256;
  while (capacity < bytes.size()) capacity *= 2;
  bytes.resize(capacity, 0);
  return bytes;
}

DicRef<std::string, Ref<PlayerVo>> PlayerData::Bytes2Object(std::span<const uint8_t> bytes, std::string* error) {
  PlayerVoCodec::Decoded d = PlayerVoCodec::Decode(bytes);
  if (!d.note.empty()) bw::Log::Warn("Save file: ", d.note, ".");
  if (error) *error = d.error;
  return d.ok() ? d.holder : nullptr;
}

bool PlayerData::SavePresonData(const PlayerHolder& holder) {
  if (!S().savingAllowed) {
    bw::Log::Error("Not saved: the unreadable save could not be moved aside.");
    return false;
  }
  std::vector<uint8_t> bytes = Object2Bytes(holder);
  if (bytes.empty()) return false;
  std::string err;
  // The save that this one replaces passed the checks: it becomes the
  // backup, in the same step and without a copy.
  State& s = S();
  switch (SaveFile::Replace(path(), bytes, err, s.mainGood ? BackupPath() : std::string())) {
    case SaveFile::Status::Ok:
      s.mainGood = true;
      return true;
    case SaveFile::Status::CreateFailed:
      bw::Log::Error(err, "\n Cannot create file.");
      return false;
    default:
      bw::Log::Error(err, "\n Cannot write to file.");
      return false;
  }
}
