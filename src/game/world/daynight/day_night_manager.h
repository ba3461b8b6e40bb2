#pragma once
// Day and night: two game states of a flow of their own. A change blends the global shader value "_switchNight"
// (0 day, 1 night) over the transition curve, and only then swaps which tagged objects are usable: each phase
// has an object tag and a collider tag, and the other phase's are put in the tag manager's default-disabled set.
// The flow's initialise and start steps wait for this manager: once the tags are prepared, and once the blend is
// over. During the blend both phases keep their usability. Without a blend a change logs an error and switches at
// once.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_flow.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

/// The blend of a change between day and night: its curve, and its time in seconds.
class DayNightTransitionConfig : public AnimationCurveAsset {
 public:
  static void Describe(engine::TypeBuilder<DayNightTransitionConfig>& type) { type.Base<AnimationCurveAsset>(); }
};

class DayNightManager : public GameFlow {
 public:
  struct GameStateTag {
    static void Describe(engine::TypeBuilder<GameStateTag>& type);

    engine::Ref<GameState> state;
    engine::Ref<TagAsset> objectTag;    ///< objects of that phase
    engine::Ref<TagAsset> colliderTag;  ///< colliders of that phase
  };

  static void Describe(engine::TypeBuilder<DayNightManager>& type);

  /// The global shader property of the blend.
  static constexpr const char* SwitchNight = "_switchNight";

  bool IsDay() const { return CurrentState() && CurrentState() == day; }
  void TryToSetDayOrNight(bool toDay);
  /// Raises the phase: for the end of the change sequence.
  void ChangeFinished();
  engine::Routine MakeTransition(bool toDay);

  BoolGameEventHandle OnDayActivationRequest;
  engine::Ref<BoolGameEvent> OnDayNightChanged;
  engine::Ref<TagsGameEvent> AddTagsToDefaultDisabled;
  engine::Ref<TagsGameEvent> RemoveTagsFromDefaultDisabled;
  engine::Ref<DayNightTransitionConfig> config;
  engine::Ref<GameStateGameEvent> OnGameStateChangeRequestEvt;
  engine::Ref<GameState> day;
  engine::Ref<GameState> night;
  std::vector<GameStateTag> tagsPerGameState;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Initializing(engine::Ref<GameState> initializingState) override;
  void Starting(engine::Ref<GameState> startingState) override;

 private:
  static void Raise(const engine::Ref<TagsGameEvent>& event, TagAssetList tags);
};

}  // namespace nelva
