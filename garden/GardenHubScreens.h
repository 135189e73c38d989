#pragma once
// Registers the garden hub's own screens and components (the scenery and
// its lights, the plot detail, the sand of time, the little fairy) with
// the template loader; RegisterGardenScreens calls it.
void RegisterGardenHubScreens();
