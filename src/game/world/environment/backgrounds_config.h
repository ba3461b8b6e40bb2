#pragma once
// The destinations and where the next camp or board scene is shown: the placement pointer writes the position
// (in the main camera's local coordinates at the moment of the tap); the rotation is authored. The board's
// smallest and largest size relative to the world bound its zoom.

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class EnvironmentGameItem;

class BackgroundsConfig : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<BackgroundsConfig>& type);

  const std::vector<engine::Ref<EnvironmentGameItem>>& Environment() const { return environment; }
  engine::Vector3 PositionOfPortal() const { return positionOfPortal; }
  void PositionOfPortal(engine::Vector3 position) { positionOfPortal = position; }
  engine::Quaternion RotationOfPortal() const { return rotationOfPortal; }
  float ArenaMinScale() const { return arenaMinScale; }
  void ArenaMinScale(float scale) { arenaMinScale = scale; }
  float ArenaMaxScale() const { return arenaMaxScale; }
  void ArenaMaxScale(float scale) { arenaMaxScale = scale; }
  /// Halfway between the two scales.
  float ArenaInitialScale() const;

  /// Whether some destination's `name` is `name` (exactly); the second form also gives the first such one.
  bool ExistsBackground(const std::string& name) const;
  bool ExistsBackground(const std::string& name, engine::Ref<EnvironmentGameItem>& background) const;
  /// The index of the first destination whose `name` is `backgroundName`; -1 when there is none.
  int GetIndexOfBackground(const std::string& backgroundName) const;

  std::vector<engine::Ref<EnvironmentGameItem>> environment;
  engine::Vector3 positionOfPortal{0};  ///< run time only
  engine::Quaternion rotationOfPortal{1, 0, 0, 0};
  float arenaMinScale = 0.025f;
  float arenaMaxScale = 0.1f;
};

}  // namespace nelva
