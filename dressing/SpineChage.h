#pragma once
// The home character's dresser: the saved worn look, the four part rules,
// outfit resets and the gesture animations. Its rig is a PlayerScript.
#include "dressing/CharacterDresser.h"

class SpineChage : public CharacterDresser {};
