#pragma once
// A font as authored content names it: a family, a weight and a slant. It holds no glyphs; whoever draws text
// asks the platform's text library for the face. An asset, so it lives for the whole run.

#include <string>

#include "engine/content/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

class Font : public Asset {
 public:
  static void Describe(TypeBuilder<Font>& type);

  std::string family;  ///< as the text library knows it ("Comfortaa")
  int weight = 400;    ///< 100 (thin) to 900 (black); 400 is regular, 700 bold
  bool italic = false;
};

}  // namespace engine
