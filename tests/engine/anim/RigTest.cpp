// The rig runtime: pose, skins, the shared setup pose, events and mixing on
// the fake clock, attachments cloned onto sprites, and drawing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/RigAnimation.h"
#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/anim/RigJson.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TriangleRaster.h"
#include "engine/ui/UiCanvas.h"
#include "support/TestWorld.h"

namespace {
using namespace bw;
using namespace bw::rig;

// A 16 x 16 atlas: "white" (left half, opaque white), "red" (right half,
// red at half alpha) and "dot" (a 4 x 4 opaque blue square at the top-left
// corner, pivot at its bottom-left).
std::shared_ptr<SpriteAtlas> TestAtlas() {
  std::vector<uint8_t> px(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = &px[size_t(y * 16 + x) * 4];
      if (x < 4 && y < 4) p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
      else if (x < 8) p[0] = p[1] = p[2] = p[3] = 255;
      else p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 128;
    }
  auto tex = Texture::FromRgba(16, 16, px.data());
  return SpriteAtlas::FromJson("test", tex, R"({"sprites": [
    {"name": "white", "rect": [4, 4, 4, 12]},
    {"name": "red", "rect": [8, 0, 8, 16]},
    {"name": "dot", "rect": [0, 0, 4, 4], "pivot": [0, 0]}]})");
}

const char* kRig = R"({
  "rig": {"name": "test"},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 100},
    {"name": "arm", "parent": "body", "x": 20, "rotation": -90, "length": 50},
    {"name": "hand", "parent": "arm", "x": 50}],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "hand", "bone": "hand"},
    {"name": "ghost", "bone": "body", "attachment": "ghost", "color": [1, 1, 1, -1]},
    {"name": "skirt", "bone": "body", "attachment": "skirt"}],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"path": "white"}},
      "arm": {"arm": {"path": "red", "x": 25}},
      "hand": {"hand": {"path": "white"}},
      "ghost": {"ghost": {"path": "white"}},
      "skirt": {"skirt": {"type": "mesh", "path": "red", "size": [8, 16],
        "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 0, 2, 3],
        "vertices": [-4, 80, 4, 80, 4, 96, -4, 96],
        "weights": [[["body", 1]], [["body", 0.5], ["arm", 0.5]], [["body", 1]], [["body", 1]]]}}}},
    {"name": "alt", "attachments": {"body": {"body": {"path": "red"}}}},
    {"name": "linked", "attachments": {"skirt": {"skirt": {"type": "linkedmesh", "parent": "skirt", "path": "white"}}}}],
  "events": [{"name": "end"}, {"name": "tick", "int": 7}],
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}, "events": [[1, "end"]]},
    "idle": {"duration": 0.5, "events": [[0.25, "tick"]]},
    "show": {"slots": {"ghost": {"color": [[0, "#ffffffff"]]}}}},
  "mix": {"default": 0, "pairs": [["idle", "wave", 0.4]]}
})";

std::shared_ptr<SkeletonData> LoadTestRig() {
  std::string error;
  auto d = RigJson::Parse(kRig, "test", &error, TestAtlas());
  EXPECT_TRUE(d) << error;
  return d;
}

std::string PathOf(const Slot& s) { return s.attachment ? s.attachment->path : std::string("-"); }

TEST(RigPose, BonesFollowTheirParents) {
  Skeleton sk(LoadTestRig());
  sk.UpdateWorldTransform();
  const Bone* hand = sk.FindBone("hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_NEAR(hand->worldX, 20, 1e-4);
  EXPECT_NEAR(hand->worldY, 50, 1e-4);
  EXPECT_NEAR(hand->WorldRotation(), -90, 1e-3);

  // The skeleton's own placement scales and moves every bone.
  sk.x = 10;
  sk.scaleX = -1;
  sk.UpdateWorldTransform();
  EXPECT_NEAR(hand->worldX, -10, 1e-4);
  EXPECT_NEAR(hand->worldY, 50, 1e-4);
}

TEST(RigSkins, ActiveSkinFirstThenDefault) {
  auto data = LoadTestRig();
  Skeleton sk(data);
  EXPECT_EQ(PathOf(*sk.FindSlot("body")), "white");
  ASSERT_TRUE(sk.SetSkin("alt"));
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(PathOf(*sk.FindSlot("body")), "red");
  EXPECT_EQ(PathOf(*sk.FindSlot("arm")), "red") << "from default";
  EXPECT_EQ(PathOf(*sk.FindSlot("hand")), "-") << "no setup attachment";

  // A runtime skin: a copy of a template skin, then entries by (slot, name)
  // that replace earlier ones under the same key.
  auto equips = std::make_shared<Skin>("Equips");
  equips->CopyFrom(*data->FindSkin("alt"));
  int body = sk.FindSlotIndex("body");
  equips->SetAttachment(body, "body", data->DefaultSkin()->GetAttachment(sk.FindSlotIndex("hand"), "hand"));
  EXPECT_EQ(equips->size(), 1u);
  sk.SetSkin(equips);
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(PathOf(*sk.FindSlot("body")), "white");
  EXPECT_EQ(data->FindSkin("alt")->GetAttachment(body, "body")->path, "red") << "the template is untouched";
}

TEST(RigSkins, SetupNamesAreSharedAndTakenOnReturnToSetupPose) {
  auto data = LoadTestRig();
  Skeleton a(data), b(data);
  data->FindSlot("hand")->attachmentName = "hand";
  data->FindSlot("body")->attachmentName.clear();
  EXPECT_EQ(PathOf(*a.FindSlot("hand")), "-") << "until it returns to the setup pose";
  a.SetSlotsToSetupPose();
  EXPECT_EQ(PathOf(*a.FindSlot("hand")), "white");
  EXPECT_EQ(PathOf(*a.FindSlot("body")), "-");
  b.SetSlotsToSetupPose();
  EXPECT_EQ(PathOf(*b.FindSlot("hand")), "white");
  // A new skeleton from the same data starts from the changed setup pose.
  Skeleton c(data);
  EXPECT_EQ(PathOf(*c.FindSlot("hand")), "white");
}

class RigClock : public TestWorld {
 protected:
  RigGraphic* MakeRig() {
    GameObject* go = world().CreateObject("rig");
    auto* g = go->AddComponent<RigGraphic>();
    g->Initialize(LoadTestRig());
    g->state()->AddEventHandler(AnimationState::EventHandler::Function(nullptr, this, [this](const TrackEntry& e, const Event& ev) {
      seen.push_back({world().FrameCount(), ev.name() + "@" + e.animation().name()});
      if (ev.name() == "end" && idleAfterEnd) last->state()->SetAnimation(0, "idle", true);
    }));
    last = g;
    return g;
  }
  struct Seen {
    uint64_t frame;
    std::string what;
  };
  std::vector<Seen> seen;
  RigGraphic* last = nullptr;
  bool idleAfterEnd = true;
};

TEST_F(RigClock, EventsArriveOnTheFrameThatReachesThem) {
  RigGraphic* g = MakeRig();
  g->state()->SetAnimation(0, "wave", false);
  uint64_t start = world().FrameCount();
  for (int i = 0; i < 62; ++i) Frame(16);  // 992 ms
  EXPECT_TRUE(seen.empty());
  Frame(16);  // 1008 ms
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].what, "end@wave");
  EXPECT_EQ(seen[0].frame, start + 63);
  // The handler went on to the looping idle: a tick every half second.
  seen.clear();
  for (int i = 0; i < 63; ++i) Frame(16);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].what, "tick@idle");
  EXPECT_EQ(seen[1].what, "tick@idle");
  EXPECT_EQ(seen[1].frame - seen[0].frame, 31u) << "0.5 s at 16 ms a frame, give or take one frame";
}

TEST_F(RigClock, PoseFollowsTheClockAndTimeScaleZeroFreezes) {
  idleAfterEnd = false;
  RigGraphic* g = MakeRig();
  g->state()->SetAnimation(0, "wave", false);
  for (int i = 0; i < 25; ++i) Frame(20);  // 0.5 s
  EXPECT_NEAR(g->skeleton()->FindBone("arm")->rotation, -90 + 45, 1e-3);
  g->state()->timeScale = 0;
  for (int i = 0; i < 25; ++i) Frame(20);
  EXPECT_NEAR(g->skeleton()->FindBone("arm")->rotation, -45, 1e-3);
  g->state()->timeScale = 1;
  for (int i = 0; i < 50; ++i) Frame(20);
  EXPECT_NEAR(g->skeleton()->FindBone("arm")->rotation, 0, 1e-3) << "held at the end";
}

TEST(RigMix, CrossFadeBlendsFromTheOldAnimation) {
  auto data = LoadTestRig();
  Skeleton sk(data);
  AnimationState st(data);
  st.SetAnimation(0, "idle", true);
  st.Update(0.1f);
  st.Apply(sk);
  TrackEntry* wave = st.SetAnimation(0, "wave", false);
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->mixDuration(), 0.4f);
  st.Update(0.2f);  // halfway through the mix, wave at 0.2 s = 18 degrees
  st.Apply(sk);
  EXPECT_NEAR(sk.FindBone("arm")->rotation, -90 + 0.5f * 18, 1e-3);
  st.Update(0.3f);  // mix over: wave alone at 0.5 s
  st.Apply(sk);
  EXPECT_EQ(wave->mixingFrom(), nullptr);
  EXPECT_NEAR(sk.FindBone("arm")->rotation, -90 + 45, 1e-3);
}

TEST(RigColors, NegativeSetupAlphaUntilAnAnimationKeysIt) {
  auto data = LoadTestRig();
  Skeleton sk(data);
  AnimationState st(data);
  st.Apply(sk);
  EXPECT_LT(sk.FindSlot("ghost")->color.a, 0);
  st.SetAnimation(0, "show", true);
  st.Update(0.016f);
  st.Apply(sk);
  EXPECT_FLOAT_EQ(sk.FindSlot("ghost")->color.a, 1);
  st.SetAnimation(0, "wave", false);
  st.Update(0.016f);
  st.Apply(sk);
  EXPECT_LT(sk.FindSlot("ghost")->color.a, 0) << "wave does not key it: back to the setup colour";
}

TEST(RigClone, RegionTakesTheSpriteSizeAndPivot) {
  auto atlas = TestAtlas();
  auto data = LoadTestRig();
  auto tpl = data->DefaultSkin()->GetAttachment(data->FindSlotIndex("arm"), "arm");
  auto dot = atlas->GetSprite("dot");
  auto c = std::dynamic_pointer_cast<RegionAttachment>(CloneOntoSprite(*tpl, *dot, false));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->width, 4);
  EXPECT_EQ(c->height, 4);
  EXPECT_EQ(c->x, 25) << "placement from the template";
  float corners[8];
  c->Corners(corners);
  EXPECT_FLOAT_EQ(corners[0], 25);  // the pivot (bottom-left) on the anchor
  EXPECT_FLOAT_EQ(corners[1], 0);
  EXPECT_FLOAT_EQ(corners[4], 29);
  EXPECT_FLOAT_EQ(corners[5], 4);
  EXPECT_FALSE(c->region.premultiplied);
  EXPECT_EQ(c->region.texture, dot->texture());
}

TEST(RigClone, PremultipliedCopyIsMadeOncePerSpriteName) {
  auto atlas = TestAtlas();
  auto data = LoadTestRig();
  auto tpl = data->DefaultSkin()->GetAttachment(data->FindSlotIndex("arm"), "arm");
  auto red = atlas->GetSprite("red");
  auto a = CloneOntoSprite(*tpl, *red, true);
  auto b = CloneOntoSprite(*tpl, *red, true);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "every clone is a new attachment";
  EXPECT_EQ(a->region.texture, b->region.texture);
  EXPECT_EQ(PremultipliedPictures::BuiltInCount(), 1u);
  const uint8_t* px = static_cast<const uint8_t*>(a->region.texture->surface()->pixels);
  EXPECT_EQ(px[0], 128);  // 255 * 128 / 255
  EXPECT_EQ(px[3], 128);

  // An installed store is asked first and given new copies.
  int puts = 0;
  PremultipliedPictures::SetStore({[](const std::string&) { return std::shared_ptr<Texture>(); },
                                   [&](std::shared_ptr<Texture>, const std::string& n) { puts += n == "white"; }});
  CloneOntoSprite(*tpl, *atlas->GetSprite("white"), true);
  EXPECT_EQ(puts, 1);
}

TEST(RigClone, MeshBecomesALinkedMeshWithShiftedTexelCoordinates) {
  auto atlas = TestAtlas();
  auto data = LoadTestRig();
  int skirt = data->FindSlotIndex("skirt");
  auto tpl = std::dynamic_pointer_cast<MeshAttachment>(data->DefaultSkin()->GetAttachment(skirt, "skirt"));
  ASSERT_TRUE(tpl);
  EXPECT_TRUE(tpl->geometry->Weighted());
  auto c = std::dynamic_pointer_cast<MeshAttachment>(CloneOntoSprite(*tpl, *atlas->GetSprite("dot"), false));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->geometry, tpl->geometry);
  EXPECT_EQ(c->parentMesh, tpl);
  // The 4 x 4 dot, pivot bottom-left, over an 8 x 16 template with a
  // centred pivot: template corner (0, 1) (bottom-left) is 4 units left and
  // 8 below the pivot, i.e. at dot texel (-4, 4 + 8).
  EXPECT_FLOAT_EQ(c->uvs[0], -4);
  EXPECT_FLOAT_EQ(c->uvs[1], 12);
  // A linked mesh from the file shares the geometry too.
  auto linked = std::dynamic_pointer_cast<MeshAttachment>(data->FindSkin("linked")->GetAttachment(skirt, "skirt"));
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->geometry, tpl->geometry);
  EXPECT_EQ(linked->path, "white");
}

struct BadRig {
  const char* json;
  const char* error;
};

TEST(RigJsonErrors, MalformedRigsAreRefusedWithAReason) {
  const BadRig cases[] = {
      {"[1]", "not a JSON object"},
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not listed before"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
          "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh", "uvs": [0,0,1,0,1,1],
          "vertices": [0,0,1,0,1,1], "triangles": [0,1,3]}}}}]})", "bad triangle index"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [[0, "nope"]]}}})", "no event"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#12"}]})", "bad colour"},
  };
  for (const BadRig& c : cases) {
    std::string error;
    EXPECT_FALSE(RigJson::Parse(c.json, "bad", &error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(RigRaster, TrianglesSharingAnEdgeBlendEachPixelOnce) {
  std::vector<uint8_t> frame(32 * 32 * 4, 0);
  for (size_t i = 3; i < frame.size(); i += 4) frame[i] = 255;
  const uint8_t texel[4] = {255, 255, 255, 128};
  RasterTarget t{frame.data(), 32 * 4, 0, 0, 32, 32};
  RasterTexture tx{texel, 4, 0, 0, 1, 1};
  // A quad of two triangles along a slanted diagonal.
  const float xy[8] = {2.3f, 3.1f, 29.7f, 2.2f, 28.1f, 30.4f, 1.9f, 27.6f};
  const float uv[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  const uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
  RasterTriangles(t, tx, xy, uv, 4, idx, 6, Color::White(), false);
  int once = 0, other = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) (frame[size_t(y * 32 + x) * 4] == 128 ? once : other)++;
  EXPECT_EQ(other, 0);
  EXPECT_EQ(once, 256);
}

TEST(RigRaster, PremultipliedAndStraightPicturesLookAlike) {
  auto draw = [](bool pma) {
    std::vector<uint8_t> frame(4 * 4 * 4, 200);
    uint8_t texel[4] = {255, 64, 0, 100};
    if (pma)
      for (int k = 0; k < 3; ++k) texel[k] = uint8_t((texel[k] * 100 + 127) / 255);
    RasterTarget t{frame.data(), 16, 0, 0, 4, 4};
    RasterTexture tx{texel, 4, 0, 0, 1, 1};
    const float xy[8] = {0, 0, 4, 0, 4, 4, 0, 4};
    const float uv[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    RasterTriangles(t, tx, xy, uv, 4, idx, 6, Color(1, 1, 1, 0.5f), pma);
    return std::vector<int>(frame.begin(), frame.begin() + 4);
  };
  auto a = draw(false), b = draw(true);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[size_t(k)], b[size_t(k)], 1) << k;
  EXPECT_NEAR(a[0], 200 + (255 - 200) * 50 / 255, 1);
}

class RigDrawing : public TestWorld {};

TEST_F(RigDrawing, DrawnHeadlessWhereTheBonesPutIt) {
  UiRoots roots = UiCanvas::Create(world());
  GameObject* go = world().CreateObject("Character", roots.windows);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({500, 200});
  auto* g = go->AddComponent<RigGraphic>();
  g->Initialize(LoadTestRig());
  g->unitScale = 4;
  Frame();
  SoftwareRenderer r(0.5f);
  r.clearColor = Color::Black();
  r.Render(world());
  // The body: a 4 x 12 white picture centred at rig (0, 100), canvas
  // (500, 200 + 400), frame pixel (250, 960 - 300).
  EXPECT_EQ(r.PixelAt(250, 660) >> 8, 0xFFFFFFu);
  // The ghost (setup alpha -1) would have covered the body's centre in
  // white too; the arm slot lies beside it in half-transparent red.
  uint32_t arm = r.PixelAt(290, 710);  // rig (20, 100 - 25): canvas (580, 500)
  EXPECT_NEAR(double(arm >> 24), 128, 1) << std::hex << arm;
  EXPECT_EQ((arm >> 16) & 0xFF, 0u);
  // Nothing far away.
  EXPECT_EQ(r.PixelAt(50, 50) >> 8, 0u);
}

}  // namespace
