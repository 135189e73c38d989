#pragma once
// The HUD's level widget: the level number ("levelText") and the
// experience bar ("level_bar", its fill amount). It follows "UpLevel" (with
// the level-up sound) and "UpdateLevel"; a tap anywhere on it opens the
// profile "AlertLevelView".
#include "app/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Message;
namespace bw {
class Image;
struct PointerEventData;
class Text;
}  // namespace bw

class LevelScript : public bw::Component, public HudLevelWidget {
 public:
  bw::Weak<bw::Image> level_bar;
  bw::Weak<bw::Text> level_txt;

  void init() override;
  void Refresh();

 protected:
  void OnDestroy() override;

 private:
  void OnUpLevel(const Message&);
  void OnUpdateLevel(const Message&) { Refresh(); }
  void OnTap(bw::GameObject*, bw::PointerEventData*);
  bool bound_ = false;
};
