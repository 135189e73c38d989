/*
 * Shows one makeup record in a cell and carries a tap through to wearing it. initFace or initEyes
 * stores the record and sets itemType, which every later step reads, so one of them has to run
 * before a tap can do anything. An owned item is chosen and worn at once. An unowned one opens a
 * question, and a paid price or a matching finished video ends in GrantUnlock. Choosing stores the
 * id and tells the other cells by message, while wearing is a separate EQUIP_MAKEUP message.
 */
#include "dressing/MakeUpItem.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/MusicMgr.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/TableText.h"
#include "data/tables/eyeVo.h"
#include "data/tables/faceVo.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/DressingUi.h"
#include "engine/core/Log.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
using Core::Managers::UIMgr;
// RookieMgr's MAKEUP_EYE.
constexpr int kRookieMakeupEye = 4;
constexpr int kDiamonds = 2;
constexpr int kVideo = 3;
// Name() returns a reference, so the case without a record needs a string that outlives the call.
const std::string kEmpty;

void SendEquip(const std::string& type, int id) {
  TypeIdBody body;
  body.type = type;
  body.id = id;
  MessageCenter::Instance().SendMessage(MessageName::EQUIP_MAKEUP, body);
}

AdKeys AdKeyOf(ItemType t) {
  switch (t) {
    case ItemType::FACE: return AdKeys::FACE_AD;
    case ItemType::EYE: return AdKeys::EYE_AD;
    default: return AdKeys::EYECOLOR_AD;
  }
}

// The kind is part of the text because ids of different kinds may coincide: eye shape 12 gives
// "eye_12", eye colour 12 gives "eyeColor_12". videoCallBack compares against the same text, so
// request and answer must both build it here.
std::string AdIndexOf(ItemType t, int id) {
  switch (t) {
    case ItemType::FACE: return "face_" + std::to_string(id);
    case ItemType::EYE: return "eye_" + std::to_string(id);
    default: return "eyeColor_" + std::to_string(id);
  }
}
}  // namespace

bool MakeUpItem::IsOwned(ItemType type, int id, int unlock) {
  // An unlock of 1 means free. Otherwise the ownership key is the kind's name followed by the id,
  // such as "FACE7"; Unlock looks up the same form.
  return unlock == 1 || PlayerDataUtil::GetMakeUp(ItemTypeName(type) + std::to_string(id)) != nullptr;
}

void MakeUpItem::Awake() {
  FindChildren();
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &MakeUpItem::videoCallBack});
  listening_ = true;
}

void MakeUpItem::OnDestroy() {
  if (listening_) MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &MakeUpItem::videoCallBack});
  listening_ = false;
}

void MakeUpItem::FindChildren() {
  // Awake and both init methods call this, whichever comes first. The guard also keeps the button
  // from getting a second listener, which would run itemClick twice per press.
  if (found_) return;
  found_ = true;
  bw::GameObject* root = gameObject();
  auto img = [root](const char* path) -> bw::Image* {
    bw::GameObject* go = root->Find(path);
    return go ? go->GetComponent<bw::Image>() : nullptr;
  };
  icon = img("icon");
  selectImage = root->Find("selectImage");
  unlockItem = root->Find("unlockItem");
  moneyIcon = img("unlockItem/moneyIcon");
  if (bw::GameObject* t = root->Find("unlockItem/unlockText")) unlockText = t->GetComponent<bw::Text>();
  if (auto* b = root->GetComponent<bw::Button>()) b->onClick.AddListener([this] { itemClick(); }, this);
}

// These getters let the face record win and give 0 when there is none. A cell should therefore be
// filled through one init method only: with both records set, the eye colour's values would stay
// hidden.
int MakeUpItem::Id() const { return _faceVo ? _faceVo->id : _eyeVo ? _eyeVo->id : 0; }
int MakeUpItem::Unlocked() const { return _faceVo ? _faceVo->unlock : _eyeVo ? _eyeVo->unlock : 0; }
int MakeUpItem::PriceType() const { return _faceVo ? _faceVo->priceType : _eyeVo ? _eyeVo->priceType : 0; }
int MakeUpItem::PriceNum() const { return _faceVo ? _faceVo->priceNum : _eyeVo ? _eyeVo->priceNum : 0; }
const std::string& MakeUpItem::Name() const { return _faceVo ? _faceVo->name : _eyeVo ? _eyeVo->name : kEmpty; }

// Filling ------------------------------------------------------------------------

void MakeUpItem::initFace(const std::shared_ptr<faceVo>& vo) {
  FindChildren();
  _faceVo = vo;
  DressingUi::SetIcon(icon, DressingUi::kMakeUpAtlas, vo->picRes, true);
  // Sets itemType, which initSelectImg reads, and may load the price icon that the next line
  // sizes, so the order of these calls matters. The record passed in must not be null.
  isUnlock();
  if (moneyIcon && moneyIcon->sprite()) moneyIcon->SetNativeSize();
  initSelectImg();
}

void MakeUpItem::isUnlock() {
  // Face shapes and eye shapes share one table record; type 1 is a face, anything else counts as
  // an eye shape.
  itemType = _faceVo->type == 1 ? ItemType::FACE : ItemType::EYE;
  if (IsOwned(itemType, _faceVo->id, _faceVo->unlock)) {
    DressingUi::SetActive(unlockItem, false);
  } else {
    ShowPrice(_faceVo->priceType, _faceVo->priceNum);
  }
}

void MakeUpItem::ShowPrice(int priceType, int priceNum) {
  DressingUi::SetActive(unlockItem, true);
  // Every price type other than diamonds is drawn as a video price.
  const bool diamonds = priceType == kDiamonds;
  if (moneyIcon) {
    const char* path = diamonds ? "Texture/MakeUpUI/zuanshi" : "Texture/MakeUpUI/shipin";
    auto s = bw::Sprites::Load(path);
    moneyIcon->SetSprite(s);
    if (!s) moneyIcon->SetMissingSprite(diamonds ? "zuanshi" : "shipin");
  }
  // A price of 30 diamonds reads "30"; a price of one video reads "0/1".
  if (unlockText) unlockText->SetText(diamonds ? std::to_string(priceNum) : "0/" + std::to_string(priceNum));
}

void MakeUpItem::initSelectImg() {
  if (itemType == ItemType::FACE) {
    ShowSelect(_faceVo->id == PlayerDataUtil::UserFaceID());
  } else {
    const bool chosen = _faceVo->id == PlayerDataUtil::UserEyeID();
    ShowSelect(chosen);
    // Filling the cell of the chosen eye shape also announces it. The body is a bare pointer to
    // the record, which this cell's shared pointer keeps alive.
    if (chosen) MessageCenter::Instance().SendMessage(MessageName::SELECT_EYE, _faceVo.get());
  }
}

void MakeUpItem::initEyes(const std::shared_ptr<eyeVo>& vo) {
  FindChildren();
  _eyeVo = vo;
  itemType = ItemType::EYECOLOR;
  DressingUi::SetIcon(icon, DressingUi::kMakeUpAtlas, vo->iconRes, true);
  if (IsOwned(itemType, vo->id, vo->unlock)) {
    DressingUi::SetActive(unlockItem, false);
  } else {
    ShowPrice(vo->priceType, vo->priceNum);
    if (moneyIcon && moneyIcon->sprite()) moneyIcon->SetNativeSize();
  }
  ShowSelect(vo->id == PlayerDataUtil::UserEyesColorID());
}

void MakeUpItem::ShowSelect(bool on) { DressingUi::SetActive(selectImage, on); }

// Choosing --------------------------------------------------------------------------

void MakeUpItem::itemClick() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
  if (!_faceVo && !_eyeVo) return;  // a colour the eye table lacks
  const int id = Id();
  if (IsOwned(itemType, id, Unlocked())) {
    updateSelet(itemType, id);
    // An eye shape goes through UnlockEye because it may bring a colour along; itemType EYE is set
    // only by initFace, so _faceVo is present here.
    if (itemType == ItemType::EYE) {
      UnlockEye(*_faceVo);
    } else {
      SendEquip(ItemTypeName(itemType), id);
    }
    return;
  }
  // Not owned from here on. A price type that is neither video nor diamonds gets no answer beyond
  // the click sound.
  if (PriceType() == kVideo) {
    AskVideo();
  } else if (PriceType() == kDiamonds) {
    // The balance is checked before asking, and again by the spend itself in TipCallback.
    if (PlayerDataUtil::Diamont() >= PriceNum()) {
      AskDiamonds();
    } else {
      UIMgr::g_Ins().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
    }
  }
}

void MakeUpItem::updateSelet(ItemType type, int id) {
  MakeUpSelectBody body;
  body.id = id;
  body.type = type;
  // Goes out before the choice is stored below, so a listener should take the new id from the body
  // and not from the player data.
  MessageCenter::Instance().SendMessage(MessageName::MAKEUP_SELECT, body);
  switch (type) {
    case ItemType::FACE:
      PlayerDataUtil::UserFaceID(id);
      break;
    case ItemType::EYE:
      PlayerDataUtil::UserEyeID(id);
      if (const auto& rookie = DressingHooks::Current().rookieTask) rookie(kRookieMakeupEye, 0);
      break;
    case ItemType::EYECOLOR:
      PlayerDataUtil::UserEyesColorID(id);
      break;
    default:
      break;
  }
}

void MakeUpItem::UnlockEye(const faceVo& vo) {
  // The shape itself goes on (its slots), then its first free colour; with
  // no free colour the colour worn stays.
  SendEquip(ItemTypeName(ItemType::EYE), vo.id);
  bool ok = true;
  for (int colour : Utils::StringToIntArray(vo.eyeColorId, &ok)) {
    auto eye = JsonDic::dicEyes.Get(colour);
    // Only colours free in the table qualify, even if a priced one was bought. With colours 3
    // (priced) and 5 (free), 5 is worn and stored.
    if (!eye || eye->unlock != 1) continue;
    SendEquip(ItemTypeName(ItemType::EYECOLOR), colour);
    updateSelet(ItemType::EYECOLOR, colour);
    return;
  }
}

void MakeUpItem::Unlock(const std::string& type, int id) {
  // Ownership is recorded only when it is not there yet, so a repeated unlock does not record it
  // twice.
  if (!PlayerDataUtil::GetMakeUp(type + std::to_string(id))) PlayerDataUtil::UnlockMakeUp(type, id);
  // Faces and eye colours are simply worn; an eye shape takes the same path as a tap on an owned
  // one.
  if (type != ItemTypeName(ItemType::EYE)) {
    SendEquip(type, id);
  } else if (_faceVo) {
    UnlockEye(*_faceVo);
  }
}

// Paying ------------------------------------------------------------------------------

void MakeUpItem::AskDiamonds() {
  std::string text = "是否花费" + std::to_string(PriceNum()) + "钻石解锁" + Name();
  if (itemType != ItemType::FACE) text += "？";
  UIMgr::g_Ins().ShowAlert("AlertYesOrNo", text, AlertCallBack(this, &MakeUpItem::TipCallback));
}

void MakeUpItem::AskVideo() {
  UIMgr::g_Ins().ShowAlert("AlertYesOrNo", "是否看视频解锁" + Name() + "？", AlertCallBack(this, &MakeUpItem::ADTipCallback));
}

void MakeUpItem::TipCallback(const std::optional<std::string>& result) {
  // Only the answer "1" goes on; a missing result or any other answer leaves the item locked and
  // unpaid.
  if (!result || *result != "1") return;
  const int price = PriceNum();
  // Read before the spend, because the tracking event below reports the balance on both sides of
  // it.
  const int before = PlayerDataUtil::Diamont();
  // A refused spend (the balance fell since the question) unlocks nothing.
  if (!PlayerDataUtil::UpdateDiamont(price, false)) {
    UIMgr::g_Ins().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
    return;
  }
  // Runs only after the spend went through, so nothing is unlocked without payment.
  GrantUnlock();
  const char* reason = itemType == ItemType::FACE ? "解锁脸" : itemType == ItemType::EYE ? "解锁眼型" : "解锁解锁瞳色";
  TAMgr::Instance().Track("gem_consume", {{"gem_consume_amount", int64_t{price}},
                                          {"gem_change_before", int64_t{before}},
                                          {"gem_change_after", int64_t{PlayerDataUtil::Diamont()}},
                                          {"reason", std::string(reason)}});
  if (itemType == ItemType::FACE) TAMgr::Instance().Track("makeup_face", {{"unlock_face", int64_t{1}}});
  if (itemType == ItemType::EYECOLOR) TAMgr::Instance().Track("makeup_eyecolor", {{"unlock_eyeco", int64_t{1}}});
}

void MakeUpItem::ADTipCallback(const std::optional<std::string>& result) {
  if (!result || *result != "1") return;
  // Nothing is unlocked here. That waits for the VIDEO_OVER_UNPDATE message, which videoCallBack
  // matches by this key and index.
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeyOf(itemType), VIDEO_TYPE::ONCE, AdIndexOf(itemType, Id()));
}

void MakeUpItem::videoCallBack(const Message& message) {
  const auto* body = message.BodyAs<VideoRewardBody>();
  if (!body || (!_faceVo && !_eyeVo)) return;
  // Each cell listens to the same message, so both the kind's key and the item's index have to
  // match before this one unlocks.
  if (body->key != AdKeyOf(itemType) || body->Index != AdIndexOf(itemType, Id())) return;
  GrantUnlock();
}

void MakeUpItem::GrantUnlock() {
  DressingUi::SetActive(unlockItem, false);
  const int id = Id();
  // Records ownership and puts the item on. For an eye shape this may already store a free colour;
  // updateSelet then stores the shape itself.
  Unlock(ItemTypeName(itemType), id);
  updateSelet(itemType, id);
  PlayerDataUtil::UpdateUserAchievement("15", 0);
}
