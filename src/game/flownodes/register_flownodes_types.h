#pragma once

namespace nelva {

/// The graph conditions and settings.
void RegisterFlowNodesTypes();

}  // namespace nelva
