#pragma once
// What the wardrobe lists share (EquipScript in the main scene,
// EquipPhotoScript in the photo studio, EquipByChallengeScript in the
// challenges): a scrolling list of the owned clothes of one part beside a
// dressed character. A tap on a cell puts the piece on or takes it off
// under the take-off rules of its part; the cell of the piece worn is
// highlighted; a colour worn from the dye pop-up ("ColorEquip") dresses it.
//
// The list sits on the content object of its scroll view; the view's
// RecycleList makes only the cells in sight and refills them as they
// scroll, so the list keeps one item per owned piece and the cells show
// items. Template fields: "imgPrefab" (ref to the cell, the recycling
// list's item, or a cell template by path), "spineChange" (ref to the character's dresser object),
// "Scrollbar" (ref to the vertical scrollbar).
#include <memory>
#include <string>
#include <vector>

#include "app/core/Message.h"
#include "data/player/SlotVo.h"
#include "data/tables/Equipe.h"
#include "engine/ui/ComponentRegistry.h"

class CharacterDresser;
class ClothesVo;
class clothescolorVo;
class equipByChallengePrefab;
namespace bw {
class RecycleList;
class UiTemplate;
class Scrollbar;
}  // namespace bw

class EquipListBase : public bw::Component, public bw::ITemplateFields {
 public:
  // One owned piece of the part shown.
  struct Item {
    std::string id;  // clothes id
    Equipe type = Equipe::hair;
    std::string _id;  // shown: the clothes id or its chosen variant's id
    bool isBg = true;
    bool selected = false;
    std::shared_ptr<ClothesVo> clothes;
  };

  bw::GameObject* imgPrefab = nullptr;
  CharacterDresser* spineChange = nullptr;
  bw::Scrollbar* Scrollbar = nullptr;
  int selectIndex = 0;  // 1-based position of the highlighted item, 0 for none
  int allCount = 0;
  std::vector<Item> items;
  int part = -1;  // the Equipe part shown

  // Rebuilds the list for one part (the tab's position = the Equipe value).
  void showEquip(int part);

  // Forwarders to the character, called by the cells.
  virtual void Equip(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                     const std::string& type, const std::string& id);
  void CloseEquip(const std::vector<std::string>& slotName, const std::string& type, const std::string& id);
  void ShowDefault(const std::string& id);
  void Showbag_shoes(const std::string& type);

  // A tap on the cell of item i.
  void ChangeEquip(int i);
  // "ColorEquip": a piece worn in a colour (or plain).
  void OnColorEquip(const Message& message);

  // The chosen colour variant of a piece: the first of its variants owned
  // and marked worn; null for none.
  static std::shared_ptr<clothescolorVo> ChosenColor(const ClothesVo& clothes);
  // The scrollbar's value for the highlighted position, 1 at the top.
  static float ScrollValue(int selectIndex, int allCount);

  // Fills a cell for item i (the recycling list's renderer).
  void RenderCell(bw::GameObject* cell, int i);
  bw::RecycleList* recycleList() const { return recycle_; }

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // What differs between the lists.
  virtual bool CountsDailyTask() const { return true; }
  virtual float ScrollDelay() const { return 0.2f; }
  // Main and photo lists: new badges, the guide's step 1015 on a tap, and
  // the character is dressed by "ColorEquip".
  virtual bool IsSavedLook() const { return true; }
  // The part of the first worn slot showing that clothes id, NONE when it
  // is not worn.
  virtual Equipe WornPart(const std::string& id) const;

  // The put-on and take-off of algorithm steps, and the highlight rules.
  void PutOn(int i);
  void TakeOff(int i);
  void HighlightBy(const std::string& shownId);
  void SetSelected(int i, bool on);
  void RefreshVisible();
  void PlaceScrollbar();
  std::vector<SlotVo> WornLook() const;

 private:
  bw::RecycleList* recycle_ = nullptr;
  std::shared_ptr<const bw::UiTemplate> cellTemplate_;
  bool listening_ = false;
};
