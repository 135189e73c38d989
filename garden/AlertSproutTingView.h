#pragma once
// The detail of a growing plot, opened by the plot itself (which hands
// itself over through init): the flower, its stage and its season, the
// coins of one period, and by the plot's stage either the water button,
// the collect button or the running period's countdown with its bar. The
// countdown can be shortened with the sand of time (the budget of
// SandOfTimeMgr; an empty budget offers a video refill) or skipped for
// diamonds, two for each started half minute left, at least two.
#include <optional>
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"
#include "engine/core/Object.h"
#include "garden/PlotAlert.h"

class FlowerScript;
namespace bw {
class Image;
class Slider;
class Text;
}  // namespace bw

class AlertSproutTingView : public Kesto::UI::BaseAlert, public PlotAlert {
 public:
  static constexpr const char* kName = "AlertSproutTingView";

  bw::Weak<FlowerScript> fs_Sp;
  std::string id;
  std::string seedId;
  float addTime = 0;    // seconds of the running period
  int updateTime = 0;   // seconds left as last shown
  float value = 0;      // the bar, 0 to 1

  bw::Text* title = nullptr;
  bw::Text* jdTxt1 = nullptr;
  bw::GameObject* jiantu = nullptr;
  bw::Text* jdTxt2 = nullptr;
  bw::Text* spTxt2 = nullptr;
  bw::Slider* slider = nullptr;
  bw::Image* scrollImg = nullptr;
  bw::GameObject* timeNode = nullptr;
  bw::GameObject* fairyText = nullptr;
  bw::GameObject* harvestNode = nullptr;
  bw::GameObject* wateringNode = nullptr;
  bw::Text* priceTxt = nullptr;
  bw::Text* timeTxt = nullptr;
  bw::Image* flowerIcon = nullptr;
  bw::GameObject* season_words_Node = nullptr;
  bw::GameObject* CoinsBtn = nullptr;
  bw::Image* keshu_img = nullptr;

  // The diamonds that skip s seconds: 2 x (s / 30), at least 2.
  static int getPriceNum(int seconds);

  void init(FlowerScript* fs) override;
  bw::GameObject* GetCoinsBtn() const { return CoinsBtn; }

  void wateringClick();
  void rewardClick();
  // The sand of time: spends what the budget covers of the time left.
  void videoClick();
  // The diamond skip.
  void PicerClick();

  void WindowStart() override;
  // The cross and the dim background close the detail only once the
  // tutorial has reached its step 1010.
  void ClickCloseBtn(bw::PointerEventData* data) override;

 protected:
  void OnDestroy() override;

 private:
  void FindParts();
  void TimerUpdate(const Message& m);
  void OnFlowerIconType(const Message& m);
  void OnSandOver(const Message& m);
  // The refill dialog's answer.
  void TimeCallback(const std::optional<std::string>& result);
  // Spends the budget on the time left: the whole period when it covers it,
  // else the period goes on with what it did not cover.
  void UpdateTIME();
  // The running period ends now.
  void skipTimer();
  // The collect button in place of the countdown.
  void ShowHarvest();
  void ShowBar();
  void ShowCountdown(int seconds);
  void Close();
  bool listening_ = false;
};
