#pragma once
// A node that always moves on to a fixed node, `_node` (a node of the same graph, named in content; may be null,
// and then the graph stays).

#include "game/flow/graph/sm_node_base.h"

namespace nelva {

class SMGoToNode : public SMNodeBase {
 public:
  static void Describe(engine::TypeBuilder<SMGoToNode>& type);

  void DeclarePorts() override;
  engine::Ref<SMNodeBase> GetNextNode(ISMPlayer&) override { return _node; }

  engine::Ref<SMNodeBase> _node;
};

}  // namespace nelva
