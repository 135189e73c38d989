#pragma once
// The makeup editor's rig.
#include "dressing/CharacterRig.h"

class PlayerMakeUpScript : public CharacterRig {};
