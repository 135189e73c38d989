#pragma once
// A locked plot opened by rewarded videos: the island level it opens at on
// its own, and how many of its ten videos were watched. The tenth opens it
// (its unlock key "FLOWERPOT_<plot id>" stored) and sends "UpLevel".
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

class AlertFlowerStateView : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertFlowerStateView";
  static constexpr int kVideos = 10;

  bw::Text* unlockTxt = nullptr;
  bw::Image* flowerPotIcon = nullptr;
  bw::Text* videoNumTxt = nullptr;
  std::string _fs;  // the plot's id (its land record's id)

  // "FLOWERPOT_" and the plot id: the key of its video counter and of its
  // unlock entry.
  static std::string UnlockKey(const std::string& plotId);

  // A plot id as the parameter fills the pop-up at once.
  void WindowStart() override;
  // Fills the pop-up for the plot with that id.
  void initPlot(const std::string& plotId);
  void LockClick();

 protected:
  void OnDestroy() override;

 private:
  void ShowCount();
  void OnVideoOver(const Message& m);
  bool listening_ = false;
};
