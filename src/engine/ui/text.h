#pragma once
// A text element: the UTF-8 text a widget shows and the font it shows it in. Game code writes both; drawing
// reads them. The font may be null, and then the text is drawn in the platform's default face.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace engine {

class Text : public Component {
 public:
  static void Describe(TypeBuilder<Text>& type);

  std::string text;
  Ref<Font> font;
};

}  // namespace engine
