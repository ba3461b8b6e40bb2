#pragma once
// The graph state that a graph player drives, which is also the entity's variable store: the graph, the node
// that is current, and the game time at which it became current.

#include "engine/core/ref.h"
#include "game/flow/variables/i_data_save.h"

namespace nelva {

class SMGraph;
class SMNodeBase;

class ISMPlayer : public virtual IDataSave {
 public:
  virtual engine::Ref<SMGraph> actionGraph() const = 0;
  virtual void actionGraph(engine::Ref<SMGraph> graph) = 0;
  virtual engine::Ref<SMNodeBase> currentNode() const = 0;
  virtual void currentNode(engine::Ref<SMNodeBase> node) = 0;
  virtual float nodeInitTime() const = 0;
  virtual void nodeInitTime(float time) = 0;
};

}  // namespace nelva
