#pragma once
// The harvest's way into the summon result screens of the wardrobe: opens
// "AlertCallDressView" (a summon that gave something) or
// "AlertGetEquipLossView" (a coin summon that failed) by name and hands it
// the plot. Either screen consumes the flower ("ResetFlower") and rolls the
// pot's material drops.
#include "dressing/SummonPlot.h"

namespace SummonResults {

void OpenCallDress(const SummonPlot& plot, bool bl);
void OpenLoss(const SummonPlot& plot);

}  // namespace SummonResults
