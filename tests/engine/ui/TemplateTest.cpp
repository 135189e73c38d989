/*
 * Loads one JSON screen template and follows it through instancing, drawing and scripted input.
 * The fixture writes the template and a small picture into a temporary asset folder and registers
 * a test component, which has to happen before the first load. Tests then instance the template
 * directly, or open it as a screen and either read pixels from the software renderer or run script
 * commands on it. The last test builds a recycling list by hand and scrolls it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>

#include "UiFixture.h"
#include "engine/render/Png.h"
#include "engine/render/ScriptRunner.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

using namespace bw;

namespace {
// A game-side component: created by name, reads a field, takes bound calls.
class Probe : public Component, public ITemplateFields {
 public:
  // The reference in the template names a node; by the time this runs it can be resolved to the
  // Text component on that node.
  void ReadTemplateFields(const TemplateFields& f) override {
    label = f.GetComponentRef<Text>("label");
    weight = f.GetInt("weight");
  }
  void Hit() { ++hits; }
  Text* label = nullptr;
  int weight = 0;
  int hits = 0;
};

// Positions are offsets from the card's centre with y up. Several entries are there to go wrong:
// an unknown component type, a sprite that does not exist, a button lying wholly under a
// see-through cover, and an inactive button. The tests below depend on these names, places and
// colours.
const char* kCard = R"({
  "name": "Card", "rect": {"size": [400, 300]},
  "components": [{"type": "Image", "color": "#336699"}, {"type": "NoSuchThing"},
                 {"type": "Probe", "label": {"ref": "Label"}, "weight": 7}],
  "children": [
    {"name": "Icon", "rect": {"size": [100, 100], "pos": [-100, 40]},
     "components": [{"type": "Image", "sprite": "Texture/Missing/nothing_here"}]},
    {"name": "Pic", "rect": {"size": [32, 32], "pos": [150, 100]},
     "components": [{"type": "Image", "sprite": "Texture/Test/dot", "nativeSize": true}]},
    {"name": "Label", "rect": {"size": [300, 60], "pos": [0, -100]},
     "components": [{"type": "Text", "text": "Hi <color=#ff0000>Bloom</color>", "fontSize": 40,
                     "alignment": "MiddleCenter", "color": "#ffffff", "raycastTarget": false}]},
    {"name": "Btn", "rect": {"size": [80, 80], "pos": [100, 20]},
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": "Label", "component": "Text", "method": "SetText", "arg": "clicked"},
                                                   {"component": "Probe", "method": "Hit"}]}]},
    {"name": "Btn2", "rect": {"size": [60, 60], "pos": [150, -40]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Cover", "rect": {"size": [100, 100], "pos": [150, -40]}, "components": [{"type": "Image", "color": "#00000080"}]},
    {"name": "Hidden", "active": false, "rect": {"size": [50, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]}
  ]
})";

class TemplateTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The asset root is global, so it is remembered here and put back in TearDown for the tests
    // that follow.
    oldRoot_ = Resources::Root();
    assets_ = dataDir() / "assets";
    std::filesystem::create_directories(assets_ / "Prefab/UI");
    std::filesystem::create_directories(assets_ / "Texture/Test");
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(assets_ / "Prefab/UI/Card.json") << kCard;
    std::vector<uint8_t> px(32 * 32 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = px[i + 3] = 255;  // opaque green
    auto tex = Texture::FromRgba(32, 32, px.data());
    ASSERT_TRUE(bw::SavePngSurface(tex->surface(), (assets_ / "Texture/Test/dot.png")));
    Resources::SetRoot(assets_.string());
    ComponentRegistry::Register<Probe>("Probe");
    ComponentRegistry::RegisterMethod<Probe>("Probe", "Hit", &Probe::Hit);
  }
  void TearDown() override {
    UiFixture::TearDown();
    Resources::SetRoot(oldRoot_);
  }
  GameObject* OpenCard() {
    // A fatal ASSERT can only be used in a function returning void, hence the EXPECT in this
    // helper.
    EXPECT_TRUE(ScreenLocator::Get().Open("Card"));
    return ScreenLocator::Get().ScreenRoot("Card");
  }
  std::filesystem::path assets_;
  std::string oldRoot_;
};
}  // namespace

TEST_F(TemplateTest, LoadsTreeWithMissingSpriteUnknownTypeAndBoundCalls) {
  auto tpl = UiTemplate::Load("Prefab/UI/Card");
  ASSERT_TRUE(tpl);
  GameObject* card = tpl->Instantiate(world(), roots.windows);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->activeInHierarchy());
  // Only the unknown component type is listed as a problem. The missing sprite is not; the image
  // itself remembers it, by the last part of its path.
  ASSERT_EQ(tpl->problems().size(), 1u);
  EXPECT_NE(tpl->problems()[0].find("NoSuchThing"), std::string::npos);

  auto* icon = card->Find("Icon")->GetComponent<Image>();
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_EQ(icon->missingSprite(), "nothing_here");
  auto* pic = card->Find("Pic")->GetComponent<Image>();
  ASSERT_TRUE(pic->sprite());
  EXPECT_EQ(pic->sprite()->size(), (Vec2{32, 32}));

  auto* probe = card->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->label, card->Find("Label")->GetComponent<Text>());
  EXPECT_EQ(probe->weight, 7);

  // Runs both bound calls of Btn. The second names no target, and Btn has no Probe itself, so the
  // call must find the one on the card's root.
  card->Find("Btn")->GetComponent<Button>()->Press();
  EXPECT_EQ(probe->label->text(), "clicked");
  EXPECT_EQ(probe->hits, 1);

  // A second instance is a separate deep copy.
  GameObject* again = tpl->Instantiate(world(), roots.windows);
  EXPECT_EQ(again->Find("Label")->GetComponent<Text>()->text(), "Hi <color=#ff0000>Bloom</color>");
  EXPECT_EQ(again->GetComponent<Probe>()->label, again->Find("Label")->GetComponent<Text>());
  EXPECT_FALSE(UiTemplate::Load("Prefab/UI/NotThere"));
  std::string why;
  // A slash separates names in paths such as Card/Btn, so a node name that contains one is
  // refused, and the reason quotes the name.
  EXPECT_FALSE(UiTemplate::Parse("Bad", R"({"children": [{"name": "a/b"}]})", &why));
  EXPECT_NE(why.find("a/b"), std::string::npos);
}

TEST_F(TemplateTest, HeadlessShotShowsPanelTextAndPlaceholder) {
  OpenCard();
  // Half scale turns the 1080 x 1920 canvas into 540 x 960 pixels with y down. Canvas x, y is
  // found at pixel x / 2, (1920 - y) / 2, so the card's centre 540, 960 is at 270, 480.
  SoftwareRenderer r(0.5f);
  ASSERT_TRUE(r.ok());
  r.Render(world());
  // Red sits in the highest byte and alpha in the lowest; alpha is left out of the comparison.
  auto rgba = [](uint32_t p) { return std::array<int, 3>{int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)}; };
  const std::array<int, 3> card{0x33, 0x66, 0x99}, bg{250, 232, 238};
  EXPECT_EQ(rgba(r.PixelAt(5, 5)), bg);
  EXPECT_EQ(rgba(r.PixelAt(180, 420)), card);
  // The label's box (canvas 390..690 x 830..890) holds white and red pixels;
  // the card around it stays plain.
  int white = 0, red = 0;
  // The label's canvas box divided by two: x 390 to 690 gives 195 to 345, and y 890 down to 830
  // gives 515 to 545.
  for (int y = 515; y < 545; ++y)
    for (int x = 195; x < 345; ++x) {
      auto c = rgba(r.PixelAt(x, y));
      // Loose limits, because the edges of the letters are blended with the card's colour.
      if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++white;
      if (c[0] > 200 && c[1] < 80 && c[2] < 80) ++red;
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(red, 20);
  // These pixels are canvas x 350 to 380, between the card's left edge at 340 and the label at
  // 390.
  for (int x = 175; x < 190; ++x) EXPECT_EQ(rgba(r.PixelAt(x, 530)), card);
  // The missing sprite's stand-in is neither card nor background.
  auto ph = rgba(r.PixelAt(220, 460));
  EXPECT_NE(ph, card);
  EXPECT_NE(ph, bg);
  // The loaded picture is drawn (green dot at canvas 690, 1060).
  EXPECT_EQ(rgba(r.PixelAt(345, 430)), (std::array<int, 3>{0, 255, 0}));

  std::string file = (dataDir() / "shot.png").string();
  ASSERT_TRUE(r.SavePng(file));
  auto back = LoadPng(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 540);
  EXPECT_EQ(back->height(), 960);
  // Encoding in memory gives a PNG that decodes to the same pixels.
  auto frame = ScreenCapture::CaptureFrame(world());
  auto again = DecodePng(EncodePng(*frame));
  ASSERT_TRUE(again);
  // Compares whole rows, 960 of them at the frame's pitch, so a single differing byte fails.
  EXPECT_EQ(std::memcmp(again->surface()->pixels, frame->surface()->pixels, size_t(frame->surface()->pitch) * 960), 0);
  // Three bytes a pixel, with neither alpha nor padding at the row ends.
  EXPECT_EQ(r.CaptureRgb().size(), size_t(540 * 960 * 3));
}

TEST_F(TemplateTest, ScriptStepsGoThroughThePointerPath) {
  struct Case {
    // One command a line; lines starting with # are comments. A script stops at its first failing
    // command, and quit ends it successfully, so the click on a screen that is not open after quit
    // is never tried.
    const char* script;
    int rc;
    const char* why;  // part of the failure text
  };
  // Clicks go to whatever lies on top at the target's place. Btn2 is active and visible through
  // the cover, yet its click fails and the message names the object in the way.
  const Case cases[] = {
      {"open Card\nclick Card/Btn\nexpect-text Card/Label clicked\nexpect-open Card\nexpect-closed Other\n", 0, ""},
      {"open Card\n# the cover lies over Btn2\nclick Card/Btn2\n", 1, "covered by UIRoot/WinRoot/Card/Cover"},
      {"open Card\nclick Card/Hidden\n", 1, "not active"},
      {"click Nope/Btn\n", 1, "screen Nope is not open"},
      {"open Card\nexpect-text Card/Label bye\n", 1, "the text is \"Hi <color=#ff0000>Bloom</color>\""},
      {"open Card\nfly away\n", 1, "unknown command fly"},
      {"quit\nclick Nope/Btn\n", 0, ""},
      // Amounts that are not finite, sensible numbers are refused.
      {"wait nan\n", 1, "wait takes milliseconds"},
      {"wait inf\n", 1, "wait takes milliseconds"},
      {"wait 1e300\n", 1, "wait takes milliseconds"},
      {"wait -5\n", 1, "wait takes milliseconds"},
      {"background nan\n", 1, "background takes seconds"},
      {"background 1e300\n", 1, "background takes seconds"},
      {"background -inf\n", 1, "background takes seconds"},
      // Shots stay inside the shots folder.
      {"shot ../outside.png\n", 1, "plain file name"},
      {"shot /tmp/outside.png\n", 1, "plain file name"},
      {"shot sub/inside.png\n", 1, "plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptRunner run(world(), {dataDir().string(), 16667});
    EXPECT_EQ(run.RunText(c.script), c.rc);
    EXPECT_NE(run.error().find(c.why), std::string::npos) << run.error();
    // Rows that opened the card leave it behind. It is removed so that the next row starts with no
    // screen open; rows that failed earlier have none.
    if (GameObject* card = ScreenLocator::Get().ScreenRoot("Card")) world().DestroyImmediate(card);
  }
}

TEST_F(TemplateTest, AScriptThatIsNotAFileFails) {
  ScriptRunner run(world(), {dataDir().string(), 16667});
  EXPECT_EQ(run.RunFile((dataDir() / "missing.script").string()), 1);
  // A folder needs its own case: on Linux it can be opened like a file, and only the reading
  // fails.
  std::filesystem::create_directories(dataDir() / "folder.script");
  EXPECT_EQ(run.RunFile((dataDir() / "folder.script").string()), 1);
  EXPECT_NE(run.error().find("cannot read script"), std::string::npos) << run.error();
  EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "outside.png"));
}

TEST_F(TemplateTest, BackgroundPausesAndLetsWallTimePass) {
  int64_t before = clock().UnixMs();
  ScriptRunner run(world(), {dataDir().string(), 16667});
  // The command takes seconds and the clock counts milliseconds, so 30 becomes at least 30000. The
  // shot afterwards shows that the script goes on once the pause is over.
  EXPECT_EQ(run.RunText("background 30\nshot end.png\n"), 0);
  EXPECT_GE(clock().UnixMs() - before, 30000);
  EXPECT_FALSE(world().ApplicationPaused());
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "end.png"));
}

TEST_F(TemplateTest, RecyclingListRendersVisibleItemsAndReusesCells) {
  GameObject* list = Panel("List", {0, 0, 400, 300});
  list->AddComponent<RectMask2D>();
  auto* sr = list->AddComponent<ScrollRect>();
  GameObject* content = world().CreateObject("Content", list);
  sr->SetContent(content->AddComponent<RectTransform>());
  sr->SetMovementType(ScrollRect::MovementType::Clamped);
  // The template cell's height, 100, sets the row height.
  GameObject* cell = Panel("Cell", {0, 0, 400, 100}, list);
  cell->AddComponent<Text>();
  auto* rl = list->AddComponent<RecycleList>();
  rl->SetItemTemplate(cell);
  std::vector<int> rendered;
  // Template and renderer have to be set before the count, because SetItemCount renders the first
  // items at once, without waiting for a frame.
  rl->SetItemRenderer([&](GameObject* item, int i) {
    rendered.push_back(i);
    item->GetComponent<Text>()->SetText(std::to_string(i));
  });
  rl->SetItemCount(100);
  // Three rows of 100 fill the 300-high view, and one more covers the rows cut off at the edges
  // while scrolling. The content is as high as all the items: 100 x 100 = 10000.
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(content->GetComponent<RectTransform>()->size().y, 10000);

  rendered.clear();
  rl->ScrollToIndex(50);
  EXPECT_EQ(rendered, (std::vector<int>{50, 51, 52, 53}));
  // The jump renders four new items but makes no new cells; those of items 0 to 3 are used again.
  EXPECT_EQ(rl->CellCount(), 4u);
  auto vis = rl->VisibleItems();
  ASSERT_EQ(vis.size(), 4u);
  EXPECT_EQ(vis[1].second->GetComponent<Text>()->text(), "51");
  // Item 51 sits second from the top of the view.
  EXPECT_NEAR(RectTransform::Of(vis[1].second)->CanvasRectOf().y, 100, 0.01);

  // Dragging up by one row shows item 54 and drops item 50.
  rendered.clear();
  roots.events->PointerDown({200, 150});
  // Two steps of 50 add up to one row of 100. The first step alone is long enough to turn the
  // press into a drag.
  roots.events->PointerMove({200, 200});
  roots.events->PointerMove({200, 250});
  roots.events->PointerUp({200, 250});
  Frame();
  // Items 51 to 53 keep their cells and are not rendered again. Item 54 takes over the cell that
  // item 50 gave up, so the number of cells stays at 4.
  EXPECT_EQ(rendered, (std::vector<int>{54}));
  EXPECT_EQ(rl->VisibleItems().front().first, 51);
  EXPECT_EQ(rl->CellCount(), 4u);
}
