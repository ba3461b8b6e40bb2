#pragma once
// Small components with which authored objects of the camp and board scenes react to the environment's moments.
// Each subscribes when it wakes and unsubscribes when destroyed, so an object authored inactive never reacts;
// one that its reaction deactivated still hears its events.
//
//   DeactivateOnBackgroundInstantiated   the portal or the arena instantiated: deactivates its object
//   TurnOffObjectOnBackgroundChosen      a background chosen, whatever its name: deactivates its object
//   TurnOnObjectOnBackgroundLoaded       a background loaded: activates its object
//   ActivateOnTutorialReset              the tutorial reset: sets its object's active flag to `active`

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/foundation/events/game_value_events.h"

namespace nelva {

class DeactivateOnBackgroundInstantiated : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DeactivateOnBackgroundInstantiated>& type);

  void Deactivate(engine::Vector3 position);

  GameEvents::Vector3GameEventHandle OnPortalInstantiated;
  GameEvents::Vector3GameEventHandle OnArenaInstantiated;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

class TurnOffObjectOnBackgroundChosen : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TurnOffObjectOnBackgroundChosen>& type);

  void TurnOffObject(std::string background);

  StringGameEventHandle OnBackgroundChosen;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

class TurnOnObjectOnBackgroundLoaded : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TurnOnObjectOnBackgroundLoaded>& type);

  void TurnOnObject(engine::Vector3 position);

  GameEvents::Vector3GameEventHandle OnBackgroundLoaded;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

class ActivateOnTutorialReset : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ActivateOnTutorialReset>& type);

  void SetActive();

  GameEventHandle OnTutorialReset;
  bool active = true;  ///< the active flag its object is given

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

}  // namespace nelva
