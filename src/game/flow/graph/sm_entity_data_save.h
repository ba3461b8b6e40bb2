#pragma once
// A graph player's entity data: the graph state it drives and the entity's private variable store. The current
// node is authored as "<graph>/<node>"; left out, the entity starts at the first node of `_actionGraph`. Both may
// be null until authored; a player cannot play without a current node.

#include "game/flow/graph/i_sm_player.h"
#include "game/flow/graph/sm_graph.h"
#include "game/flow/graph/sm_node_base.h"
#include "game/flow/variables/generic_data_save.h"

namespace nelva {

class SMEntityDataSave : public GenericDataSave, public ISMPlayer {
 public:
  static void Describe(engine::TypeBuilder<SMEntityDataSave>& type);

  engine::Ref<SMGraph> actionGraph() const override { return _actionGraph; }
  void actionGraph(engine::Ref<SMGraph> graph) override { _actionGraph = graph; }
  engine::Ref<SMNodeBase> currentNode() const override;
  void currentNode(engine::Ref<SMNodeBase> node) override { _currentNode = node; }
  float nodeInitTime() const override { return _nodeInitTime; }
  void nodeInitTime(float time) override { _nodeInitTime = time; }

  engine::Ref<SMGraph> _actionGraph;
  engine::Ref<SMNodeBase> _currentNode;
  float _nodeInitTime = 0;  ///< game time at which the current node became current
};

}  // namespace nelva
