#pragma once
// What every character dresser does (SpineChage and its photo, makeup and
// challenge kin): it decides which skeleton slots are shown and which
// picture each carries, following the part rules, and records every
// dressed slot in the worn look (the saved one, or the challenge's own).
//
// A slot is shown when its setup attachment name in the shared rig data is
// its own name and hidden when that name is empty; the rig returns to the
// setup pose after every change, so the live skeleton follows.
//
// Template fields: "skeletonDataAsset" (rig path), "applyPMA" (default
// true), "target" (ref to the rig's object; default this object).
#include <memory>
#include <string>
#include <vector>

#include "app/core/Message.h"
#include "data/player/SlotVo.h"
#include "engine/anim/RigData.h"
#include "engine/ui/ComponentRegistry.h"

class CharacterRig;

class CharacterDresser : public bw::Component, public bw::ITemplateFields {
 public:
  std::string skeletonDataAsset = "Spine/Player/player";
  bool applyPMA = true;
  CharacterRig* target = nullptr;
  std::shared_ptr<bw::rig::SkeletonData> skeletonData;
  std::vector<std::string> slot;  // the slots of the part being dressed

  // First dressing when the screen opens (before the rig's Init): idle
  // animation, every clothes slot hidden, and on an empty worn look the
  // default pieces with bare limbs.
  virtual void Init();
  // Puts a piece on under the part rules; id is its clothes id text.
  virtual void UpdateSelectSlot(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                                const std::string& type, const std::string& id);
  // Puts the default piece id on.
  void ChangeDefault(const std::string& id);
  // Bare arms ("bag") or bare legs ("shoes"), recorded with clothes id "0".
  virtual void ShowDefultEquip(const std::string& type);
  // Takes a piece off, then has the rig restore the worn look.
  virtual void CloseEquip(const std::vector<std::string>& slotName, const std::string& type);
  // Before a replaced worn list is applied: the defaults shown, nothing
  // recorded (the host then calls the rig's SpineInfo).
  void SpineInfoOutfit();
  // Records one slot and gives the rig its attachment. A slot whose
  // attachment cannot be made (no such slot, template or picture) is left
  // as it is and not recorded.
  void Equip(const std::string& slotName, const std::string& picName, const std::string& type, const std::string& id);

  // The worn entries this dresser reads.
  virtual std::vector<SlotVo> WornSlots() const;
  // The long skirt keeps to the sway animation.
  bool isSp() const;
  bool IsDress() const;

  // "PlayPlayerSpineAnimation": sway, or wave when the long skirt is not worn.
  void PlaySpineAnimation(const Message& m);

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

  static constexpr const char* kLongSkirt = "baiyangzuo_qun_chang_3_1";

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Whether the dresser animates on "PlayPlayerSpineAnimation".
  virtual bool ListensToGestures() const { return true; }
  // Recording and dropping one worn slot (the saved look by default).
  virtual void RecordSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                          const std::string& id);
  virtual void DropSlot(const std::string& slotName);

  // The steps the rules are made of.
  bw::rig::SlotData* FindeSlot(const std::string& name) const;
  void Show(const std::string& name) const;
  void Hide(const std::string& name) const;
  void SpineInfo();
  void ChangeSpineSlot();
  void ShowSpineSlot(const std::string& id);
  void ShowOtherSlot(const std::vector<std::string>& limbs, const std::string& type, const std::string& id);
  void HideSpineSlot(const std::vector<std::string>& names);
  void HideSelectSlot(const std::vector<std::string>& names, const std::string& part);
  void HideSlot(const std::vector<std::string>& names, const std::string& part);
  void ShowSelectSlot(const std::vector<std::string>& hide, const std::vector<std::string>& slots,
                      const std::vector<std::string>& pics, const std::string& part, const std::string& id);
  void ShowDefult(const std::string& type, const std::vector<std::string>& slots, const std::vector<std::string>& pics,
                  const std::string& id);
  std::shared_ptr<bw::rig::Attachment> GenerateAttachmentFromEquipAsset(int slotIndex, const std::string& templateSkinName,
                                                                     const std::string& templateAttachmentName,
                                                                     const std::string& iocName, const std::string& type);
  void ChangeSpineSlotOutfit();
  void ShowSpineSlotOutfit(const std::string& id);
  void ShowOtherSlotOutfit(const std::vector<std::string>& limbs, const std::string& type);
  void EquipOutfit(const std::string& slotName, const std::string& picName, const std::string& type);
  void LoadSkeletonData();

 private:
  bool listening_ = false;
};
