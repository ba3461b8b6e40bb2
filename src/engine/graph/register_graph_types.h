#pragma once
// Makes the node-graph layer's types known to content.

namespace engine {

void RegisterGraphTypes();

}  // namespace engine
