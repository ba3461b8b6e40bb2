#pragma once
// The HUD's day and night switch: on while it is day, its animator showing the sun or the moon. It can be used
// only while one of its states has started and its tags make it usable. Its change is bound in content to the
// day request.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/toggle.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/flow/game_state.h"

namespace engine {
class Animator;
}

namespace nelva {

class SelectableTagsComponent;

class DayNightToggle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DayNightToggle>& type);

  /// The day state has started.
  bool isDay() const;
  /// The argument is ignored: the toggle can be used exactly while its tags allow it and one of its states runs.
  void SetInteractable(bool ignored);
  void SetAnimatorBool(bool value);

  BoolGameEventHandle OnDayNightChanged;
  engine::Ref<GameState> day;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::Animator> animator;
  std::string booleName;  ///< the animator's bool parameter
  std::vector<engine::Ref<GameState>> stateToBeActive;
  engine::Ref<SelectableTagsComponent> selectable;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDestroyed() override;
};

/// Makes the switch check whether it can be used whenever day or night changes, while its own tags allow it.
class DayNightActivationButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DayNightActivationButton>& type);

  void CheckInteraction(bool isDay);

  BoolGameEventHandle onDayNightChanged;
  engine::Ref<SelectableTagsComponent> selectable;
  engine::Ref<DayNightToggle> toogle;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A development tool: holds "_switchNight" at a value every frame.
class scrpt_daynightTest : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<scrpt_daynightTest>& type);

  void SetDayNight(float number) { shaderDayNight = number; }

  float shaderDayNight = 0;

 protected:
  void OnFrame() override;
};

}  // namespace nelva
