/*
 * Fills the scroll content with one cell for each seed stack that passes the current rank filter.
 * Init, a tab click and the seed-count message all end in showSeed, which throws the old cells
 * away and builds new ones from the sorted list. Rank keeps the chosen filter between those calls,
 * so a count change rebuilds the tab the player is on. ReadTemplateFields has to run before Init,
 * because the content, tabs and cell template are reached through the fields it sets. HideView is
 * the lighter path: it changes a single cell without a rebuild.
 */
#include "garden/seedNodeScript.h"

#include <algorithm>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/services/MusicMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTemplate.h"
#include "garden/SeedItemScript.h"

std::vector<Ref<UserSeedVo>> seedNodeScript::Sorted(const std::vector<Ref<UserSeedVo>>& stacks) {
  std::vector<Ref<UserSeedVo>> out;
  // Null stacks are dropped here because the comparator below reads through both pointers.
  for (const auto& s : stacks)
    if (s) out.push_back(s);
  std::stable_sort(out.begin(), out.end(), [](const Ref<UserSeedVo>& a, const Ref<UserSeedVo>& b) {
    const int ra = static_cast<int>(PlayerDataUtil::GetRank(a->rank));
    const int rb = static_cast<int>(PlayerDataUtil::GetRank(b->rank));
    // Ids break ties as text, so within one rank "10" comes before "9".
    if (ra != rb) return ra < rb;
    return a->id < b->id;
  });
  return out;
}

void seedNodeScript::ReadTemplateFields(const bw::TemplateFields& f) {
  content = f.GetObject("content");
  seedPrefab = f.GetTemplate("seedPrefab");
  RankBtnNode = f.GetObject("RankBtnNode");
  addSeed = f.GetObject("addSeed");
  ScrollView = f.GetObject("ScrollView");
}

void seedNodeScript::Start() {
  // Init calls this directly, so wired_ keeps a second call from adding another listener to each
  // tab. Without RankBtnNode the flag stays false and a later call can still wire them.
  if (wired_ || !RankBtnNode) return;
  wired_ = true;
  for (size_t i = 0; i < RankBtnNode->ChildCount(); ++i)
    if (auto* t = RankBtnNode->Child(i)->GetComponent<bw::Toggle>())
      t->onValueChanged.AddListener([this, t](bool) { OnToggleClick(t); }, this);
}

void seedNodeScript::OnEnable() {
  MessageCenter::Instance().RigisterListener(MessageName::UPDATE_USER_SEED_COUNT,
                                             {this, &seedNodeScript::UpdateSeedInfo});
}

void seedNodeScript::OnDisable() {
  MessageCenter::Instance().RemoveListener(MessageName::UPDATE_USER_SEED_COUNT,
                                           {this, &seedNodeScript::UpdateSeedInfo});
}

void seedNodeScript::Init() {
  Start();
  showSeed(Rank);
  changeColor();
  UpdateAddSeedBtn();
}

void seedNodeScript::removePrefab() {
  // The child count is read again on each pass, so the loop ends only because Destroy takes the
  // child out of content at once.
  if (content)
    while (content->ChildCount() > 0) world().Destroy(content->Child(content->ChildCount() - 1));
  UpdateAddSeedBtn();
}

void seedNodeScript::showSeed(const std::string& rank) {
  removePrefab();
  auto list = PlayerDataUtil::UserSeedList();
  if (!list || !content || !seedPrefab) return;
  for (const auto& stack : Sorted(*list)) {
    // The whole rank text must match, so the "S" tab leaves out "SP" stacks.
    if (rank != "ALL" && stack->rank != rank) continue;
    bw::GameObject* cell = seedPrefab->Instantiate(world(), content);
    if (auto* item = cell ? cell->GetComponent<SeedItemScript>() : nullptr) item->Init(stack, false);
  }
}

void seedNodeScript::UpdateAddSeedBtn() {
  auto list = PlayerDataUtil::UserSeedList();
  // The whole list decides, not the filtered tab: a player with only C stacks who picks S gets an
  // empty scroll view, not addSeed.
  const bool none = !list || list->empty();
  if (addSeed) addSeed->SetActive(none);
  if (ScrollView) ScrollView->SetActive(!none);
}

void seedNodeScript::OnToggleClick(bw::Toggle* toggle) {
  if (!toggle || !toggle->isOn()) return;
  SelectSeed(toggle->gameObject()->SiblingIndex());
  changeColor();
}

void seedNodeScript::SelectSeed(int index) {
  // kTabs has seven entries, so 6 is the last valid index; other values leave Rank and the cells
  // as they were.
  if (index < 0 || index > 6) return;
  Rank = kTabs[index];
  showSeed(Rank);
}

void seedNodeScript::changeColor() {
  if (!RankBtnNode) return;
  for (size_t i = 0; i < RankBtnNode->ChildCount(); ++i) {
    bw::GameObject* tab = RankBtnNode->Child(i);
    auto* toggle = tab->GetComponent<bw::Toggle>();
    bw::GameObject* label = tab->Find("Text");
    auto* text = label ? label->GetComponent<bw::Text>() : nullptr;
    if (!text) continue;
    text->SetColor(toggle && toggle->isOn() ? bw::Color::White() : bw::Color{140 / 255.0f, 119 / 255.0f, 220 / 255.0f, 1});
  }
}

void seedNodeScript::ShopBtnClick() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertShopView");
}

void seedNodeScript::UpdateSeedInfo(const Message&) {
  showSeed(Rank);
  UpdateAddSeedBtn();
}

SeedItemScript* seedNodeScript::GetUpdateItem(const UserSeedVo& vo) const {
  if (!content) return nullptr;
  for (size_t i = 0; i < content->ChildCount(); ++i)
    if (auto* item = content->Child(i)->GetComponent<SeedItemScript>())
      if (item->seedData() && item->seedData()->id == vo.id) return item;
  return nullptr;
}

void seedNodeScript::HideView(const UserSeedVo& vo) {
  SeedItemScript* item = GetUpdateItem(vo);
  if (!item) return;
  // vo supplies the id and the count test; a cell that stays is redrawn from the data it already
  // holds.
  if (vo.seedCount <= 0)
    item->gameObject()->SetActive(false);
  else
    item->Init(item->seedData(), false);
}
