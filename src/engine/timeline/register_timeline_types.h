#pragma once
// Makes the timeline layer's types known to content.

namespace engine {

void RegisterTimelineTypes();

}  // namespace engine
