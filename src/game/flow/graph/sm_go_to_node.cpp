/*
 * Registers the target field and the ports of a node whose way on comes from `_node`.
 */
#include "game/flow/graph/sm_go_to_node.h"

#include "engine/content/describe.h"

namespace nelva {

void SMGoToNode::Describe(engine::TypeBuilder<SMGoToNode>& type) { type.Base<SMNodeBase>().Field("_node", &SMGoToNode::_node); }

void SMGoToNode::DeclarePorts() {
  AddOutput("nextNode");
  AddInput("enter");
}

}  // namespace nelva
