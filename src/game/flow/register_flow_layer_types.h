#pragma once
// Makes the flow engine's types known to content: variables, state-machine graphs, timelines and the tutorial
// core, with the engine's graph and timeline layers beneath them.

namespace nelva {

void RegisterFlowLayerTypes();

}  // namespace nelva
