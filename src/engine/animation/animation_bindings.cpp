/*
 * Turns the curves of a controller's clips into numbered targets, then reads and writes those
 * targets by number without searching the scene again. `Bind` has to run first; `Of` then maps a
 * layer, state and curve to a number, which `Read` and `Write` take. Curves of different states
 * that drive the same value share one number, so their results can be mixed before a single write.
 * Rotations take a detour: `Write` changes only a cached copy, and the object itself turns when
 * `Flush` runs, so `Flush` has to follow the last write.
 */
#include "engine/animation/animation_bindings.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Looked up again at each use, so no pointer is kept that could dangle; null is taken to mean that
// the object is gone.
Object* Live(ObjectId id) { return ObjectTable::FindCurrent(id); }

}  // namespace

// The three lists stand or fall together: curves_ holds indices into targets_, which in turn holds
// indices into rotations_. Numbers obtained from `Of` before this call mean nothing afterwards.
void AnimationBindings::Clear() {
  targets_.clear();
  rotations_.clear();
  curves_.clear();
}

void AnimationBindings::Bind(const SceneObject& root, const AnimatorController& controller, const std::string& who) {
  Clear();
  std::vector<std::string> reported;
  curves_.resize(controller.layers.size());
  for (std::size_t l = 0; l < controller.layers.size(); ++l) {
    const AnimatorLayer& layer = controller.layers[l];
    curves_[l].resize(layer.states.size());
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      const AnimationClip* clip = layer.states[s].clip.Get();
      // A state without a clip keeps an empty list, for which `Of` answers -1 whatever the curve.
      if (!clip) continue;
      std::vector<int>& map = curves_[l][s];
      for (const ClipCurve& curve : clip->curves) {
        // Pushed before any check, so that each `continue` on a failure leaves -1 here and the
        // later curves keep the index they have in the clip.
        map.push_back(-1);
        SceneObject* object = curve.path.empty() ? const_cast<SceneObject*>(&root) : root.Find(curve.path);
        Object* holder = object;
        // Transform and active flag belong to the scene object itself; the other targets need a
        // component. The first one that is of the curve's type, or derives from it, wins: with two
        // of the same type on the object, the second is not animated.
        if (object && (curve.target == CurveTarget::Field || curve.target == CurveTarget::BlendShape)) {
          holder = nullptr;
          for (const Ref<Component>& component : object->Components()) {
            if (component && component->Type() && curve.type && component->Type()->IsA(*curve.type)) {
              holder = component.Get();
              break;
            }
          }
        }
        if (!holder) {
          const std::string what =
              "\"" + curve.path + "\"" + (curve.component.empty() ? "" : " " + curve.component) + "." + curve.field;
          // Compared over the whole controller: a target missing in several clips is logged for
          // the first of them only.
          if (std::find(reported.begin(), reported.end(), what) == reported.end()) {
            reported.push_back(what);
            Log::Error("{}: the clip {} animates {}, but {}", who, clip->Name(), what,
                       object ? "that object has no such component" : "there is no object at that path");
          }
          continue;
        }
        Target target{holder->Id(), curve.target, curve.value, curve.info, curve.element, -1, -1};
        if (curve.target == CurveTarget::BlendShape) {
          // Everything after the first dot is the shape's name: "a.b.c" gives "b.c". Without a
          // dot, npos + 1 wraps round to 0 and the whole field is the name.
          const std::string shape = curve.field.substr(curve.field.find('.') + 1);
          target.blendShape = static_cast<MeshRenderer*>(holder)->GetBlendShapeIndex(shape);
          if (target.blendShape < 0) {
            const std::string what = "\"" + curve.path + "\" " + curve.component + "." + curve.field;
            if (std::find(reported.begin(), reported.end(), what) == reported.end()) {
              reported.push_back(what);
              Log::Error("{}: the clip {} animates {}, but its mesh has no blend shape \"{}\"", who, clip->Name(), what, shape);
            }
            continue;
          }
        }
        // The element is part of the comparison: "color.r" and "color.g" are two targets, while
        // "color.r" in two states is one.
        auto same = std::find_if(targets_.begin(), targets_.end(), [&](const Target& other) {
          return other.object == target.object && other.target == target.target && other.info == target.info &&
                 other.element == target.element && other.blendShape == target.blendShape;
        });
        if (same != targets_.end()) {
          map.back() = static_cast<int>(same - targets_.begin());
          continue;
        }
        // Both ways of turning an object share one cache entry: "rotation.x", "rotation.y" and
        // "localRotation.x" on one object make three targets but one Rotation. It starts from the
        // object's present rotation, so elements that no curve writes keep their value.
        if (target.target == CurveTarget::Rotation || target.target == CurveTarget::Orientation) {
          auto rotation = std::find_if(rotations_.begin(), rotations_.end(),
                                       [&](const Rotation& other) { return other.object == target.object; });
          if (rotation == rotations_.end()) {
            rotations_.push_back({target.object, maths::EulerAngles(object->localRotation), object->localRotation, false, false});
            // push_back may have moved the list, so the iterator is taken afresh.
            rotation = rotations_.end() - 1;
          }
          target.rotation = static_cast<int>(rotation - rotations_.begin());
        }
        map.back() = static_cast<int>(targets_.size());
        targets_.push_back(target);
      }
    }
  }
}

int AnimationBindings::Of(int layer, int state, std::size_t curve) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= curves_.size()) return -1;
  const auto& states = curves_[layer];
  if (state < 0 || static_cast<std::size_t>(state) >= states.size() || curve >= states[state].size()) return -1;
  return states[state][curve];
}

float AnimationBindings::Read(int binding) const {
  // `at` throws std::out_of_range for a negative number, so a caller has to drop the -1 of `Of`
  // before coming here or to `Write`.
  const Target& target = targets_.at(binding);
  Object* object = Live(target.object);
  if (!object) return 0;
  switch (target.target) {
    case CurveTarget::Position: return static_cast<SceneObject*>(object)->localPosition[target.element];
    case CurveTarget::Scale: return static_cast<SceneObject*>(object)->localScale[target.element];
    // Rotations come from the cache, not from the object: writes not yet flushed are included, but
    // a rotation that other code set after `Bind` is not.
    case CurveTarget::Rotation: return rotations_[target.rotation].euler[target.element];
    case CurveTarget::Orientation: return rotations_[target.rotation].orientation[target.element];
    case CurveTarget::BlendShape: {
      // The mesh may have changed since binding: a shape it no longer has reads as 0 and is not written.
      auto* renderer = static_cast<MeshRenderer*>(object);
      return target.blendShape < renderer->BlendShapeCount() ? renderer->GetBlendShapeWeight(target.blendShape) : 0;
    }
    case CurveTarget::Active: return static_cast<SceneObject*>(object)->ActiveSelf() ? 1.0f : 0.0f;
    case CurveTarget::Field: break;
  }
  // Only component fields get here. A vector has the value kind Float, and the element steps
  // through its floats: "color.b" is the float at index 2; a plain float uses index 0.
  void* field = target.info->Of(object);
  switch (target.value) {
    case CurveValue::Float: return static_cast<float*>(field)[target.element];
    case CurveValue::Double: return static_cast<float>(*static_cast<double*>(field));
    case CurveValue::Int: return static_cast<float>(*static_cast<int*>(field));
    case CurveValue::Bool: return *static_cast<bool*>(field) ? 1.0f : 0.0f;
  }
  return 0;
}

void AnimationBindings::Write(int binding, float value) {
  const Target& target = targets_.at(binding);
  Object* object = Live(target.object);
  if (!object) return;
  // A bool or the active flag is true from one half up, so that a curve from 0 to 1 switches at its middle.
  const bool on = value >= 0.5f;
  switch (target.target) {
    case CurveTarget::Position: static_cast<SceneObject*>(object)->localPosition[target.element] = value; return;
    case CurveTarget::Scale: static_cast<SceneObject*>(object)->localScale[target.element] = value; return;
    case CurveTarget::Rotation: {
      Rotation& rotation = rotations_[target.rotation];
      rotation.euler[target.element] = value;
      // The last write decides which form `Flush` applies; if both forms are written between two
      // flushes, the values of the earlier form are lost.
      rotation.changed = true;
      rotation.byOrientation = false;
      return;
    }
    case CurveTarget::BlendShape: {
      auto* renderer = static_cast<MeshRenderer*>(object);
      if (target.blendShape < renderer->BlendShapeCount()) renderer->SetBlendShapeWeight(target.blendShape, value);
      return;
    }
    case CurveTarget::Orientation: {
      Rotation& rotation = rotations_[target.rotation];
      rotation.orientation[target.element] = value;
      rotation.changed = true;
      rotation.byOrientation = true;
      return;
    }
    case CurveTarget::Active: {
      auto* scene = static_cast<SceneObject*>(object);
      // Called on a change only, so a curve that holds its value does not switch the object again
      // at every write.
      if (scene->ActiveSelf() != on) scene->SetActive(on);
      return;
    }
    case CurveTarget::Field: break;
  }
  void* field = target.info->Of(object);
  switch (target.value) {
    case CurveValue::Float: static_cast<float*>(field)[target.element] = value; break;
    case CurveValue::Double: *static_cast<double*>(field) = value; break;
    // Rounds to the nearest, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. A plain
    // cast would cut 2.9 down to 2.
    case CurveValue::Int: *static_cast<int*>(field) = static_cast<int>(std::lround(value)); break;
    case CurveValue::Bool: *static_cast<bool*>(field) = on; break;
  }
}

void AnimationBindings::Flush() {
  for (Rotation& rotation : rotations_) {
    if (!rotation.changed) continue;
    // Cleared before the lookup, so an entry whose object is gone is not tried again until
    // something writes it.
    rotation.changed = false;
    auto* object = static_cast<SceneObject*>(Live(rotation.object));
    if (!object) continue;
    if (rotation.byOrientation) {
      // Elements written one by one rarely have length 1: z = 1 and w = 1 with x = y = 0 have
      // length 1.414 and become 0.707 each, a quarter turn about z. All zeros cannot be normalised
      // and give no rotation.
      const float length = glm::length(rotation.orientation);
      if (length > 0) rotation.orientation /= length;
      object->localRotation = length > 0 ? rotation.orientation : Quaternion{1, 0, 0, 0};
      // What the Euler curves of another state start from, in a cross-fade.
      rotation.euler = maths::EulerAngles(object->localRotation);
    } else {
      object->localRotation = maths::Euler(rotation.euler);
      // Keeps the other form in step, so that a `Read` of a quaternion element after the flush
      // matches the angles just applied.
      rotation.orientation = object->localRotation;
    }
  }
}

}  // namespace engine
