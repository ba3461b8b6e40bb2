/*
 * Switches the component's own object on and off from two game-state events, with Show deciding by
 * the list and Hide ignoring which state finished.
 */
#include "game/foundation/flow/object_activator_during_game_state.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/scene/scene_object.h"

namespace nelva {

void ObjectActivatorDuringGameState::Describe(engine::TypeBuilder<ObjectActivatorDuringGameState>& type) {
  type.Base<engine::Component>()
      .Field("OnGameStateStarted", &ObjectActivatorDuringGameState::OnGameStateStarted)
      .Field("OnGameStateFinished", &ObjectActivatorDuringGameState::OnGameStateFinished)
      .Field("statesToBeEnabled", &ObjectActivatorDuringGameState::statesToBeEnabled);
}

void ObjectActivatorDuringGameState::OnWake() {
  OnGameStateStarted.AddEventListener({this, &ObjectActivatorDuringGameState::Show});
  OnGameStateFinished.AddEventListener({this, &ObjectActivatorDuringGameState::Hide});
}

// Paired with OnWake rather than with activation: the listeners must outlast Hide, because Show
// has to reach the inactive object to bring it back.
void ObjectActivatorDuringGameState::OnDestroyed() {
  OnGameStateStarted.RemoveEventListener({this, &ObjectActivatorDuringGameState::Show});
  OnGameStateFinished.RemoveEventListener({this, &ObjectActivatorDuringGameState::Hide});
}

void ObjectActivatorDuringGameState::Show(engine::Ref<GameState> started) {
  const bool listed =
      started && std::find(statesToBeEnabled.begin(), statesToBeEnabled.end(), started) != statesToBeEnabled.end();
  Owner().SetActive(listed);
}

// The last event wins. In a change between two listed states the finished event must come before
// the started one, or the object ends up inactive.
void ObjectActivatorDuringGameState::Hide(engine::Ref<GameState>) { Owner().SetActive(false); }

}  // namespace nelva
