// One frame of the dressed character: the rig's animation update and pose
// alone (goal: under 0.2 ms), and update + skinning + drawing at half scale
// (goal: under 2 ms), beside a frame of the same screen with the character
// hidden (clear and tree walk only).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/Sprite.h"
#include "engine/ui/UiCanvas.h"

namespace {
struct Scene {
  bw::World world{std::make_unique<bw::FakeClock>()};
  bw::UiRoots roots = bw::UiCanvas::Create(world);
  bw::RigGraphic* rig = nullptr;

  Scene() {
    bw::Log::SetMinLevel(bw::LogLevel::Error);
    bw::GameObject* go = world.CreateObject("Character", roots.windows);
    auto* rt = go->AddComponent<bw::RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, 260});
    rig = go->AddComponent<bw::RigGraphic>();
    rig->unitScale = 2;
    if (!rig->Initialize("Spine/Player/player")) return;
    // The home look at its heaviest: twin tails, flower crown, a full gown
    // (a mesh swaying with the skirt), basket, boots, scarf and earrings.
    auto data = rig->data();
    auto skin = std::make_shared<bw::rig::Skin>("Equips");
    skin->CopyFrom(*data->FindSkin("body"));
    struct Wear {
      const char* part;
      std::vector<std::pair<const char*, const char*>> slots;
    };
    const Wear look[] = {
        {"hair", {{"toufa_qian", "yinghua_fa_1_1"}, {"toufa_hou", "yinghua_fa_1_2"}}},
        {"hat", {{"maozi", "yinghua_mao_2_1"}}},
        {"dress", {{"shangshen", "yinghua_qun_3_1"}, {"qunzi", "yinghua_qun_3_2"}}},
        {"bag", {{"bao", "yinghua_bao_6_1"}, {"shou_r", "yinghua_bao_6_2"}}},
        {"shoes", {{"jiao_l", "yinghua_xie_7_1"}, {"jiao_r", "yinghua_xie_7_2"}}},
        {"necklace", {{"xianglian", "yinghua_lian_8_1"}}},
        {"earing", {{"erhuan_l", "yinghua_er_9_1"}, {"erhuan_r", "yinghua_er_9_2"}}},
        {"bag", {{"dabi_l", "dabi_l"}, {"dabi_r", "dabi_r"}, {"xiaobi_l", "xiaobi_l"}, {"xiaobi_r", "xiaobi_r"}, {"shou_l_1", "shou_l_1"}}},
        {"shoes", {{"datui_l", "datui_l"}, {"datui_r", "datui_r"}, {"xiaotui_l", "xiaotui_l"}, {"xiaotui_r", "xiaotui_r"}}},
    };
    for (const char* hide : {"xiuzi_l", "xiuzi_r", "kuyao", "kuzi_l", "kuzi_r"}) data->FindSlot(hide)->attachmentName.clear();
    for (const Wear& w : look) {
      auto atlas = bw::SpriteAtlas::Load(std::string("Texture/SpineChangeUI/") + w.part);
      for (auto [slot, pic] : w.slots) {
        int i = data->FindSlotIndex(slot);
        auto sprite = atlas ? atlas->GetSprite(pic) : nullptr;
        auto tpl = data->DefaultSkin()->GetAttachment(i, slot);
        if (i < 0 || !sprite || !tpl) continue;
        skin->SetAttachment(i, slot, bw::rig::CloneOntoSprite(*tpl, *sprite, true));
        data->slots[size_t(i)].attachmentName = slot;
      }
    }
    rig->skeleton()->SetSkin(skin);
    rig->skeleton()->SetSlotsToSetupPose();
    rig->state()->SetAnimation(0, "yaobai", false);
    rig->state()->AddEventHandler(bw::rig::AnimationState::EventHandler::Function(
        nullptr, this, [this](const bw::rig::TrackEntry&, const bw::rig::Event&) {
          // Keep it moving: sway again instead of settling into the idle.
          rig->state()->SetAnimation(0, "yaobai", false);
        }));
  }
};

constexpr float kFrame = 1.0f / 60;

void BM_RigUpdate(benchmark::State& state) {
  Scene s;
  if (!s.rig->ready()) state.SkipWithError("no rig");
  for (auto _ : state) {
    s.rig->Advance(kFrame);
    benchmark::DoNotOptimize(s.rig->skeleton()->bones().back().worldX);
  }
}
BENCHMARK(BM_RigUpdate)->Unit(benchmark::kMicrosecond);

void BM_RigFrameHalfScale(benchmark::State& state) {
  Scene s;
  bw::SoftwareRenderer r(0.5f);
  if (!s.rig->ready()) state.SkipWithError("no rig");
  r.Render(s.world);
  for (auto _ : state) {
    s.rig->Advance(kFrame);
    r.Render(s.world);
  }
}
BENCHMARK(BM_RigFrameHalfScale)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutCharacter(benchmark::State& state) {
  Scene s;
  bw::SoftwareRenderer r(0.5f);
  s.rig->gameObject()->SetActive(false);
  r.Render(s.world);
  for (auto _ : state) r.Render(s.world);
}
BENCHMARK(BM_FrameWithoutCharacter)->Unit(benchmark::kMicrosecond);
}  // namespace
