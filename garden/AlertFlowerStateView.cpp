/*
 * Shows a locked plot's video progress and unlocks the plot when enough videos have been counted.
 * The button only asks for an advert; the finished video comes back as a message, and the stored
 * counter is then read again. Display and unlocking share one routine, so a counter that is
 * already full unlocks the plot as soon as the pop-up is filled. The plot id kept in _fs ties
 * button, message and counter together and must be set before any of them is used.
 */
#include "garden/AlertFlowerStateView.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/AdKeys.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/LandVo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using ScreenParts::Child;

std::string AlertFlowerStateView::UnlockKey(const std::string& plotId) {
  return std::string(AdKeysName(AdKeys::FLOWERPOT)) + "_" + plotId;
}

void AlertFlowerStateView::WindowStart() {
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertFlowerStateView::OnVideoOver});
  listening_ = true;
  bw::GameObject* ui = gameObject();
  unlockTxt = Child<bw::Text>(ui, "Bg/unlockTxt");
  flowerPotIcon = Child<bw::Image>(ui, "Bg/flowerPotIcon");
  videoNumTxt = Child<bw::Text>(ui, "Bg/lockBtn/videoNumTxt");
  ScreenParts::Wire(ui->Find("Bg/lockBtn"), this, &AlertFlowerStateView::LockClick);
  // Opened by name with the plot id as its parameter, it fills itself.
  if (!m_Par.empty()) initPlot(m_Par);
}

void AlertFlowerStateView::initPlot(const std::string& plotId) {
  _fs = plotId;
  auto land = Utils::LandData(plotId);
  // A plot without a land record shows level 0.
  if (unlockTxt) unlockTxt->SetText("需要岛屿等级LV." + std::to_string(land ? land->unlockLevel : 0));
  // The template's own pot stays when the garden's atlas has no such icon.
  if (auto icon = Utils::LoadAtlasSprite("Texture/PlantSceneUI/PlantSceneUI", "flowerpotIcon"); icon && flowerPotIcon) {
    flowerPotIcon->SetSprite(std::move(icon));
    // Called after the sprite is set, because the native size comes from the sprite.
    flowerPotIcon->SetNativeSize();
  }
  ShowCount();
}

// Reads the stored counter again on each call and keeps no count of its own. With 9 videos it
// shows 9/10 and returns; with 10 it shows 10/10 and goes on to unlock.
void AlertFlowerStateView::ShowCount() {
  const std::string key = UnlockKey(_fs);
  auto counts = PlayerDataUtil::VideoCount();
  const int* found = counts ? counts->Find(key) : nullptr;
  const int n = found ? *found : 0;
  if (videoNumTxt) videoNumTxt->SetText(std::to_string(n) + "/" + std::to_string(kVideos));
  if (n < kVideos) return;
  auto opened = PlayerDataUtil::FlowerState();
  // Has to be read before AddFlowerState stores the key, otherwise a first unlocking could no
  // longer be told from a repeated one.
  const bool first = !opened || !opened->Find(key);
  PlayerDataUtil::AddFlowerState(key, _fs);
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
  // Sent after the unlock entry is stored, so a listener that looks it up finds the plot open.
  MessageCenter::Instance().SendMessage(MessageName::UP_LEVEL);
  // A plot opened before (the pop-up shown again) counts no second time.
  if (first) PlayerDataUtil::UpdateUserAchievement("2", 0);
}

void AlertFlowerStateView::LockClick() {
  PlayClickEffect();
  // The plot id travels with the request so that OnVideoOver can compare it with the body's Index.
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::FLOWERPOT, VIDEO_TYPE::ONCE, _fs);
}

void AlertFlowerStateView::OnVideoOver(const Message& m) {
  const auto* body = m.BodyAs<VideoRewardBody>();
  // The message is shared by all rewarded videos, so both the advert key and the plot must match.
  // An empty _fs is refused because it would equal an empty Index.
  if (!body || body->key != AdKeys::FLOWERPOT || body->Index != _fs || _fs.empty()) return;
  ShowCount();
}

void AlertFlowerStateView::OnDestroy() {
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertFlowerStateView::OnVideoOver});
  BaseAlert::OnDestroy();
}
