#pragma once
// The main scene's wardrobe list: dresses the home character (SpineChage)
// and the saved look; each put-on counts the daily task of changing
// clothes.
#include "dressing/EquipListBase.h"

class EquipScript : public EquipListBase {};
