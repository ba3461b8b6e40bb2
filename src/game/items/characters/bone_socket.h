#pragma once
// Holds its object on a bone of a model that is built at run time under an ancestor, such as the body model of a
// character: the bone's node does not exist yet while the character's template is read, so a template names this
// object instead (an addon pivot's bone, say). When it wakes, or on its first frame if the model came later, it
// looks for the first node named `bone` below its parent, depth first, and moves itself there, at the bone's joint
// with the bone's axes. A bone that is still missing on the first frame is warned about once, and the object stays.
//
//   {"name": "Body", "components": [{"$type": "ModelInstance", "model": "Child"}],
//    "children": [{"name": "HandPivot", "components": [{"$type": "BoneSocket", "bone": "hand_r"}]}]}

#include <string>

#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace nelva {

class BoneSocket : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BoneSocket>& type);

  std::string bone;

 protected:
  void OnWake() override { Seat(false); }
  void OnFirstFrame() override { Seat(true); }

 private:
  /// Moves the object onto its bone when it is not there yet; `last`: warn when the bone cannot be found.
  void Seat(bool last);
};

}  // namespace nelva
