#pragma once
// A garden pop-up about one plot (the plot detail, the harvest pop-up):
// opened by name, then handed the plot.
class FlowerScript;

class PlotAlert {
 public:
  virtual ~PlotAlert() = default;
  virtual void init(FlowerScript* fs) = 0;
};
