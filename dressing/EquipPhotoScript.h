#pragma once
// The photo studio's wardrobe list: as the main scene's, on the studio's
// character (SpinePhotoChage).
#include "dressing/EquipListBase.h"

class EquipPhotoScript : public EquipListBase {};
