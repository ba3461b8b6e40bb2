#pragma once
// A memory policy: which windows to load ahead (preload) or to keep (unload), and the pause between two steps of
// its daemon. A plain authored record; a `Delay` of exactly -1 means the work is done at once, without a daemon.

#include <array>

#include "engine/content/describe.h"

namespace nelva {

/// For preloading, which windows to load ahead; for unloading, which windows to keep.
enum class WindowCategory { None = 0, Specific = 1, Connected = 2, All = 3 };
constexpr std::array<engine::EnumName, 4> EnumNames(WindowCategory) {
  return {{{"None", 0}, {"Specific", 1}, {"Connected", 2}, {"All", 3}}};
}

struct MemoryManagement {
  static void Describe(engine::TypeBuilder<MemoryManagement>& type) {
    type.Field("Category", &MemoryManagement::Category).Field("Delay", &MemoryManagement::Delay);
  }

  MemoryManagement() = default;
  MemoryManagement(WindowCategory category, float delay) : Category(category), Delay(delay) {}

  WindowCategory Category = WindowCategory::None;
  float Delay = -1;  ///< seconds of game time between two steps; -1: no daemon
};

}  // namespace nelva
