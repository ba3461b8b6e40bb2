#include "engine/ui/text.h"

#include "engine/content/describe.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) { type.Base<Component>().Field("text", &Text::text).Field("font", &Text::font); }

}  // namespace engine
