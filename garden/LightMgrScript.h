#pragma once
// The garden's 2D lights, set by the calendar's time of day: the global
// light, and the "Day Light" group with three freeform lights, two sprite
// lights and a point light (hidden together at night). The children are
// found by name under this object.
#include "app/core/EnemuType.h"
#include "app/core/Message.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"

namespace bw {
class Light2D;
}

class LightMgrScript : public bw::Component {
 public:
  // Intensity and colour of one light; shown says whether a light of the
  // group is on (the freeform lights always are while the group shows).
  struct Setting {
    float intensity = 0;
    bw::Color color = bw::Color::White();
    bool shown = true;
  };
  // One row of the table: the global light, the freeform lights 1 to 3, the
  // sprite lights 1 and 2 and the point light; dayGroup false at night.
  struct Row {
    bool dayGroup = true;
    Setting global, light1, light2, light3, sprite1, sprite2, point;
  };

  static constexpr bw::Color colorWhite{1, 1, 1, 1};
  static constexpr bw::Color dayColor3{1, 196 / 255.0f, 0, 1};
  static constexpr bw::Color dayColor5{1, 247 / 255.0f, 232 / 255.0f, 1};
  static constexpr bw::Color dayColor6{217 / 255.0f, 217 / 255.0f, 217 / 255.0f, 1};

  // The lights of a time of day; false for a value outside the six.
  static bool RowFor(EnemuType::TimeType t, Row& row);

  bw::Light2D* global = nullptr;
  bw::GameObject* dayLight = nullptr;
  bw::Light2D* dayLight2D_1 = nullptr;
  bw::Light2D* dayLight2D_2 = nullptr;
  bw::Light2D* dayLight2D_3 = nullptr;
  bw::Light2D* spriteLight2D_1 = nullptr;
  bw::Light2D* spriteLight2D_2 = nullptr;
  bw::Light2D* pointLight2D = nullptr;

  // The garden window calls it when it starts: follows "ChangeTimeTypeByGrwo"
  // and applies the current time of day.
  void Init();
  void UpdateLightByTime(const Message& m);
  // Applies the table's row of t; another value logs "时间类型错误".
  void ApplyTime(EnemuType::TimeType t);
  void ChangeDayLight(float globalIn, bw::Color globalCol, float in1, bw::Color col1, float in2, bw::Color col2,
                      float in3, bw::Color col3);
  void ChangeNightLight(float globalIn, bw::Color globalCol);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindLights();
  bool listening_ = false;
};
