#pragma once
// A sound the game can play. The sound engine knows it only by name: the asset name is the event name posted to
// and stopped in the sound engine, so two assets of one name address the same sound and renaming one changes
// what it plays. Owned by the engine like every asset.

#include <string>

#include "game/foundation/common/id_asset.h"

namespace nelva {

class SoundEvent : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<SoundEvent>& type);

  /// The name the sound engine plays and stops.
  const std::string& EventName() const { return Name(); }

  std::string description;  ///< a developer note
};

}  // namespace nelva
