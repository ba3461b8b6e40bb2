#pragma once
// The data asset that placement, zoom and the guide share: the destinations, where the next camp or board scene
// is shown (in the main camera's local coordinates at the moment of the tap; written by the placement pointer,
// run-time only) with the rotation handed to the placement (authored; the identity is expected), and the board's
// smallest and largest size relative to the world. Lookups by name take the first environment in list order
// whose `name` field equals the name exactly.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/items/travel/environment_game_item.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace nelva {

class BackgroundsConfig : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<BackgroundsConfig>& type);

  const std::vector<engine::Ref<EnvironmentGameItem>>& Environment() const { return environment; }
  engine::Vector3 PositionOfPortal() const { return positionOfPortal; }
  void PositionOfPortal(engine::Vector3 value) { positionOfPortal = value; }
  engine::Quaternion RotationOfPortal() const { return rotationOfPortal; }
  float ArenaMinScale() const { return arenaMinScale; }
  void ArenaMinScale(float value) { arenaMinScale = value; }
  float ArenaMaxScale() const { return arenaMaxScale; }
  void ArenaMaxScale(float value) { arenaMaxScale = value; }
  /// Halfway between the two scales (0.0625 with the defaults).
  float ArenaInitialScale() const { return engine::maths::Lerp(arenaMinScale, arenaMaxScale, 0.5f); }

  bool ExistsBackground(const std::string& name) const;
  /// Also gives the first such environment, or none.
  bool ExistsBackground(const std::string& name, engine::Ref<EnvironmentGameItem>& background) const;
  /// -1 when no environment has that name.
  int GetIndexOfBackground(const std::string& backgroundName) const;

  std::vector<engine::Ref<EnvironmentGameItem>> environment;
  engine::Vector3 positionOfPortal{0};
  engine::Quaternion rotationOfPortal{1, 0, 0, 0};
  float arenaMinScale = 0.025f;
  float arenaMaxScale = 0.1f;
};

}  // namespace nelva
