#pragma once
// A picture held in memory: width × height pixels of 8-bit RGBA, rows from the top. Created at run time (a photo
// taken by the game) or from content; owned by the engine like every asset. Nothing draws it yet.

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  /// Sets the size and fills every pixel with transparent black.
  void Resize(int newWidth, int newHeight);
  /// Whether `pixels` holds exactly width × height × 4 bytes.
  bool Valid() const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< R, G, B, A of each pixel, row by row
};

}  // namespace engine
