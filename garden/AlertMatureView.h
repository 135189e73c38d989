#pragma once
// The harvest pop-up of a mature flower: a summon paid with coins (which
// can fail; the failure charges nothing), with diamonds (which always
// succeeds), or, for a rank-5 flower, with coins and no roll. Every summon
// that goes ahead hands the plot to the summon result screens, which
// consume the flower.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/BaseAlert.h"
#include "dressing/SummonPlot.h"
#include "garden/PlotAlert.h"

class SeedVo;
namespace bw {
class Image;
class Text;
}  // namespace bw

class AlertMatureView : public Kesto::UI::BaseAlert, public PlotAlert {
 public:
  static constexpr const char* kName = "AlertMatureView";

  SummonPlot data;  // the plot being harvested
  std::shared_ptr<SeedVo> sdVo;

  bw::Text* titleTxt = nullptr;
  bw::Text* type_txt = nullptr;
  bw::Text* des_txt = nullptr;
  bw::Text* sp_txt_0 = nullptr;  // coin price
  bw::Text* sp_txt_1 = nullptr;  // diamond price
  bw::Text* sp_txt_2 = nullptr;  // coin price of a rank-5 flower
  bw::Text* rateText = nullptr;
  bw::Image* iconImg = nullptr;
  bw::GameObject* dicBtn = nullptr;
  bw::GameObject* coinsBg = nullptr;
  bw::GameObject* dicBg = nullptr;
  bw::GameObject* coinsBg1 = nullptr;

  void WindowStart() override;
  // Fills the pop-up for that plot (the plot opens it, then hands itself).
  void init(FlowerScript* fs) override;
  void initPlot(const SummonPlot& plot);

  void CoinsBtn();
  void CoinsBtn1();
  void DicBtn();
  // The answer to "金币不足,前往商店？": "1" opens the currency shop.
  static void diaCallback(const std::optional<std::string>& answer);
  // The diamond summon button, where the tutorial's hand points.
  bw::GameObject* GetBtn() const { return dicBtn; }

  // The close control works only past the tutorial's first summon.
  void ClickCloseBtn(bw::PointerEventData* data) override;

  // The coin summon's roll (0 to 100) succeeds at or below the rate.
  static bool CoinSummonSucceeds(int roll, int coinRate) { return roll <= coinRate; }
  // "可召唤：" and what a summon of that seed can give.
  static std::string CanSummonText(const SeedVo& seed);

 private:
  void Close();
  void AskForCoins();
};
