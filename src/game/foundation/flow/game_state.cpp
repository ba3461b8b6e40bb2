/*
 * Stores a state's progress as bit flags in currentStatus and tests, sets and clears them through
 * Bits, which turns the enum into a plain byte.
 */
#include "game/foundation/flow/game_state.h"

#include "engine/content/describe.h"

namespace nelva {
namespace {

std::uint8_t Bits(GameState::Status status) { return static_cast<std::uint8_t>(status); }

}  // namespace

void GameState::Describe(engine::TypeBuilder<GameState>& type) {
  type.Base<ReloadedAsset>()
      .Field("currentStatus", &GameState::currentStatus)
      .Field("passThroughLoading", &GameState::passThroughLoading)
      .Field("passThroughInitialization", &GameState::passThroughInitialization)
      .Field("passThroughStarting", &GameState::passThroughStarting)
      .Field("passThroughFinishing", &GameState::passThroughFinishing)
      .Field("passThroughUnloading", &GameState::passThroughUnloading);
}

void GameState::OnEnabled() { currentStatus = Status{}; }

// All asked flags must be set: with Loaded and Started (5), asking for Loaded and Initialized (3)
// gives 5 & 3 = 1, so false. An empty status is always true.
bool GameState::CheckStatus(Status status) const { return (Bits(currentStatus) & Bits(status)) == Bits(status); }

void GameState::AddFlagToCurrentStatus(Status flag) { currentStatus = static_cast<Status>(Bits(currentStatus) | Bits(flag)); }

void GameState::RemoveFlagFromCurrentStatus(Status flag) {
  // The complement is computed as an int, hence the cast back to a byte. Removing Started (4) from
  // 5 leaves 1, Loaded.
  currentStatus = static_cast<Status>(Bits(currentStatus) & static_cast<std::uint8_t>(~Bits(flag)));
}

}  // namespace nelva
