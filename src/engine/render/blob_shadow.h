#pragma once
// A soft dark ellipse on the ground under its object, the picture book's stand-in for a shadow. The ground is
// the level plane at world height `groundHeight`; the blob follows the object across it, turning with it about
// the vertical, and grows fainter as the object rises above it (a jump), gone at `fadeHeight`. Drawn after
// opaque meshes, before transparent ones, by every camera that sees the object's layer.

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class BlobShadow : public Component {
 public:
  static void Describe(TypeBuilder<BlobShadow>& type);

  Vector2 size{1, 1};  ///< across (x) and along (z) the object, in metres, scaled with the object
  float opacity = 0.35f;
  float groundHeight = 0;  ///< world y of the ground
  float fadeHeight = 2;    ///< metres above the ground at which it has faded away

  /// Where the blob lies: a unit quad's transform into the world; `alpha` receives its opacity now.
  glm::mat4 GroundPose(float& alpha) const;

 protected:
  /// Prepares the draw of its blob.
  void OnBuiltAhead() override;
};

}  // namespace engine
