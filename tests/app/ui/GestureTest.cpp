/*
 * Feeds pointer events straight into an EventTriggerListener and steps a SpriteAnim frame by
 * frame, checking when each reports back. The gesture tests keep their own millisecond clock
 * beside the world's frames and log the hooked events as name@time, so one comparison covers
 * order, count and timing. The sprite tests use frames slightly longer than one animation step, so
 * that a frame moves the index by one.
 */
#include <gtest/gtest.h>
#include "app/AppScreens.h"
#include "engine/ui/UiTemplate.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include <filesystem>

#include <string>
#include <vector>

#include "app/ui/EventTriggerListener.h"
#include "app/ui/SpriteAnim.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace {
class GestureTest : public TestWorld {
 public:
  GestureTest() {
    listener = EventTriggerListener::Get(world().CreateObject("Cell"));
    auto note = [this](const char* what) {
      // The handler keeps what as a bare pointer, which stays valid because the callers pass
      // string literals. ms is read when the event fires, not when the handler is made.
      return EventTriggerListener::UIEventHandle<bw::PointerEventData>::Function(
          nullptr, what, [this, what](bw::GameObject*, bw::PointerEventData*) {
            events.push_back(std::string(what) + "@" + std::to_string(ms));
          });
    };
    listener->onDown.AddListener(note("down"));
    listener->onUp.AddListener(note("up"));
    listener->onClick.AddListener(note("click"));
    listener->onPress.AddListener(note("press"));
    listener->onDoubleClick.AddListener(note("double"));
  }
  // Runs frames of 10 ms up to `until` ms, pressing and releasing on the way.
  void RunTo(int until) {
    // The clock moves before the frame runs, so an event raised inside a frame carries the time at
    // its end. A target that is not a multiple of 10 is overshot: 105 ends at 110.
    while (ms < until) {
      ms += 10;
      Frame(10);
    }
  }
  void Down() { listener->OnPointerDown(data); }
  void Up() { listener->OnPointerUp(data); }

  EventTriggerListener* listener = nullptr;
  bw::PointerEventData data;
  std::vector<std::string> events;
  int ms = 0;
};
}  // namespace

// The release at 100 raises up at once, while the click is held back until 200, after no second
// tap has come.
TEST_F(GestureTest, TapClicksOnlyAfterTheDoubleClickWindow) {
  Down();
  RunTo(100);
  Up();
  RunTo(400);
  EXPECT_EQ(events, (std::vector<std::string>{"down@0", "up@100", "click@200"}));
}

// The press comes while the pointer is still down, and only once in the 600 ms hold. Running on to
// 1000 shows that no late click follows the release.
TEST_F(GestureTest, HoldFiresPressAndNeverClicks) {
  Down();
  RunTo(600);
  Up();
  RunTo(1000);
  EXPECT_EQ(events, (std::vector<std::string>{"down@0", "press@500", "up@600"}));
}

// The second press at 150 cancels the click that the first tap would have led to. The double click
// is not raised inside the second Up() at 200 but in the next frame, hence 210.
TEST_F(GestureTest, QuickSecondTapIsADoubleClickAndNoClick) {
  Down();
  RunTo(50);
  Up();
  RunTo(150);
  Down();
  RunTo(200);
  Up();
  RunTo(600);
  EXPECT_EQ(events, (std::vector<std::string>{"down@0", "up@50", "down@150", "up@200", "double@210"}));
}

// The fixture has already hooked onClick, so a count of 0 there proves the clearing.
TEST_F(GestureTest, RemoveAllThenAddLeavesOneHandler) {
  listener->RemoveAllListeners();
  listener->onBeginDrag.AddListener(
      EventTriggerListener::UIEventHandle<bw::PointerEventData>::Function(nullptr, nullptr, [](auto*, auto*) {}));
  EXPECT_EQ(listener->onBeginDrag.Count(), 1u);
  EXPECT_EQ(listener->onClick.Count(), 0u);
}

using SpriteAnimTest = TestWorld;

namespace {
// Two of these sit on one object, so their handlers differ only in the instance: removal has to
// match the object as well as the method.
struct FinishCounter : bw::Component {
  int calls = 0;
  void Done() { ++calls; }
};
}  // namespace

TEST_F(SpriteAnimTest, AFinishHandlerCanBeRemoved) {
  bw::GameObject* go = world().CreateObject("Anim");
  go->AddComponent<bw::Image>();
  auto* anim = go->AddComponent<SpriteAnim>();
  for (int i = 0; i < 2; ++i) anim->frames.push_back(std::make_shared<bw::Sprite>("f", nullptr, bw::SpriteRect{}));
  auto* kept = go->AddComponent<FinishCounter>();
  auto* dropped = go->AddComponent<FinishCounter>();
  anim->FinishEvent.AddListener(kept, &FinishCounter::Done);
  anim->FinishEvent.AddListener(dropped, &FinishCounter::Done);
  for (int f = 0; f < 2; ++f) Frame(60);  // past the end once
  EXPECT_TRUE(anim->FinishEvent.RemoveListener(dropped, &FinishCounter::Done));
  for (int f = 0; f < 2; ++f) Frame(60);  // and again
  EXPECT_EQ(kept->calls, 2);
  EXPECT_EQ(dropped->calls, 1);
}

TEST_F(SpriteAnimTest, ConfiguredFromATemplate) {
  namespace fs = std::filesystem;
  // The root is shared state, so the old one is kept and put back once the template has been
  // instantiated.
  std::string oldRoot = bw::Resources::Root();
  fs::create_directories(dataDir() / "assets/Texture/Anim");
  std::vector<uint8_t> px(4 * 4 * 4, 255);
  for (const char* n : {"a", "b", "c"})
    ASSERT_TRUE(bw::SavePngSurface(bw::Texture::FromRgba(4, 4, px.data())->surface(),
                                   (dataDir() / "assets/Texture/Anim" / (std::string(n) + ".png")).string()));
  bw::Resources::SetRoot((dataDir() / "assets").string());
  RegisterAppScreens();
  auto tpl = bw::UiTemplate::Parse("Sparkle", R"({"name": "Sparkle", "components": [{"type": "Image"},
      {"type": "SpriteAnim", "frames": ["Texture/Anim/a", "Texture/Anim/b", "Texture/Anim/c"], "framerate": -10,
       "loop": false, "ignoreTimeScale": false}]})");
  ASSERT_TRUE(tpl);
  bw::GameObject* go = tpl->Instantiate(world(), nullptr);
  bw::Resources::SetRoot(oldRoot);
  auto* anim = go->GetComponent<SpriteAnim>();
  ASSERT_TRUE(anim);
  ASSERT_EQ(anim->frames.size(), 3u);
  EXPECT_EQ(anim->framerate, -10.0f);
  EXPECT_FALSE(anim->loop);
  EXPECT_FALSE(anim->ignoreTimeScale);
  EXPECT_EQ(anim->currentFrameIndex, 2) << "a negative rate starts from the last frame";
  std::vector<int> shown;
  // At rate -10 a step takes 100 ms, so the index goes from 2 to 1 to 0. The next step would pass
  // the start, and with loop off it stays at 0.
  for (int f = 0; f < 4; ++f) {
    Frame(120);  // more than 1/10 s
    shown.push_back(anim->currentFrameIndex);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 0})) << "backwards, then stops on the first frame";
  EXPECT_FALSE(anim->enabled());
}

TEST_F(SpriteAnimTest, LoopsAndStops) {
  for (bool loop : {true, false}) {
    bw::GameObject* go = world().CreateObject("Anim");
    go->AddComponent<bw::Image>();
    auto* anim = go->AddComponent<SpriteAnim>();
    for (int i = 0; i < 4; ++i) anim->frames.push_back(std::make_shared<bw::Sprite>("f" + std::to_string(i), nullptr, bw::SpriteRect{}));
    anim->loop = loop;
    int finished = 0;
    anim->FinishEvent.AddListener([&] { ++finished; });
    std::vector<int> shown;
    // Twelve steps over four sprites make three passes. Looping finishes at each wrap from 3 to 0;
    // without it the index stops at 3 and the remaining frames must not finish again.
    for (int f = 0; f < 12; ++f) {
      Frame(60);  // more than 1/20 s: one step a frame
      shown.push_back(anim->currentFrameIndex);
    }
    if (loop) {
      EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
      EXPECT_EQ(finished, 3);
      EXPECT_EQ(go->GetComponent<bw::Image>()->sprite(), anim->frames[0]);
    } else {
      EXPECT_EQ(shown.back(), 3);
      EXPECT_FALSE(anim->enabled());
      EXPECT_EQ(finished, 1);
    }
    // The handler refers to finished, which ends with this pass of the loop, so the object must go
    // before a later frame can call it.
    world().DestroyImmediate(go);
  }
  bw::GameObject* empty = world().CreateObject("Empty");
  auto* none = empty->AddComponent<SpriteAnim>();
  Frame();
  EXPECT_FALSE(none->enabled()) << "no frames: disables itself";
}
