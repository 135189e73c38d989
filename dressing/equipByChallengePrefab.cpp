/*
 * Fills a reusable wardrobe cell from a piece's record and hands its taps to the list that holds
 * it. ImgeInfo makes sure the child widgets are found, then reads either the colour variant's or
 * the base piece's record for the name, badge and theme tags. A tap runs ChangeEquip, which passes
 * the cell's index to the EquipListBase on the parent object; the cell itself changes nothing that
 * is worn.
 */
#include "dressing/equipByChallengePrefab.h"

#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "data/tables/BrandVo.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/TableText.h"
#include "data/tables/Temetag.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/DressingUi.h"
#include "dressing/EquipListBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Gives null when nothing lies at the path, so text widgets are tested before they are written to.
template <class T>
T* Comp(bw::GameObject* root, const char* path) {
  bw::GameObject* go = root->Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

// The brand's badge: a sprite of the brand atlas.
void BrandBadge(bw::Image* img, int brandId) {
  auto brand = JsonDic::dicBrand.Get(brandId);
  DressingUi::SetIcon(img, DressingUi::kBrandAtlas, brand ? brand->PicRes : std::string(), true);
}

// Hides the tag image when the list has no k-th entry or the table lacks it, so a reused cell does
// not keep the last piece's tag: with one tag, k = 1 hides the second image.
void Tag(bw::Image* img, bw::Text* label, const std::vector<int>& tags, size_t k) {
  std::shared_ptr<Temetag> tag = k < tags.size() ? Utils::dicTemeTag(std::to_string(tags[k])) : nullptr;
  if (img) img->gameObject()->SetActive(tag != nullptr);
  if (!tag) return;
  if (label) label->SetText(tag->name);
  DressingUi::SetIcon(img, DressingUi::kMainSceneAtlas, tag->btnRes, false);
}
}  // namespace

void equipByChallengePrefab::Awake() { FindChildren(); }

void equipByChallengePrefab::FindChildren() {
  // Both Awake and ImgeInfo come here; without this guard the button would get a second listener
  // and one tap would count twice.
  if (found_) return;
  found_ = true;
  bw::GameObject* root = gameObject();
  selectBg = root->Find("selectBg");
  rankIcon = Comp<bw::Image>(root, "rankIcon");
  name_txt = Comp<bw::Text>(root, "name_txt");
  icon = Comp<bw::Image>(root, "icon");
  lable_1 = Comp<bw::Image>(root, "lable_1");
  lable_2 = Comp<bw::Image>(root, "lable_2");
  lable_1_txt = Comp<bw::Text>(root, "lable_1/lable_1_txt");
  lable_2_txt = Comp<bw::Text>(root, "lable_2/lable_2_txt");
  if (auto* b = root->GetComponent<bw::Button>()) b->onClick.AddListener([this] { ChangeEquip(); }, this);
}

// Looks at the direct parent alone, so a cell must sit right under the object that carries the
// list component.
EquipListBase* equipByChallengePrefab::List() const {
  bw::GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponent<EquipListBase>() : nullptr;
}

void equipByChallengePrefab::ChangeEquip() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_clothes, 1);
  if (EquipListBase* list = List()) list->ChangeEquip(index);
}

void equipByChallengePrefab::ShowSelect(bool on) { DressingUi::SetActive(selectBg, on); }

void equipByChallengePrefab::ImgeInfo(const std::string& iconName, const std::string& shownId, bool isColor) {
  FindChildren();
  _id = shownId;
  DressingUi::SetIcon(icon, DressingUi::kClothingAtlas, iconName, false);
  std::string style;
  if (isColor) {
    auto vo = Utils::EquipColor(shownId);
    if (!vo) return;
    if (name_txt) name_txt->SetText(vo->name);
    if (vo->clothesType == "1") {
      DressingUi::SetIcon(rankIcon, DressingUi::kMainSceneAtlas, vo->rank, true);
    } else {
      BrandBadge(rankIcon, vo->suitID);
    }
    style = vo->style;
  } else {
    auto vo = Utils::EquipData(shownId);
    if (!vo) return;
    if (vo->clothesType == "1") {
      // The base record's rank needs QualityName to become a sprite name; the colour record's rank
      // is used as it stands.
      DressingUi::SetIcon(rankIcon, DressingUi::kMainSceneAtlas, std::string(TableText::QualityName(vo->rank)), true);
    } else {
      BrandBadge(rankIcon, vo->suitID);
    }
    if (name_txt) name_txt->SetText(vo->name);
    style = vo->style;
  }
  // A style text that is no comma list of integers shows no tags.
  bool ok = true;
  std::vector<int> tags = Utils::StringToIntArray(style, &ok);
  Tag(lable_1, lable_1_txt, tags, 0);
  Tag(lable_2, lable_2_txt, tags, 1);
}
