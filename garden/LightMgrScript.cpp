/*
 * Turns the calendar's time of day into settings for the garden's lights. Awake finds the lights;
 * Init then subscribes to the time change message and applies the current time at once. Both paths
 * lead through UpdateLightByTime to ApplyTime, which gets a row from RowFor and uses either the
 * day or the night branch. Lights that were not found stay null and are skipped, so a scene may
 * lack some of them.
 */
#include "garden/LightMgrScript.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "data/clocks/SeasonTimeData.h"
#include "engine/core/Log.h"
#include "engine/ui/Light2D.h"

namespace {

bw::Light2D* LightAt(bw::GameObject* root, const char* path) {
  bw::GameObject* go = root ? root->Find(path) : nullptr;
  return go ? go->GetComponent<bw::Light2D>() : nullptr;
}

void Set(bw::Light2D* light, float intensity, bw::Color color) {
  if (!light) return;
  light->SetIntensity(intensity);
  light->SetColor(color);
}

// Switches the light's whole object on or off. A hidden light keeps its old intensity, and colour
// is not touched here, so the colours in the sprite and point settings have no effect through this
// path.
void Show(bw::Light2D* light, bool shown, float intensity = 0) {
  if (!light) return;
  light->gameObject()->SetActive(shown);
  if (shown) light->SetIntensity(intensity);
}

}  // namespace

bool LightMgrScript::RowFor(EnemuType::TimeType t, Row& row) {
  using T = EnemuType::TimeType;
  const Setting off{0, colorWhite, false};
  // Clears whatever the caller's row held, so dayGroup is true again unless the night case changes
  // it.
  row = Row{};
  switch (t) {
    case T::Sunrise:
    case T::Morning:
      // Sunrise and morning differ only in the global intensity, 1.0 against 1.1.
      row.global = {t == T::Morning ? 1.1f : 1.0f, colorWhite};
      row.light1 = {0.1f, colorWhite};
      row.light2 = {0.2f, colorWhite};
      row.light3 = {0.2f, colorWhite};
      row.sprite1 = row.sprite2 = row.point = off;
      return true;
    case T::Noon:
      row.global = {1, colorWhite};
      row.light1 = {0.1f, colorWhite};
      row.light2 = {0.2f, colorWhite};
      row.light3 = {0.2f, colorWhite};
      row.sprite1 = {1.3f, colorWhite};
      row.sprite2 = off;
      row.point = {1, colorWhite};
      return true;
    case T::Afternoon:
      row.global = {1, colorWhite};
      row.light1 = {0.1f, dayColor3};
      row.light2 = {0.2f, dayColor3};
      row.light3 = {0.2f, colorWhite};
      row.sprite1 = row.sprite2 = off;
      row.point = {0.5f, colorWhite};
      return true;
    case T::Sunset:
      row.global = {1, dayColor5};
      row.light1 = {0.2f, dayColor3};
      row.light2 = {0.5f, dayColor3};
      // The third freeform light is dimmed to 0 rather than hidden, as ChangeDayLight sets
      // intensity and colour but never a light's active state.
      row.light3 = {0, colorWhite};
      row.sprite1 = off;
      row.sprite2 = {1.1f, colorWhite};
      row.point = off;
      return true;
    case T::Night:
      // With dayGroup false, ApplyTime uses just the global setting; the group's object hides the
      // other lights together.
      row.dayGroup = false;
      row.global = {1, dayColor6};
      row.light1 = row.light2 = row.light3 = row.sprite1 = row.sprite2 = row.point = off;
      return true;
  }
  // Reached only by a value that matches no case.
  return false;
}

void LightMgrScript::Awake() { FindLights(); }

void LightMgrScript::FindLights() {
  bw::GameObject* root = gameObject();
  global = LightAt(root, "Global Light 2D");
  dayLight = root->Find("Day Light");
  dayLight2D_1 = LightAt(dayLight, "Freeform Light 2D_1");
  dayLight2D_2 = LightAt(dayLight, "Freeform Light 2D_2");
  dayLight2D_3 = LightAt(dayLight, "Freeform Light 2D_3");
  spriteLight2D_1 = LightAt(dayLight, "Sprite Light 2D");
  // The numbering differs from the freeform lights: here the suffix "_1" marks the second sprite
  // light, and the first has no suffix.
  spriteLight2D_2 = LightAt(dayLight, "Sprite Light 2D_1");
  pointLight2D = LightAt(dayLight, "Point Light 2D");
}

void LightMgrScript::Init() {
  // Guards against a second subscription when Init is called again; OnDestroy uses the same flag
  // to decide whether there is a listener to remove.
  if (!listening_) {
    MessageCenter::Instance().RigisterListener(MessageName::CHANGE_TIME_TYPE_BY_GROW,
                                               {this, &LightMgrScript::UpdateLightByTime});
    listening_ = true;
  }
  // The handler ignores the message, so an empty one is enough to apply the current time without
  // waiting for the next change.
  UpdateLightByTime(Message{});
}

void LightMgrScript::OnDestroy() {
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::CHANGE_TIME_TYPE_BY_GROW,
                                             {this, &LightMgrScript::UpdateLightByTime});
}

void LightMgrScript::UpdateLightByTime(const Message&) {
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  // Without a calendar the lights stay as they are.
  if (calendar) ApplyTime(calendar->GetTimeType());
}

void LightMgrScript::ApplyTime(EnemuType::TimeType t) {
  Row row;
  if (!RowFor(t, row)) {
    bw::Log::Error("时间类型错误");
    return;
  }
  // Night returns early and leaves the sprite and point lights' own active states alone; the next
  // daytime row sets them again.
  if (!row.dayGroup) {
    ChangeNightLight(row.global.intensity, row.global.color);
    return;
  }
  ChangeDayLight(row.global.intensity, row.global.color, row.light1.intensity, row.light1.color,
                 row.light2.intensity, row.light2.color, row.light3.intensity, row.light3.color);
  Show(spriteLight2D_1, row.sprite1.shown, row.sprite1.intensity);
  Show(spriteLight2D_2, row.sprite2.shown, row.sprite2.intensity);
  Show(pointLight2D, row.point.shown, row.point.intensity);
}

void LightMgrScript::ChangeDayLight(float globalIn, bw::Color globalCol, float in1, bw::Color col1, float in2,
                                    bw::Color col2, float in3, bw::Color col3) {
  // Night switches the group off, so it has to be switched on again before its lights can show.
  if (dayLight && !dayLight->activeSelf()) dayLight->SetActive(true);
  Set(global, globalIn, globalCol);
  Set(dayLight2D_1, in1, col1);
  Set(dayLight2D_2, in2, col2);
  Set(dayLight2D_3, in3, col3);
}

void LightMgrScript::ChangeNightLight(float globalIn, bw::Color globalCol) {
  if (dayLight) dayLight->SetActive(false);
  Set(global, globalIn, globalCol);
}
