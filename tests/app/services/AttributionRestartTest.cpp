// A once-only attribution event is not sent again after the game restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "app/services/AdFunction.h"
#include "app/services/SDKMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"

namespace {

namespace fs = std::filesystem;

// One run of the game in `dir`: start, watch one video at `price`, quit.
void PlayOnce(const fs::path& dir, int level, double price) {
  // Clears what an earlier run left in the singletons of this process. The data directory is then
  // the only memory the runs share, as with a real restart.
  bw::Resets::ResetAll();
  bw::Paths::SetDataDir(dir.string());
  {
    bw::World world(std::make_unique<bw::FakeClock>());
    InstallGame();
    world.CreateObject("GameEnter")->AddComponent<GameEnter>();
    bw::LocalAdService* ads = bw::Services::LocalAds();
    ads->SetPresenter({});
    ads->SetPrice(price);
    // The level must be in place before the reward is applied in the frame below, because the
    // events depend on level and price.
    PlayerDataUtil::Level()->level = level;
    AdFunction::Instance()->loadVideo();
    SDKMgr::Ins()->ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
    ads->WaitIdle();
    world.Frame();
  }
  // Runs after the closing brace has destroyed the world, so no game object is alive when the
  // singletons are reset.
  bw::Resets::ResetAll();
}

// Each matching line adds 1, and a missing file gives 0. The quotes in the pattern keep "event_5"
// from matching a longer name.
int Sent(const fs::path& dir, const std::string& event) {
  std::ifstream in(dir / "attribution.jsonl");
  int n = 0;
  for (std::string l; std::getline(in, l);) n += l.find("\"event\":\"" + event + "\"") != std::string::npos;
  return n;
}

TEST(AttributionRestart, AnEventSentOnceIsNotSentAgainAfterARestart) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("bloomwear-restart-" + std::to_string(rd()));
  fs::create_directories(dir);
  PlayOnce(dir, 3, 100);
  EXPECT_EQ(Sent(dir, "event_5"), 1);
  PlayOnce(dir, 3, 150);
  EXPECT_EQ(Sent(dir, "event_5"), 1);
  PlayOnce(dir, 3, 250);  // event_6 is new, event_5 still not again
  EXPECT_EQ(Sent(dir, "event_5"), 1);
  EXPECT_EQ(Sent(dir, "event_6"), 1);
  // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
