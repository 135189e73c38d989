#pragma once
// The challenge screens' dresser: a private, unsaved worn look that always
// starts from the default pieces, with three live indexes of the pieces
// worn (by quality, suit and style) that the challenges count. Every change
// of the look after Init sends "ChallengeDressUp".
#include <string>
#include <vector>

#include "data/player/SaveTypes.h"
#include "data/player/UserEquipVo.h"
#include "app/core/EnemuType.h"
#include "dressing/CharacterDresser.h"

class SpineChageByChallenge : public CharacterDresser {
 public:
  using Records = ListRef<Ref<UserEquipVo>>;

  ListRef<Ref<SlotVo>> challengeSlotVos;
  DicRef<EnemuType::ClotheQuality, Records> dicTypeEquip;
  DicRef<int, Records> dicSuitEquip;
  DicRef<int, Records> dicStyleEquip;

  void Init() override;
  void UpdateSelectSlot(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                        const std::string& type, const std::string& id) override;
  void ShowDefultEquip(const std::string& type) override;
  void CloseEquip(const std::vector<std::string>& slotName, const std::string& type) override;
  std::vector<SlotVo> WornSlots() const override;

  // The live objects.
  const ListRef<Ref<SlotVo>>& GetSlotVos() const { return challengeSlotVos; }
  const DicRef<EnemuType::ClotheQuality, Records>& GetDicTypeEquip() const { return dicTypeEquip; }
  const DicRef<int, Records>& GetDicSuitEquip() const { return dicSuitEquip; }
  const DicRef<int, Records>& GetDicStyleEquip() const { return dicStyleEquip; }

  // Recording and dropping a slot of the private look, keeping the indexes.
  void UpdateChallengeSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                           const std::string& id);
  void RemoveSlot(const std::string& slotName);
  // The index rules: a piece goes into the bucket of its quality, its suit
  // and each of its styles, once per id, in place of a piece of the same
  // part; nothing for an id that is not a clothes record.
  void UpdateTypeByEquip(const Ref<UserEquipVo>& rec);
  void UpdateSuitByEquip(const Ref<UserEquipVo>& rec);
  void UpdateStyleByEquip(const Ref<UserEquipVo>& rec);
  void RemoveTypeByEquip(const std::string& id);
  void RemoveSuitByEquip(const std::string& id);
  void RemoveStyleByEquip(const std::string& id);

 protected:
  void RecordSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                  const std::string& id) override {
    UpdateChallengeSlot(slotName, imgName, type, id);
  }
  void DropSlot(const std::string& slotName) override { RemoveSlot(slotName); }
  void OnDestroy() override;

 private:
  void SendDressUp();
};
