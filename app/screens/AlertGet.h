#pragma once
// The reward pop-up: lists what the player has just received, one cell per
// entry of its reward string ("reward_coin+50,reward_gem+5", ...). It only
// shows; the caller has granted the rewards already.
#include <memory>
#include <string>
#include <vector>

#include "app/ui/BaseAlert.h"

namespace bw {
class UiTemplate;
}

class AlertGet : public Kesto::UI::BaseAlert {
 public:
  // One cell to show, as read from a reward entry.
  struct Cell {
    bool seedCell = false;    // the cell with the overlay image "icon/seed"
    std::string atlas;        // of "icon"
    std::string sprite;
    bool nativeSize = false;  // "icon" takes the sprite's own size
    std::string seedAtlas;    // of "icon/seed"; empty hides it
    std::string seedSprite;
    bool showNum = true;
    std::string num;
    bool operator==(const Cell&) const = default;
  };
  // The cells of a reward string, in order; entries of other keys give none.
  static std::vector<Cell> ParseRewards(const std::string& rewards);

  bw::GameObject* Content = nullptr;
  std::shared_ptr<const bw::UiTemplate> iconPrefab;
  std::shared_ptr<const bw::UiTemplate> iconSeedPrefab;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;

 private:
  void AddCell(const Cell& cell);
};
