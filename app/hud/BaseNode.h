#pragma once
// A fold-out menu node that widens its container (which carries a
// horizontal layout group) to show its child nodes. Nodes adds the button.
#include "app/hud/FoldNode.h"
#include "engine/ui/LayoutGroup.h"

class BaseNode : public FoldNode<BaseNode, bw::HorizontalLayoutGroup, false> {};
