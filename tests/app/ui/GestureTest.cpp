#include <gtest/gtest.h>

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

TEST_F(GestureTest, TapClicksOnlyAfterTheDoubleClickWindow) {
  Down();
  RunTo(100);
  Up();
  RunTo(400);
  EXPECT_EQ(events, (std::vector<std::string>{"down@0", "up@100", "click@200"}));
}

TEST_F(GestureTest, HoldFiresPressAndNeverClicks) {
  Down();
  RunTo(600);
  Up();
  RunTo(1000);
  EXPECT_EQ(events, (std::vector<std::string>{"down@0", "press@500", "up@600"}));
}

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

TEST_F(GestureTest, RemoveAllThenAddLeavesOneHandler) {
  listener->RemoveAllListeners();
  listener->onBeginDrag.AddListener(
      EventTriggerListener::UIEventHandle<bw::PointerEventData>::Function(nullptr, nullptr, [](auto*, auto*) {}));
  EXPECT_EQ(listener->onBeginDrag.Count(), 1u);
  EXPECT_EQ(listener->onClick.Count(), 0u);
}

using SpriteAnimTest = TestWorld;

TEST_F(SpriteAnimTest, LoopsAndStops) {
  for (bool loop : {true, false}) {
    bw::GameObject* go = world().CreateObject("Anim");
    go->AddComponent<bw::Image>();
    auto* anim = go->AddComponent<SpriteAnim>();
    for (int i = 0; i < 4; ++i) anim->frames.push_back(std::make_shared<bw::Sprite>("f" + std::to_string(i), nullptr, bw::SpriteRect{}));
    anim->loop = loop;
    int finished = 0;
    anim->FinishEvent.push_back([&] { ++finished; });
    std::vector<int> shown;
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
    world().DestroyImmediate(go);
  }
  bw::GameObject* empty = world().CreateObject("Empty");
  auto* none = empty->AddComponent<SpriteAnim>();
  Frame();
  EXPECT_FALSE(none->enabled()) << "no frames: disables itself";
}
