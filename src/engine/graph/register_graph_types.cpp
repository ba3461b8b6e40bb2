/*
 * Ties the graph asset class to its content name, `Engine.Graph.NodeGraph`.
 */
#include "engine/graph/register_graph_types.h"

#include "engine/content/describe.h"
#include "engine/graph/node_graph.h"

namespace engine {

void RegisterGraphTypes() { Register<NodeGraph>("Engine.Graph.NodeGraph"); }

}  // namespace engine
