#pragma once
// A game state: a data asset that remembers whether it is loaded, initialised and started, and which steps of a
// change complete at once. The flags survive scene changes and are cleared whenever the asset is loaded.

#include <array>
#include <cstdint>

#include "engine/content/serializer.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class GameState : public ReloadedAsset {
 public:
  /// Flags in one byte; no flag set is written Status{}.
  enum class Status : std::uint8_t { Loaded = 1, Initialized = 2, Started = 4 };

  static void Describe(engine::TypeBuilder<GameState>& type);
  void OnEnabled() override;

  Status CurrentStatus() const { return currentStatus; }
  bool StateWasLoaded() const { return CheckStatus(Status::Loaded); }
  bool StateWasInitialized() const { return CheckStatus(Status::Initialized); }
  bool StateWasStarted() const { return CheckStatus(Status::Started); }
  bool PassThroughLoading() const { return passThroughLoading; }
  bool PassThroughInitialization() const { return passThroughInitialization; }
  bool PassThroughStarting() const { return passThroughStarting; }
  bool PassThroughFinishing() const { return passThroughFinishing; }
  bool PassThroughUnloading() const { return passThroughUnloading; }

  /// True when every flag of `status` is set.
  bool CheckStatus(Status status) const;
  void AddFlagToCurrentStatus(Status flag);
  void RemoveFlagFromCurrentStatus(Status flag);

  Status currentStatus{};
  // When a switch is false, its step of a change waits for the flow's next-step event.
  bool passThroughLoading = false;
  bool passThroughInitialization = false;
  bool passThroughStarting = false;
  bool passThroughFinishing = false;
  bool passThroughUnloading = false;
};

constexpr GameState::Status operator|(GameState::Status a, GameState::Status b) {
  return static_cast<GameState::Status>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr std::array<engine::EnumName, 3> EnumNames(GameState::Status) {
  return {{{"Loaded", 1}, {"Initialized", 2}, {"Started", 4}}};
}

}  // namespace nelva
