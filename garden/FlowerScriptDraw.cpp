// The drawing half of the plot: the flower skeleton dressed for its growth
// state, the stage bubble and its effects, the planting and watering pops,
// the lock and the base picture, and the template fields that wire them.
#include <algorithm>
#include <utility>
#include <vector>

#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "app/ui/EventTriggerListener.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/SeedVo.h"
#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "garden/FlowerPopAnimator.h"
#include "garden/FlowerScript.h"
#include "garden/FlowerSpineScript.h"
#include "garden/GardenGuideHooks.h"
#include "garden/ShowFlowerSpineInfo.h"

namespace {

constexpr const char* kPlantAtlas = "Texture/PlantSceneUI/PlantSceneUI";
constexpr const char* kSeedAtlas = "Texture/IconUI/SeedIconUI/SeedIconUI";
constexpr const char* kCommonAtlas = "Texture/CommunalUI/CommunalUI";
constexpr const char* kFlowerAtlas = "Texture/IconUI/FlowerGrowUI/FlowerGrowUI";

void Effect(MusicType::SoundEffect e) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(e, 1);
}

// When the atlas has no such sprite, the name still reaches the image through SetMissingSprite, so
// the previous picture is not silently kept.
void SetPicture(bw::Image* image, const char* atlas, const std::string& name) {
  if (!image) return;
  if (auto sprite = Utils::LoadAtlasSprite(atlas, name))
    image->SetSprite(sprite);
  else
    image->SetMissingSprite(name);
}

void Show(bw::GameObject* go, bool on) {
  // SetActive runs only on a real change, so callers can repeat the same state freely. A null
  // object is skipped, which lets a template leave out optional parts.
  if (go && go->activeSelf() != on) go->SetActive(on);
}

void PlayOnce(bw::GameObject* go) {
  if (!go) return;
  if (auto* rig = go->GetComponent<bw::RigGraphic>(); rig && rig->ready())
    rig->state()->SetAnimation(0, "animation", false);
}

}  // namespace

void FlowerScript::ReadTemplateFields(const bw::TemplateFields& f) {
  Select = f.GetObject("Select");
  Lock = f.GetObject("Lock");
  lock_txt = f.GetComponentRef<bw::Text>("lock_txt");
  flowerTypeIcon = f.GetObject("flowerTypeIcon");
  waterNode = f.GetObject("waterNode");
  animIcon = f.GetObject("animIcon");
  starFogYellow = f.GetObject("starFogYellow");
  musicalNotes = f.GetObject("musicalNotes");
  coinsExplosion = f.GetObject("coinsExplosion");
  flowerSpine = f.GetObject("flowerSpine");
  _Image = f.GetComponentRef<bw::Image>("_Image");
  // The present value is handed in as the fallback, here and for applyPMA.
  skeletonDataAsset = f.GetString("skeletonDataAsset", skeletonDataAsset);
  applyPMA = f.GetBool("applyPMA", applyPMA);
  target = f.GetComponentRef<FlowerSpineScript>("flowerSpine");
}

void FlowerScript::WirePointers() {
  if (EventTriggerListener* l = EventTriggerListener::Get(gameObject()))
    l->onDown.AddListener({this, &FlowerScript::onDown});
  if (EventTriggerListener* l = EventTriggerListener::Get(flowerTypeIcon))
    l->onClick.AddListener({this, &FlowerScript::FlowerTypeClick});
}

// Equip calls this before every dressing, so each step is guarded: components are looked up until
// found, and the rig is initialised only while it is not ready and a path is set.
void FlowerScript::LoadSkeleton() {
  if (animIcon && !animator_) animator_ = animIcon->GetComponent<FlowerPopAnimator>();
  if (!flowerSpine) return;
  if (!skeleton_) skeleton_ = flowerSpine->GetComponent<bw::RigGraphic>();
  if (skeleton_ && !skeleton_->ready() && !skeletonDataAsset.empty()) skeleton_->Initialize(skeletonDataAsset);
}

// Lock and base picture -----------------------------------------------------

void FlowerScript::SetBasePicture(bool locked) {
  SetPicture(GetComponent<bw::Image>(), kPlantAtlas, locked ? "unlockImg" : "huapen_1");
}

// Hides the skeleton and _Image one by one, because ShowFlowerSpine(false) would bring _Image up.
// ShowOpen uses that call and so does show _Image.
void FlowerScript::ShowLocked() {
  Show(flowerSpine, false);
  if (_Image) Show(_Image->gameObject(), false);
  Show(Lock, true);
  if (lock_txt) lock_txt->SetText("LV." + std::to_string(unlockLevel));
  SetBasePicture(true);
}

void FlowerScript::ShowOpen() {
  ShowFlowerSpine(false);
  Show(Lock, false);
  SetBasePicture(false);
}

// The skeleton and _Image stand in for each other: one is shown exactly when the other is hidden.
// isAnimEnd also reads a hidden skeleton as the sign that a planting pop has just ended.
void FlowerScript::ShowFlowerSpine(bool show) {
  Show(flowerSpine, show);
  if (_Image) Show(_Image->gameObject(), !show);
}

// The bubble's own sorting canvas, which the tutorial's overlay gives it to
// lift it above its dimmer.
void FlowerScript::BubbleSortingOff() {
  if (!flowerTypeIcon) return;
  if (auto* canvas = flowerTypeIcon->GetComponent<bw::Canvas>()) canvas->SetOverrideSorting(false);
}

void FlowerScript::PlayCoins() {
  if (!coinsExplosion) return;
  Show(coinsExplosion, true);
  PlayOnce(coinsExplosion);
}

// Pops ------------------------------------------------------------------------

void FlowerScript::ShowTypeAnim(const Ref<UserSeedVo>& seed) {
  // The pop is chosen by stageType, not by the seed: NONE plays the planting, any other stage the
  // watering. The caller must therefore have stageType set before this call. The seed matters only
  // for the planting pictures.
  if (!animIcon) return;
  auto* image = animIcon->GetComponent<bw::Image>();
  bw::GameObject* icon = animIcon->Find("flowerIcon");
  bw::GameObject* spine = animIcon->Find("flowerSpine");
  float scale = 1;
  if (stageType != StageTyope::NONE) {
    Effect(MusicType::SoundEffect::eff_water);
    Show(spine, false);
    Show(icon, false);
    SetPicture(image, kPlantAtlas, "shuihu");
    Show(waterNode, true);
    Show(animIcon, true);
    if (waterNode)
      for (size_t i = 0; i < waterNode->ChildCount(); ++i) PlayOnce(waterNode->Child(i));
  } else {
    Effect(MusicType::SoundEffect::eff_seed);
    Show(waterNode, false);
    Show(animIcon, true);
    scale = 0.7f;
    // The packet picture follows the seed's rank, so rank "B" gives "zhongzibao_B"; without a seed
    // it falls back to "zhongzibao_C".
    SetPicture(image, kSeedAtlas, "zhongzibao_" + (seed ? seed->rank : std::string("C")));
    if (icon) {
      auto* iconImage = icon->GetComponent<bw::Image>();
      auto vo = seed ? Utils::SeedData(seed->id) : nullptr;
      SetPicture(iconImage, kSeedAtlas, vo ? vo->IconRes : std::string());
      if (iconImage) iconImage->SetNativeSize();
      Show(icon, true);
    }
    Show(spine, true);
    PlayOnce(spine);
  }
  if (auto* rt = animIcon->GetComponent<bw::RectTransform>()) rt->SetLocalScale({scale, scale, scale});
  // The animator gets the same scale as the transform (0.7 for planting, 1 for watering), and both
  // settings are in place before Play starts the state. Only watering tilts.
  if (animator_) {
    animator_->baseScale = scale;
    animator_->tilt = stageType != StageTyope::NONE;
    animator_->Play(FlowerPopAnimator::kState);
  }
}

// Polls on each frame while isAnim is set; isAnimEnd itself decides whether the pop has finished.
void FlowerScript::Update() {
  // A plot without its pop (no animIcon) ends the pop at once.
  if (isAnim && (!animator_ || animIcon->activeSelf())) isAnimEnd();
}

void FlowerScript::isAnimEnd() {
  // With an animator, nothing below runs until it is in the pop's state and has played it through
  // (normalizedTime of 1 or more). Without one the end follows at once.
  if (animator_ && (animator_->current() != FlowerPopAnimator::kState || animator_->normalizedTime() < 1)) return;
  // Cleared first, so Update stops calling and the steps below run once per pop.
  isAnim = false;
  Show(animIcon, false);
  Show(waterNode, false);
  // The countdown is filled with a whole period of the recorded seed, for example 90 seconds for a
  // growTime of 100 in season. Without a record, time stays as it was.
  if (stageType == StageTyope::TIMEING) {
    // The watering's countdown starts now.
    if (Ref<FlowerVo> rec = Record(id)) time = PeriodOf(rec->seedId);
    const int step = Step();
    // Below step 1006 the countdown starts and the guide is clicked on; at 1006 only the guide
    // moves and the countdown is held back; above 1006 only the countdown starts.
    if (step != 1006) StartCountdown();
    if (step <= 1006) GardenGuideHooks::Click();
  }
  // After a watering the skeleton is already visible, so this part is skipped. After a planting it
  // is still hidden, and the flower is shown and dressed for its current type.
  if (flowerSpine && !flowerSpine->activeSelf()) {
    // The planting pop is over: the seed shows in the plot.
    ShowFlowerSpine(true);
    time = PeriodOf(seedId);
    ChangeFlowerIocn(flowerType);
  }
}

// Dressing ----------------------------------------------------------------------

ShowFlowerSpineInfo FlowerScript::GetFlowerSpineData(FlowerType type) {
  ShowFlowerSpineInfo info;
  auto seed = Utils::SeedData(seedId);
  picData = seed ? Utils::picData(seed->Pic_id) : nullptr;
  if (!picData) return info;
  const PicIconVo& p = *picData;
  switch (type) {
    case FlowerType::SEED: info = {p.Pic1, p.Slot1, p.SlotPic1}; break;
    case FlowerType::SPROUTING: info = {p.Pic2, p.Slot2, p.SlotPic2}; break;
    case FlowerType::SEEDLING: info = {p.Pic3, p.Slot3, p.SlotPic3}; break;
    case FlowerType::GROWUP: info = {p.Pic4, p.Slot4, p.SlotPic4}; break;
    case FlowerType::MATURE: info = {p.Pic5, p.Slot5, p.SlotPic5}; break;
    default: break;
  }
  return info;
}

void FlowerScript::ChangeFlowerIocn(FlowerType type) {
  if (flowerSpine && !flowerSpine->activeSelf()) ShowFlowerSpine(true);
  // The look of a state is the pictures of every state up to it, each on
  // its slot (a later one on the same slot in place of an earlier one);
  // the slots of later states show their empty templates. So a plot
  // opened in any state, or planted again after a harvest, shows its own
  // flower, and a growth step changes one slot.
  std::vector<std::pair<std::string, std::string>> look;  // slot -> picture
  // States are compared by their enum numbers, so SEED to MATURE must stay consecutive and in
  // growth order. Suppose the five states use slots a, a, b, c, c and the type is SEEDLING: a ends
  // with the second picture, b with the third, and c stays empty.
  const int upTo = static_cast<int>(type);
  for (int s = static_cast<int>(FlowerType::SEED); s <= static_cast<int>(FlowerType::MATURE); ++s) {
    ShowFlowerSpineInfo info = GetFlowerSpineData(static_cast<FlowerType>(s));
    if (info.Slot.empty()) continue;
    auto it = std::find_if(look.begin(), look.end(), [&](const auto& e) { return e.first == info.Slot; });
    // A slot enters the list with no picture even if its state is still to come, so that Equip
    // puts its template back and clears what an earlier flower left there.
    if (it == look.end()) it = look.insert(look.end(), {info.Slot, std::string()});
    if (s <= upTo) it->second = info.SlotPic;
  }
  for (const auto& [slot, pic] : look) Equip(slot, pic);
  // Redraws the bubble from the stageType field, so a caller changing both type and stage must set
  // stageType first.
  ChanegStageTypeIcon(stageType);
}

void FlowerScript::Equip(const std::string& slotName, const std::string& picName) {
  LoadSkeleton();
  // Leaves before dressed_ is touched, so a request made while the rig is not ready is not
  // remembered as done and a later call can still dress the slot.
  if (!skeleton_ || !skeleton_->ready()) return;
  const int slotIndex = skeleton_->data()->FindSlotIndex(slotName);
  if (slotIndex < 0) return;
  // A slot seen for the first time gets an empty entry, which means its template. Asking for the
  // template then returns at the next line without any work.
  std::string& worn = dressed_[slotName];
  if (worn == picName) return;  // already there: nothing to clone
  worn = picName;
  if (picName.empty()) {
    // Back to the slot's template.
    auto skin = skeleton_->data()->FindSkin("default");
    // The slot's name is also used as the attachment's name, so the rig's "default" skin must hold
    // the template under the name of its slot.
    auto tpl = skin ? skin->GetAttachment(slotIndex, slotName) : nullptr;
    if (tpl && target) target->Equip(slotIndex, slotName, tpl);
    return;
  }
  GenerateAttachmentFromEquipAsset(slotIndex, "default", slotName, picName);
}

void FlowerScript::GenerateAttachmentFromEquipAsset(int slotIndex, const std::string& templateSkinName,
                                                    const std::string& templateAttachmentName,
                                                    const std::string& iocName) {
  auto skin = skeleton_ ? skeleton_->data()->FindSkin(templateSkinName) : nullptr;
  auto tpl = skin ? skin->GetAttachment(slotIndex, templateAttachmentName) : nullptr;
  auto sprite = Utils::LoadAtlasSprite(kFlowerAtlas, iocName);
  // If the template or the sprite is missing, the slot keeps the attachment it has.
  if (!tpl || !sprite) return;
  // The template supplies the attachment and the sprite its picture. The result goes to the
  // dresser under the template's own name, taking that entry's place in the runtime skin.
  auto clone = bw::rig::CloneOntoSprite(*tpl, *sprite, applyPMA);
  if (clone && target) target->Equip(slotIndex, templateAttachmentName, clone);
}

// Bubble ------------------------------------------------------------------------

void FlowerScript::ChanegStageTypeIcon(StageTyope type) {
  bw::Image* icon = nullptr;
  if (flowerTypeIcon)
    if (bw::GameObject* i = flowerTypeIcon->Find("icon")) icon = i->GetComponent<bw::Image>();
  // All three start off, so each stage names only what it shows and whatever the previous stage
  // left on is hidden below. HARVEST shows bubble and stars, TIMEING only the notes, NONE nothing.
  bool bubble = false, notes = false, stars = false;
  switch (type) {
    case StageTyope::TIMEING: notes = true; break;
    case StageTyope::WATERING:
      bubble = true;
      SetPicture(icon, kPlantAtlas, "tag_water");
      break;
    case StageTyope::REAPCOINS:
      bubble = true;
      SetPicture(icon, kCommonAtlas, "jinbi_2");
      break;
    case StageTyope::HARVEST:
      bubble = true;
      stars = true;
      SetPicture(icon, kPlantAtlas, "plantInfoBtn_over");
      break;
    case StageTyope::NONE: break;
  }
  if (!bubble && icon) icon->SetSprite(nullptr);
  // The stage pictures come from different atlases and may differ in size, so the icon is resized
  // after each choice; a cleared icon is left alone.
  if (icon && icon->sprite()) icon->SetNativeSize();
  Show(flowerTypeIcon, bubble);
  Show(musicalNotes, notes);
  Show(starFogYellow, stars);
}
