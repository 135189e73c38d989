#pragma once
// A horizontal fold-out node with its own button (the HUD's button tray).
#include "app/hud/BaseNode.h"
#include "app/hud/FoldButtonNode.h"

class Nodes : public FoldButtonNode<BaseNode> {};
