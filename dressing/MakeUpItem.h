#pragma once
// One cell of the makeup editor: a face, an eye shape or an eye colour,
// free, bought, or priced in diamonds or one rewarded video. Choosing an
// owned item puts it on at once and keeps the choice; a priced one asks
// first (diamonds) or asks for a video.
#include <memory>
#include <optional>
#include <string>

#include "app/core/Message.h"
#include "dressing/ItemType.h"
#include "engine/core/GameObject.h"

class faceVo;
class eyeVo;
namespace bw {
class Image;
class Text;
}  // namespace bw

class MakeUpItem : public bw::Component {
 public:
  bw::Image* icon = nullptr;
  bw::GameObject* selectImage = nullptr;
  bw::GameObject* unlockItem = nullptr;  // the price badge
  bw::Image* moneyIcon = nullptr;
  bw::Text* unlockText = nullptr;
  ItemType itemType = ItemType::NONE;
  std::shared_ptr<faceVo> _faceVo;
  std::shared_ptr<eyeVo> _eyeVo;

  const std::shared_ptr<faceVo>& FaceVo() const { return _faceVo; }
  const std::shared_ptr<eyeVo>& EyeColorVo() const { return _eyeVo; }
  ItemType _ItemType() const { return itemType; }

  // A face or an eye shape; an eye colour.
  void initFace(const std::shared_ptr<faceVo>& vo);
  void initEyes(const std::shared_ptr<eyeVo>& vo);
  void ShowSelect(bool on);
  // The cell's button.
  void itemClick();
  void videoCallBack(const Message& message);

  // Whether the player owns the item of this kind and id (free, or bought).
  static bool IsOwned(ItemType type, int id, int unlock);

  // The choice of an item: the highlight moves, the choice is kept.
  void updateSelet(ItemType type, int id);
  void Unlock(const std::string& type, int id);
  void UnlockEye(const faceVo& vo);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindChildren();
  void isUnlock();
  void initSelectImg();
  void ShowPrice(int priceType, int priceNum);
  // The item's record fields, whatever its kind.
  int Id() const;
  int Unlocked() const;
  int PriceType() const;
  int PriceNum() const;
  const std::string& Name() const;
  void AskDiamonds();
  void AskVideo();
  void TipCallback(const std::optional<std::string>& result);
  void ADTipCallback(const std::optional<std::string>& result);
  // A bought or video-unlocked item: the badge goes, the item is unlocked,
  // chosen and worn; the makeup achievement counts it.
  void GrantUnlock();
  bool listening_ = false;
  bool found_ = false;
};
