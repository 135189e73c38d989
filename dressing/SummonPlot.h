#pragma once
// The garden plot a summon result comes from, as the result screens keep
// it: the seed of its flower, the plot's id (the body of "ResetFlower") and
// its land key (the key of its flower pot). The garden fills it from its
// plot when it opens a result; the seed id stays valid after the plot was
// emptied, so a re-summon by video finds the flower again.
#include <string>

struct SummonPlot {
  std::string seedId;
  std::string id;
  std::string landKey;
};
