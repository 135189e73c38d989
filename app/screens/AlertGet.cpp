/*
 * Turns a reward string into cells and the cells into template instances. ParseRewards needs no
 * window: it splits the string, looks names up in the data tables and fills one Cell for each
 * entry it knows. WindowStart runs it on m_Par and passes the result to AddCell, which
 * instantiates one of two templates under Content. ReadTemplateFields must therefore have run
 * before WindowStart, or AddCell has no template and adds nothing.
 */
#include "app/screens/AlertGet.h"

#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/MaterialVo.h"
#include "data/tables/RankEnum.h"
#include "data/tables/SeedVo.h"
#include "data/tables/TableText.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

namespace {
const char* kItemAtlas = "Texture/IconUI/ItemIcon/ItemIcon";
const char* kClothesAtlas = "Texture/IconUI/ClothingIcon/ClothingIcon";
const char* kRoomAtlas = "Texture/IconUI/RoomIcon/RoomIcon";
const char* kSeedAtlas = "Texture/IconUI/SeedIconUI/SeedIconUI";
const char* kMaterialAtlas = "Texture/EliminationSeceneUI/EliminationSeceneUI";
const char* kSandAtlas = "Texture/PoupUI/sandOfTimeUI/sandOfTimeUI";

// Pieces of a reward text between separators, empty pieces kept.
std::vector<std::string> Split(const std::string& s, char sep) { return TableText::SplitKeepEmpty(s, sep); }

// A count read as an integer and printed again; a malformed one is
// reported and shown as 0 rather than ending the pop-up.
std::string Count(const std::string& text) {
  // stoll throws on empty or non-numeric text and stops quietly at trailing characters, so "used"
  // is compared too: "12x" reads 12 with 2 of 3 characters used and ends as "0".
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used == text.size()) return std::to_string(v);
  } catch (...) {
  }
  bw::Log::Error("AlertGet: not a count: ", text);
  return "0";
}

// An unknown id is logged and gives an empty sprite name; the cell is still listed with its count.
std::string ItemRes(int id) {
  auto item = JsonDic::dicItem.Get(id);
  if (!item) bw::Log::Error("AlertGet: no item ", id);
  return item ? item->res : std::string();
}

// Lets short entries through: a bare "reward_coin" has no second piece, so Count receives an empty
// string and shows "0".
std::string Part(const std::vector<std::string>& parts, size_t i) { return i < parts.size() ? parts[i] : std::string(); }
}  // namespace

std::vector<AlertGet::Cell> AlertGet::ParseRewards(const std::string& rewards) {
  std::vector<Cell> cells;
  if (rewards.empty()) return cells;
  for (const std::string& entry : Split(rewards, ',')) {
    std::vector<std::string> parts = Split(entry, '+');
    const std::string key = Part(parts, 0);
    Cell c;
    if (key == "reward_gem" || key == "reward_coin") {
      c.atlas = kItemAtlas;
      // Gems and coins take their icons from rows 2 and 1 of the item table.
      c.sprite = ItemRes(key == "reward_gem" ? 2 : 1);
      c.num = Count(Part(parts, 1));
    } else if (key == "reward_item") {
      c.atlas = kItemAtlas;
      // The count comes before the id: "reward_item+5+12" is five of item 12. A missing or
      // non-numeric id is looked up as item 0.
      c.sprite = ItemRes(std::atoi(Part(parts, 2).c_str()));
      c.nativeSize = true;
      c.num = Count(Part(parts, 1));
    } else if (key == "reward_clothes") {
      auto clothes = Utils::EquipData(Part(parts, 1));
      c.atlas = kClothesAtlas;
      c.sprite = clothes ? clothes->iconName : std::string();
      c.showNum = false;
    } else if (key == "reward_furniture") {
      c.atlas = kRoomAtlas;
      c.sprite = Part(parts, 1);
      c.showNum = false;
    } else if (key == "reward_seeds") {
      // One piece holds both id and count: "reward_seeds+7_3" is seed 7, count 3. The count is
      // shown as written, without passing through Count, so a missing one stays blank.
      std::vector<std::string> idCount = Split(Part(parts, 1), '_');
      auto seed = Utils::SeedData(Part(idCount, 0));
      c.seedCell = true;
      c.atlas = c.seedAtlas = kSeedAtlas;
      // The rank chooses the main icon, while the seed's own IconRes goes on the overlay. A seed
      // without a record falls back to rank 0 and an empty overlay sprite.
      int rank = Utils::GetRank(seed ? seed->rank : 0);
      c.sprite = "zhongzibao_" + std::string(RankEnumName(static_cast<RankEnum>(rank)));
      c.seedSprite = seed ? seed->IconRes : std::string();
      c.num = Part(idCount, 1);
    } else if (key == "reward_material") {
      std::vector<std::string> idCount = Split(Part(parts, 1), '_');
      auto material = Utils::MaterialData(Part(idCount, 0));
      // Materials share the seed template but leave seedAtlas empty, which makes AddCell hide the
      // overlay.
      c.seedCell = true;
      c.atlas = kMaterialAtlas;
      c.sprite = material ? material->IconPic : std::string();
      c.num = Part(idCount, 1);
    } else if (key == "reward_sandOfTime") {
      std::vector<std::string> iconMinutes = Split(Part(parts, 1), '|');
      bw::Log::Info("AlertGet sand of time: ", Part(iconMinutes, 0), " ", Part(iconMinutes, 1));
      c.seedCell = true;
      c.atlas = kSandAtlas;
      c.sprite = Part(iconMinutes, 0);
      c.nativeSize = true;
      c.num = Utils::ConversionTimeMinute(std::atoi(Count(Part(iconMinutes, 1)).c_str()) * 60);
    } else {
      // Also drops the empty pieces that a trailing or doubled comma leaves behind.
      continue;
    }
    cells.push_back(std::move(c));
  }
  return cells;
}

void AlertGet::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  iconPrefab = fields.GetTemplate("iconPrefab");
  iconSeedPrefab = fields.GetTemplate("iconSeedPrefab");
}

void AlertGet::WindowStart() {
  Content = gameObject()->Find("Bg/Scroll View/Viewport/Content");
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_popup_all, 1);
  for (const Cell& c : ParseRewards(m_Par)) AddCell(c);
}

void AlertGet::AddCell(const Cell& c) {
  const auto& tpl = c.seedCell ? iconSeedPrefab : iconPrefab;
  if (!tpl || !Content) return;
  bw::GameObject* cell = tpl->Instantiate(world(), Content);
  if (!cell) return;
  auto setImage = [](bw::GameObject* go, const std::string& atlas, const std::string& sprite, bool native) {
    auto* img = go ? go->GetComponent<bw::Image>() : nullptr;
    if (!img) return;
    auto found = Utils::LoadAtlasSprite(atlas, sprite);
    img->SetSprite(found);
    if (!found && !sprite.empty()) img->SetMissingSprite(sprite);  // drawn as a named placeholder
    // Comes after SetSprite because the size is taken from the sprite.
    if (native) img->SetNativeSize();
  };
  setImage(cell->Find("icon"), c.atlas, c.sprite, c.nativeSize);
  // The overlay is optional, so a template without this child works as well.
  if (bw::GameObject* overlay = cell->Find("icon/seed")) {
    overlay->SetActive(!c.seedAtlas.empty());
    if (!c.seedAtlas.empty()) setImage(overlay, c.seedAtlas, c.seedSprite, false);
  }
  if (bw::GameObject* num = cell->Find("num")) {
    num->SetActive(c.showNum);
    if (auto* t = num->GetComponent<bw::Text>()) t->SetText(c.num);
  }
}
