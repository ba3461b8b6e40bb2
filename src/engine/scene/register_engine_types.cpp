#include "engine/scene/register_engine_types.h"

#include "engine/content/describe.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterEngineTypes() {
  Register<Text>("Engine.UI.Text");
  Register<Font>("Engine.UI.Font");
}

}  // namespace engine
