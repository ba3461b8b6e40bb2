#pragma once
// What one kind of finder looks for: the layers of its colliders and the stretch of the camera ray it casts.

#include <cstdint>

#include "engine/content/asset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class FinderConfig : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<FinderConfig>& type);

  std::uint32_t CollectiblesLayer() const { return layer; }
  float MinDistance() const { return minDistance; }
  float MaxDistance() const { return maxDistance; }

  std::uint32_t layer = 0;  ///< layer mask: bit n for layer n
  float minDistance = 0;    ///< where the ray starts ahead of the camera, in the camera's local units
  float maxDistance = 0;    ///< the ray's length, in world metres
};

}  // namespace nelva
