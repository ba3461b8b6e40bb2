/*
 * Registers a font's three authored fields on top of those from Asset.
 */
#include "engine/ui/font.h"

#include "engine/content/describe.h"

namespace engine {

void Font::Describe(TypeBuilder<Font>& type) {
  type.Base<Asset>().Field("family", &Font::family).Field("weight", &Font::weight).Field("italic", &Font::italic);
}

}  // namespace engine
