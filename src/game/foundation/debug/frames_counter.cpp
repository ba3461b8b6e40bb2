/*
 * Keeps a smoothed frame time and formats it, with the matching frame rate, as a label.
 */
#include "game/foundation/debug/frames_counter.h"

#include <cmath>
#include <cstdio>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {

void FramesCounter::Describe(engine::TypeBuilder<FramesCounter>& type) { type.Base<engine::Component>(); }

// Each frame closes a tenth of the gap: from 0, steady 0.02 s frames give 0.002, then 0.0038.
void FramesCounter::OnFrame() { deltaTime += (engine::Engine::Current().time.unscaledDeltaTime - deltaTime) * 0.1f; }

std::string FramesCounter::LabelText() const {
  char text[64];
  const double fps = 1.0 / static_cast<double>(deltaTime);
  // Before the first frame `deltaTime` is 0 and the division gives infinity, which takes the other
  // branch.
  if (std::isfinite(fps)) {
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0, fps);
  } else {
    std::snprintf(text, sizeof text, "%.1f ms (\u221e fps)", deltaTime * 1000.0);
  }
  return text;
}

}  // namespace nelva
