#pragma once
// What a finger can reach on screen. The user interface (and later the world) registers a provider with the
// engine; whoever needs to know where an object is on screen, or what a touch at a point would reach (the
// script player, which taps objects by name), asks the providers, topmost first.

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

class SceneObject;

class PointerTargets {
 public:
  virtual ~PointerTargets() = default;
  /// Higher providers are asked first (the interface above the world).
  virtual int Order() const = 0;
  /// The screen rectangle of `object` when this provider shows it and it is visible; nothing otherwise.
  virtual std::optional<Rect> ScreenRect(const SceneObject& object) const = 0;
  /// The object that a touch at `point` would reach, or null when this provider has nothing there.
  virtual SceneObject* Hit(Vector2 point) const = 0;
};

/// The providers of one running engine, kept as `Engine::State<PointerTargetList>()`.
struct PointerTargetList {
  std::vector<PointerTargets*> providers;

  void Add(PointerTargets* provider);
  void Remove(PointerTargets* provider);
  std::optional<Rect> ScreenRect(const SceneObject& object) const;
  SceneObject* Hit(Vector2 point) const;
};

}  // namespace engine
