/*
 * Enabling a constraint puts it in one list held in the engine's state, and a single callback,
 * added by the first one enabled, walks that list and calls Apply on each. Disabling takes it out
 * again. Apply reads positions as they are at that moment, so a constraint that follows another
 * constrained object sees its new position only if that one was enabled earlier.
 */
#include "engine/animation/position_constraint.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// The enabled constraints of the running engine, updated together at step 4.
struct EnabledConstraints {
  bool registered = false;
  std::vector<Ref<PositionConstraint>> list;
};

}  // namespace

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type) {
  type.Field("sourceTransform", &ConstraintSource::sourceTransform).Field("weight", &ConstraintSource::weight);
}

void PositionConstraint::Describe(TypeBuilder<PositionConstraint>& type) {
  type.Base<Component>()
      .Field("constraintActive", &PositionConstraint::constraintActive)
      .Field("weight", &PositionConstraint::weight)
      .Field("translationOffset", &PositionConstraint::translationOffset)
      .Field("sources", &PositionConstraint::sources);
}

int PositionConstraint::AddSource(const ConstraintSource& source) {
  sources.push_back(source);
  return sourceCount() - 1;
}

void PositionConstraint::RemoveSource(int index) {
  if (index < 0 || index >= sourceCount())
    throw std::out_of_range("PositionConstraint.RemoveSource: no source " + std::to_string(index));
  sources.erase(sources.begin() + index);
}

void PositionConstraint::Apply() {
  if (!constraintActive) return;
  Vector3 sum{0};
  float total = 0;
  for (const ConstraintSource& source : sources) {
    const SceneObject* object = source.sourceTransform.Get();
    // Leaving out weights of 0 and below keeps the total above 0 whenever a source counted, so the
    // division below is never by zero.
    if (!object || source.weight <= 0) continue;
    sum += object->Position() * source.weight;
    total += source.weight;
  }
  if (total <= 0) return;
  // Sources at x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 = 7.5; the offset is added
  // after the division, so the weights do not scale it.
  const Vector3 target = sum / total + translationOffset;
  // The blend starts from the object's present position: at weight 0.5 and target 8, an object at
  // 0 goes to 4, and on the next call, if nothing else moved it, to 6.
  Owner().SetPosition(maths::Lerp(Owner().Position(), target, weight));
}

void PositionConstraint::OnEnabled() {
  Engine& engine = Engine::Current();
  EnabledConstraints& constraints = engine.State<EnabledConstraints>();
  // The flag lives beside the list, so each engine gets one callback; a second would apply every
  // constraint twice a frame.
  if (!constraints.registered) {
    constraints.registered = true;
    engine.AddLateFrameWork([&constraints] {
      // By index: applying moves objects and never enables or disables a constraint.
      for (std::size_t i = 0; i < constraints.list.size(); ++i) {
        if (PositionConstraint* live = constraints.list[i].Get()) live->Apply();
      }
    });
  }
  constraints.list.emplace_back(this);
}

void PositionConstraint::OnDisabled() {
  if (!Engine::Running()) return;
  // Entries whose constraint is gone are swept out in the same pass.
  std::erase_if(Engine::Current().State<EnabledConstraints>().list,
                [this](const Ref<PositionConstraint>& ref) { return ref.Get() == this || !ref; });
}

}  // namespace engine
