/*
 * Registers the graph type on its node-graph base, with no further fields.
 */
#include "game/flow/graph/sm_graph.h"

#include "engine/content/describe.h"

namespace nelva {

void SMGraph::Describe(engine::TypeBuilder<SMGraph>& type) { type.Base<engine::NodeGraph>(); }

}  // namespace nelva
