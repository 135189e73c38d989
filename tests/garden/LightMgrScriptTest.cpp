/*
 * Drives the garden's light manager through the times of day and compares the lights it steers
 * with a table of expected intensities, colours and visibility. The fixture builds the lights as
 * named objects and leaves Init to each test, so a test can choose the time that Init finds. After
 * Init, a change of time goes through SeasonTimeData and then a message, and the manager's public
 * light fields show the result.
 */
#include "garden/LightMgrScript.h"

#include <gtest/gtest.h>

#include "app/core/MessageCenter.h"
#include "data/clocks/SeasonTimeData.h"
#include "engine/ui/Light2D.h"
#include "engine/ui/RectTransform.h"
#include "support/GameWorld.h"

namespace {

using T = EnemuType::TimeType;

// The light manager with its lights laid out as the garden's template has
// them.
class LightMgrScriptTest : public GameWorld {
 public:
  // The component goes on only once every light exists under its template name. Init is not called
  // here.
  LightMgrScriptTest() {
    root = world().CreateObject("LightMgr");
    global = Light(root, "Global Light 2D");
    group = world().CreateObject("Day Light", root);
    for (const char* n : {"Freeform Light 2D_1", "Freeform Light 2D_2", "Freeform Light 2D_3", "Sprite Light 2D",
                          "Sprite Light 2D_1", "Point Light 2D"})
      Light(group, n);
    lights = root->AddComponent<LightMgrScript>();
  }
  // The returned pointer belongs to the new object, so it must not be read after that object is
  // destroyed.
  bw::Light2D* Light(bw::GameObject* parent, const char* name) {
    bw::GameObject* go = world().CreateObject(name, parent);
    bw::RectTransform::Ensure(go);
    return go->AddComponent<bw::Light2D>();
  }
  // The message carries no time, so the new one has to be stored before it is sent.
  void At(T t) {
    SeasonTimeData::Instance()->UpdateTimeType(t);
    MessageCenter::Instance().SendMessage(MessageName::CHANGE_TIME_TYPE_BY_GROW);
  }
  // Reads the light's own flag, not its parent's: a light under a hidden day group can still count
  // as shown.
  static bool Shown(bw::Light2D* l) { return l->gameObject()->activeSelf(); }

  bw::GameObject* root = nullptr;
  bw::GameObject* group = nullptr;
  bw::Light2D* global = nullptr;
  LightMgrScript* lights = nullptr;
};

TEST_F(LightMgrScriptTest, EachTimeOfDaySetsItsRowOfTheTable) {
  using L = LightMgrScript;
  struct Case {
    T t;
    float global;
    bw::Color globalColor;
    float in1, in2, in3;
    bw::Color col1, col2;
    bool sprite1, sprite2, point;
    float spriteIn, pointIn;
  };
  const Case cases[] = {
      {T::Sunrise, 1.0f, L::colorWhite, 0.1f, 0.2f, 0.2f, L::colorWhite, L::colorWhite, false, false, false, 0, 0},
      {T::Morning, 1.1f, L::colorWhite, 0.1f, 0.2f, 0.2f, L::colorWhite, L::colorWhite, false, false, false, 0, 0},
      {T::Noon, 1.0f, L::colorWhite, 0.1f, 0.2f, 0.2f, L::colorWhite, L::colorWhite, true, false, true, 1.3f, 1.0f},
      {T::Afternoon, 1.0f, L::colorWhite, 0.1f, 0.2f, 0.2f, L::dayColor3, L::dayColor3, false, false, true, 0, 0.5f},
      {T::Sunset, 1.0f, L::dayColor5, 0.2f, 0.5f, 0.0f, L::dayColor3, L::dayColor3, false, true, false, 1.1f, 0},
  };
  lights->Init();
  // One manager runs through all rows without a reset, so each row must also undo the one before:
  // Noon turns the first sprite light on and Afternoon has to turn it off again.
  for (const Case& c : cases) {
    At(c.t);
    SCOPED_TRACE(static_cast<int>(c.t));
    EXPECT_TRUE(group->activeSelf());
    EXPECT_FLOAT_EQ(global->intensity(), c.global);
    EXPECT_EQ(global->color(), c.globalColor);
    EXPECT_FLOAT_EQ(lights->dayLight2D_1->intensity(), c.in1);
    EXPECT_FLOAT_EQ(lights->dayLight2D_2->intensity(), c.in2);
    EXPECT_FLOAT_EQ(lights->dayLight2D_3->intensity(), c.in3);
    EXPECT_EQ(lights->dayLight2D_1->color(), c.col1);
    EXPECT_EQ(lights->dayLight2D_2->color(), c.col2);
    EXPECT_EQ(lights->dayLight2D_3->color(), L::colorWhite);
    EXPECT_EQ(Shown(lights->spriteLight2D_1), c.sprite1);
    EXPECT_EQ(Shown(lights->spriteLight2D_2), c.sprite2);
    EXPECT_EQ(Shown(lights->pointLight2D), c.point);
    // The intensity of a hidden light is not compared; the zeros in those table cells are fillers.
    if (c.sprite1) {
      EXPECT_FLOAT_EQ(lights->spriteLight2D_1->intensity(), c.spriteIn);
    }
    if (c.sprite2) {
      EXPECT_FLOAT_EQ(lights->spriteLight2D_2->intensity(), c.spriteIn);
    }
    if (c.point) {
      EXPECT_FLOAT_EQ(lights->pointLight2D->intensity(), c.pointIn);
    }
  }
}

TEST_F(LightMgrScriptTest, NightHidesTheDayGroupAndGreysTheGlobalLightAndDayBringsItBack) {
  lights->Init();
  At(T::Night);
  EXPECT_FALSE(group->activeSelf());
  EXPECT_EQ(global->color(), LightMgrScript::dayColor6);
  EXPECT_FLOAT_EQ(global->intensity(), 1);
  At(T::Sunrise);
  EXPECT_TRUE(group->activeSelf());
  EXPECT_EQ(global->color(), LightMgrScript::colorWhite);
}

// The value 9 matches none of the times in the table above, and the Noon settings, such as 1.3 on
// the first sprite light, have to stay.
TEST_F(LightMgrScriptTest, AnUnknownTimeOfDayChangesNothing) {
  lights->Init();
  At(T::Noon);
  lights->ApplyTime(static_cast<T>(9));
  EXPECT_FLOAT_EQ(lights->spriteLight2D_1->intensity(), 1.3f);
  EXPECT_TRUE(Shown(lights->pointLight2D));
}

// Morning is stored without a message, so the 1.1 comes from Init itself. After the manager is
// destroyed nothing is compared: the test passes if sending Night does no harm.
TEST_F(LightMgrScriptTest, InitAppliesTheCurrentTimeAndAGoneManagerHearsNothing) {
  SeasonTimeData::Instance()->UpdateTimeType(T::Morning);
  lights->Init();
  EXPECT_FLOAT_EQ(global->intensity(), 1.1f);
  world().DestroyImmediate(root);
  At(T::Night);  // no listener left behind
}

}  // namespace
