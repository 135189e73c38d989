#pragma once
// A fold-out menu node that heightens its container (which carries a
// vertical layout group) to show its child nodes. NodesVertical adds the
// button. Its family keeps its own open node, apart from BaseNode's.
#include "app/hud/FoldNode.h"
#include "engine/ui/LayoutGroup.h"

class BaseNodeVertical : public FoldNode<BaseNodeVertical, bw::VerticalLayoutGroup, true> {};
