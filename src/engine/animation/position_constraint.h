#pragma once
// Holds its object at the weighted middle of its sources' positions plus an offset, applied at step 4 of every
// frame, after the animators, so that a marker stays on what it marks however that moves. Sources whose object is
// gone are skipped; with none left, or the constraint inactive, the object stays where it is.

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;
template <class T>
class TypeBuilder;

struct ConstraintSource {
  static void Describe(TypeBuilder<ConstraintSource>& type);

  Ref<SceneObject> sourceTransform;
  float weight = 1;
};

class PositionConstraint : public Component {
 public:
  static void Describe(TypeBuilder<PositionConstraint>& type);

  /// Adds a source and returns its index.
  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);
  int sourceCount() const { return static_cast<int>(sources.size()); }
  /// Moves the object now, as the frame's update would.
  void Apply();

  bool constraintActive = true;
  float weight = 1;  ///< 0 leaves the object where it is, 1 puts it on the sources
  Vector3 translationOffset{0};
  std::vector<ConstraintSource> sources;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
