// The close cross and the dimmed background of a pop-up close it on the
// click itself, through the real pointer path: a single tap closes it in the
// frame of the release, and a double tap closes it too.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/AlertStructData.h"
#include "app/ui/BaseAlert.h"
#include "app/ui/UIMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "support/TestWorld.h"

using Core::Managers::UIMgr;

namespace {
struct PlainAlert : Kesto::UI::BaseAlert {};

class CloseControlTest : public TestWorld {
 public:
  CloseControlTest() {
    roots = bw::UiCanvas::Create(world());
    ui().InitUIRoot(nullptr, nullptr, nullptr, roots.windows, roots.alerts, roots.tips);
    ui().SetInstanceMaker([this](const std::string& name) -> bw::GameObject* {
      bw::GameObject* go = world().CreateObject(name);
      go->AddComponent<bw::RectTransform>()->SetAnchors({0, 0}, {1, 1});
      go->GetComponent<bw::RectTransform>()->SetSizeDelta({0, 0});
      go->AddComponent<PlainAlert>();
      // The dimmed background fills the screen; the cross sits at the top right.
      bw::GameObject* bg = world().CreateObject("CloseBg", go);
      bg->AddComponent<bw::RectTransform>()->SetAnchors({0, 0}, {1, 1});
      bg->GetComponent<bw::RectTransform>()->SetSizeDelta({0, 0});
      bg->AddComponent<bw::Image>()->SetColor(bw::Color::FromRgba8(0, 0, 0, 128));
      bw::GameObject* cross = world().CreateObject("CloseImg", go);
      auto* rt = cross->AddComponent<bw::RectTransform>();
      rt->SetAnchors({1, 1}, {1, 1});
      rt->SetSizeDelta({100, 100});
      rt->SetAnchoredPosition({-100, -100});
      cross->AddComponent<bw::Image>();
      return go;
    });
  }
  UIMgr& ui() { return UIMgr::g_Ins(); }
  void Open() {
    auto* out = &answers;
    ASSERT_EQ(ui().ShowAlert("AlertPlain", "",
                             AlertCallBack::Function(nullptr, out, [out](const std::optional<std::string>& r) {
                               out->push_back(r);
                             })),
              1);
    Frame();
  }
  void Press(bw::Vec2 p) {
    roots.events->PointerDown(p);
    Frame(50);
  }
  void Release(bw::Vec2 p) {
    roots.events->PointerUp(p);
    Frame(16);
  }
  bool Open_() { return ui().IsExitsAlert("AlertPlain"); }

  bw::UiRoots roots;
  std::vector<std::optional<std::string>> answers;
};

const bw::Vec2 kCross{1080 - 100, 1920 - 100};
const bw::Vec2 kBackground{300, 300};
}  // namespace

TEST_F(CloseControlTest, ASingleTapClosesInTheFrameOfTheRelease) {
  for (bw::Vec2 at : {kCross, kBackground}) {
    answers.clear();
    Open();
    Press(at);
    EXPECT_TRUE(Open_());
    Release(at);
    EXPECT_FALSE(Open_()) << "no wait to tell a click from a double click";
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    Frame();
  }
}

TEST_F(CloseControlTest, ADoubleTapCloses) {
  Open();
  Press(kCross);
  Release(kCross);
  Press(kCross);  // the second tap, 0.07 s after the first
  Release(kCross);
  Frame(500);
  EXPECT_FALSE(Open_());
  EXPECT_EQ(answers.size(), 1u);
}
