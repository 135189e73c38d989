#pragma once
// A vertical fold-out node with its own button.
#include "app/hud/BaseNodeVertical.h"
#include "app/hud/FoldButtonNode.h"

class NodesVertical : public FoldButtonNode<BaseNodeVertical> {};
