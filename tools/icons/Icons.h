#pragma once
// The icon drawings by picture name, each on a 160 x 160 canvas; false for
// a name that has no drawing.
#include <string>
#include <vector>

#include "tools/character/Paint.h"

namespace icons {

// An item of the item table (its `res`).
bool DrawItem(paint::Canvas& c, const std::string& res);
// A feature of the unlock table (its `picRes`): the menu features and the
// flower pots that open.
bool DrawFeature(paint::Canvas& c, const std::string& picRes);
// The seed packet of a rank (1 C .. 6 L) in the colours of that rank's
// flowers, with a clear window where the flower's own icon goes.
void DrawPacket(paint::Canvas& c, int rank, const std::vector<std::string>& flowers);
// A building material (its picture name, "material_<n>").
bool DrawMaterial(paint::Canvas& c, const std::string& name);
// A furniture piece, by the piece's name in the furniture table.
bool DrawFurniture(paint::Canvas& c, const std::string& name);
// A seed's own icon: its flower in bloom; false for an unknown flower.
bool DrawSeed(paint::Canvas& c, const std::string& flower);

}  // namespace icons
