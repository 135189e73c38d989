#pragma once
// The relay on "PlantLayer": routes the garden's plot messages to the plot
// they name (by plot id), and resynchronises every plot when the game
// comes back from the background or the garden asks for it.
#include "app/core/Message.h"
#include "engine/core/GameObject.h"

class FlowerScript;

class PalyerLayerScript : public bw::Component {
 public:
  // The plot with that id among the first N children (N = land records).
  FlowerScript* Find(const std::string& plotId) const;

 protected:
  // Listens while enabled: a garden window hidden under a full-screen
  // window and shown again keeps relaying.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnResume(const Message& m);
  void OnOpenTimer(const Message& m);
  void OnSelectFlower(const Message& m);
  void OnGetRewardCoins(const Message& m);
  void OnFlowerWatering(const Message& m);
  void OnResetFlower(const Message& m);
  void ResyncAll();
  size_t PlotCount() const;
};
