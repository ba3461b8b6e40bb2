#pragma once
// A state-machine graph: a node graph whose nodes are SMNodeBase nodes. Its first node is where a player
// starts unless its data names another.

#include "engine/graph/node_graph.h"

namespace nelva {

class SMGraph : public engine::NodeGraph {
 public:
  static void Describe(engine::TypeBuilder<SMGraph>& type);
};

}  // namespace nelva
