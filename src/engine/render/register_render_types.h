#pragma once
// Makes the drawing layer's assets and components known to content. Call once, before the engine starts.

namespace engine {

void RegisterRenderTypes();

}  // namespace engine
