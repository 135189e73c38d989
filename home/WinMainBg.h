#pragma once
// The main-scene hub window: the home room with the home character
// ("Player": the dresser SpineChage and the rig PlayerScript on a rig
// graphic). It tells the HUD that the hub is open, plays the home music and
// dresses the character when it opens, rebuilds the character on
// "UpdateMainSpine" (another screen changed the look) and re-dresses it on
// "OutfitReplaceClothes" (a saved outfit replaced the worn list).
//
// The wardrobe panel "WinMain/DressUpObj" stands at the right edge with one
// part tab per row of the parts table (a tab's position is its Equipe
// part); choosing a tab slides the panel 206 units in and shows that part's
// owned clothes on the wardrobe list (EquipScript on
// "Image/Scroll View/Viewport/Content"). A tap on the click catcher
// "WinMain/clickLayer" beside the panel slides it back. During the first
// tutorial steps (up to 1015) and at step 1038 only the dress tab answers,
// and up to 1015 the window opens with the dress tab chosen.
#include <vector>

#include "app/core/Message.h"
#include "app/ui/BaseWin.h"
#include "engine/anim/Tween.h"
#include "engine/core/Geometry.h"

class SpineChage;
class PlayerScript;
class EquipScript;
namespace bw {
class Toggle;
}

class WinMainBg : public Kesto::UI::BaseWin {
 public:
  static constexpr float kPanelSlide = 206;

  SpineChage* spineChage = nullptr;
  PlayerScript* playerScript = nullptr;
  EquipScript* equipScript = nullptr;
  bool moveType = false;  // the wardrobe panel is out

  void WindowStart() override;
  void OnUpdateMainSpine(const Message& msg);
  void OnOutfitReplaceClothes(const Message& msg);

  // A part tab's value changed (the tab choice).
  void OnToggleClick(bw::Toggle* toggle, bool value);
  // The click catcher: the panel slides back.
  void ClickCanvas();

  // For the guide overlay: the wardrobe panel, the dress tab (index 2),
  // the first cell of the wardrobe list and its dye button, and the first
  // cell whose piece can be dyed (null when none).
  bw::GameObject* GetDressUpObj() const { return dressUpObj_; }
  bw::GameObject* GetDressBtn() const;
  bw::GameObject* GetDressItem() const;
  bw::GameObject* GetDressItemColor() const;
  bw::GameObject* getColorItem() const;
  const std::vector<bw::Toggle*>& PartTabs() const { return tabs_; }

 protected:
  void OnDestroy() override;

 private:
  void BuildPartTabs();
  void SlidePanel(bw::Vec2 to);

  bw::GameObject* dressUpObj_ = nullptr;
  bw::GameObject* clickLayer_ = nullptr;
  bw::Vec2 rest_;  // the panel's place at rest
  bw::Tween slide_;
  std::vector<bw::Toggle*> tabs_;
};
