#pragma once
// The objects and fields that one animator's clips write, found once when the animator starts (finding them at
// every frame would cost a path walk and a type search per curve). Owned by its animator. Targets are held by
// id: one destroyed later is skipped. A curve whose object or component is missing is logged once, when binding,
// and then never written.

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace engine {

class AnimatorController;
class SceneObject;

class AnimationBindings {
 public:
  /// Finds the targets of every curve of every state's clip, relative to `root`; `who` names the animator in logs.
  void Bind(const SceneObject& root, const AnimatorController& controller, const std::string& who);
  void Clear();

  /// The binding that curve `curve` of a state's clip writes, or -1 when it found nothing.
  int Of(int layer, int state, std::size_t curve) const;
  std::size_t Count() const { return targets_.size(); }

  /// The value now held by the target (what a cross-fade starts from); 0 when the target is gone.
  float Read(int binding) const;
  void Write(int binding, float value);
  /// Writes the rotations whose Euler angles `Write` changed.
  void Flush();

 private:
  struct Target {
    ObjectId object;  ///< the scene object, or the component that has the field
    CurveTarget target = CurveTarget::Field;
    CurveValue value = CurveValue::Float;
    const FieldInfo* info = nullptr;
    int element = 0;
    int rotation = -1;  ///< into rotations_
  };
  /// A rotation is animated through Euler angles kept here, since reading them back from the quaternion after each
  /// element could give an equivalent but different triple; or through the elements of a quaternion, kept here
  /// until all are written and it can be normalised.
  struct Rotation {
    ObjectId object;
    Vector3 euler{0};
    Quaternion orientation{1, 0, 0, 0};
    bool changed = false;
    bool byOrientation = false;  ///< the last write was to the quaternion
  };

  std::vector<Target> targets_;
  std::vector<Rotation> rotations_;
  std::vector<std::vector<std::vector<int>>> curves_;  ///< [layer][state][curve] -> target
};

}  // namespace engine
