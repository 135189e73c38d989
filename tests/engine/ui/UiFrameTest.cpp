// What one UI frame does: one layout shared by input and drawing, cells
// scrolled out of a mask's view left out, the text pictures cached by every
// setting that shows, and the background clear skipped only under an opaque
// full-screen fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/Paths.h"
#include "engine/ui/TextLayout.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

using namespace bw;

namespace {
// Counts its layouts.
class CountingLayout : public Component, public ILayoutController {
 public:
  void DoLayout() override { ++runs; }
  int runs = 0;
};

class UiFrameTest : public UiFixture {};
}  // namespace

TEST_F(UiFrameTest, AFrameWithInputLaysOutOnceAndAgainOnlyAfterAChange) {
  GameObject* panel = Panel("Panel", {0, 0, 400, 400});
  auto* counter = panel->AddComponent<CountingLayout>();
  SoftwareRenderer renderer(0.25f);
  world().AddSystem(FramePhase::Render, [&] { renderer.Render(world()); });
  Frame();
  counter->runs = 0;

  // The tap is hit-tested in the input phase, then the frame is drawn.
  roots.events->PointerDown({100, 100});
  Frame();
  EXPECT_EQ(counter->runs, 1);

  // Within one frame a second walk reuses the layout until something moves.
  UiTree tree;
  tree.Build(world());
  EXPECT_EQ(counter->runs, 1);
  RectTransform::Of(panel)->SetSizeDelta({300, 300});
  tree.Build(world());
  EXPECT_EQ(counter->runs, 2);
  panel->SetActive(false);
  panel->SetActive(true);
  tree.Build(world());
  EXPECT_EQ(counter->runs, 3);

  // Every frame lays out at least once (fields set by code take effect).
  Frame();
  EXPECT_EQ(counter->runs, 4);
}

TEST_F(UiFrameTest, GraphicsOutsideAMasksViewAreLeftOut) {
  GameObject* view = Panel("View", {0, 0, 400, 300});
  view->AddComponent<RectMask2D>();
  GameObject* inside = Panel("Inside", {0, 0, 100, 100}, view);
  GameObject* edge = Panel("Edge", {350, 250, 100, 100}, view);  // partly in view
  GameObject* below = Panel("Below", {0, -500, 100, 100}, view);
  GameObject* label = world().CreateObject("Label", below);
  label->AddComponent<RectTransform>()->SetSizeDelta({80, 40});
  label->AddComponent<Text>()->SetText("out of sight");
  GameObject* unclipped = Panel("Free", {0, -500, 100, 100});  // no mask above: kept

  UiTree tree;
  tree.Build(world());
  auto has = [&](GameObject* go) {
    for (auto& n : tree.nodes())
      if (n.object == go) return true;
    return false;
  };
  EXPECT_TRUE(has(view));
  EXPECT_TRUE(has(inside));
  EXPECT_TRUE(has(edge));
  EXPECT_FALSE(has(below));
  EXPECT_FALSE(has(label));
  EXPECT_TRUE(has(unclipped));
  EXPECT_EQ(tree.Raycast({50, -450}), unclipped);

  SoftwareRenderer renderer(0.5f);
  renderer.Render(tree);
  EXPECT_EQ(renderer.cachedTexts(), 0u);  // the hidden label was never laid out
}

TEST_F(UiFrameTest, TextPicturesAreKeptPerTextAndPerSettingThatShows) {
  GameObject* a = Panel("A", {0, 0, 300, 60});
  GameObject* b = Panel("B", {0, 100, 300, 60});
  for (GameObject* go : {a, b}) go->GetComponent<Image>()->SetEnabled(false);
  Text* ta = a->AddComponent<Text>();
  Text* tb = b->AddComponent<Text>();
  ta->SetText("花园");
  tb->SetText("花园");
  SoftwareRenderer renderer(0.5f);
  renderer.Render(world());
  EXPECT_EQ(renderer.cachedTexts(), 1u);  // the same text and look: one picture

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"colour", [&] { tb->SetColor(Color::FromRgba8(255, 0, 0)); }},
      {"bold", [&] { tb->SetFontStyle(Text::FontStyle::Bold); }},
      {"line spacing", [&] { tb->SetLineSpacing(1.5f); }},
      {"alignment", [&] { tb->SetAlignment(TextAnchor::MiddleRight); }},
      {"box", [&] { RectTransform::Of(b)->SetSizeDelta({280, 60}); }},
      {"text", [&] { tb->SetText("花"); }},
  };
  size_t expected = 1;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    Frame();
    renderer.Render(world());
    EXPECT_EQ(renderer.cachedTexts(), ++expected);
  }
}

TEST_F(UiFrameTest, TheClearIsSkippedOnlyUnderAnOpaqueFullScreenFill) {
  SoftwareRenderer renderer(0.25f);
  renderer.clearColor = Color::FromRgba8(1, 2, 3);
  GameObject* bg = Panel("Bg", {0, 0, 1080, 1920});
  Image* im = bg->GetComponent<Image>();
  im->SetColor(Color::FromRgba8(200, 100, 50, 128));  // see-through: the clear shows under it
  renderer.Render(world());
  uint32_t blended = renderer.PixelAt(10, 10);
  EXPECT_NE(blended, 0xC86432FFu);
  im->SetColor(Color::FromRgba8(200, 100, 50));
  renderer.Render(world());
  EXPECT_EQ(renderer.PixelAt(10, 10), 0xC86432FFu);
  // A smaller opaque panel leaves the clear colour around it.
  RectTransform::Of(bg)->SetSizeDelta({500, 500});
  renderer.Render(world());
  EXPECT_EQ(renderer.PixelAt(200, 400), 0x010203FFu);
}

TEST_F(UiFrameTest, TheFontFileIsRememberedAndAskedForOnlyWhenItIsGone) {
  namespace fs = std::filesystem;
  const char* env = std::getenv("BLOOMWEAR_FONT");
  std::string saved = env ? env : "";
  ::unsetenv("BLOOMWEAR_FONT");
  fs::path cache = fs::path(Paths::DataDir()) / "font-file";
  fs::remove(cache);
  std::string asked = Fonts::ResolveFontFile();  // fontconfig's answer, remembered
  if (!asked.empty()) {
    std::ifstream in(cache);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, asked);
  }
  // A remembered file that exists is used as it is.
  fs::path stand = dataDir() / "stand-in.ttf";
  std::ofstream(stand) << "x";
  std::ofstream(cache, std::ios::trunc) << stand.string() << "\n";
  EXPECT_EQ(Fonts::ResolveFontFile(), stand.string());
  // One that is gone is asked for again.
  fs::remove(stand);
  EXPECT_EQ(Fonts::ResolveFontFile(), asked);
  if (!saved.empty()) ::setenv("BLOOMWEAR_FONT", saved.c_str(), 1);
}
