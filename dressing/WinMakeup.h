#pragma once
// The makeup editor: the character (the makeup pair) in the player's room,
// and three lists of makeup cells: faces, eye shapes, and the colours of
// the chosen eye shape. Every choice is kept at once; closing the editor
// has the home character dressed again ("UpdateMainSpine").
#include <memory>
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

class SpineMakeUp;
class PlayerMakeUpScript;
class faceVo;
namespace bw {
class UiTemplate;
}

class WinMakeup : public Kesto::UI::BaseAlert {
 public:
  bw::GameObject* topUiNode = nullptr;
  bw::GameObject* BtnClose = nullptr;
  SpineMakeUp* SpineChange = nullptr;
  PlayerMakeUpScript* PlayerScript = nullptr;
  std::shared_ptr<const bw::UiTemplate> makeUpItem;
  bw::GameObject* room = nullptr;
  bw::GameObject* faceContent = nullptr;
  bw::GameObject* eyeContent = nullptr;
  bw::GameObject* eyeColorContent = nullptr;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;
  void CloseWin();

  void showEyesColor(const Message& message);
  void updateSelect(const Message& message);
  void EquipMakeUp(const Message& message);
  void InitRoom();
  void ChangeRoomBg(int homeId);
  void initInfo();
  void showFace(const std::shared_ptr<faceVo>& vo);
  void showEyes(const std::shared_ptr<faceVo>& vo);
  void UpdateShowEyeColor(const std::string& colorId);
  void RemoveChild();

 protected:
  void OnDestroy() override;

 private:
  void AddColours(const std::string& colorId);
  bool listening_ = false;
};
