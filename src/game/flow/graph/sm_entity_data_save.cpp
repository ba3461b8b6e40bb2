/*
 * Registers the graph state and picks the current node: the stored one or, while that is null, the
 * graph's start node, looked up again on each call.
 */
#include "game/flow/graph/sm_entity_data_save.h"

#include "engine/content/describe.h"

namespace nelva {

void SMEntityDataSave::Describe(engine::TypeBuilder<SMEntityDataSave>& type) {
  type.Base<GenericDataSave>()
      .Field("_actionGraph", &SMEntityDataSave::_actionGraph)
      .Field("_currentNode", &SMEntityDataSave::_currentNode)
      .Field("_nodeInitTime", &SMEntityDataSave::_nodeInitTime);
}

engine::Ref<SMNodeBase> SMEntityDataSave::currentNode() const {
  if (!_currentNode && _actionGraph) return _actionGraph->StartNode().As<SMNodeBase>();
  return _currentNode;
}

}  // namespace nelva
