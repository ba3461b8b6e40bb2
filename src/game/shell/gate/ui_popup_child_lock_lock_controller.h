#pragma once
// The parental gate: three random digits written as number words, which the player types on a number pad. A right
// number closes the gate and reports the pass once the gate's window is hidden; a wrong one reports the failure,
// draws new digits and shows the try-again notice, with the pad locked for a moment. Tries are unlimited. A gate
// that goes without being passed (its close control, the back key, anything that closes it) reports a cancel,
// exactly once, so that whoever waits for it stops waiting.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/events/game_event.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class NVLocalizedText;

namespace trelvix::window_manager {
class Window;
}

class UI_Popup_ChildLock_LockController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UI_Popup_ChildLock_LockController>& type);

  void EnterNumber(int number);
  void Exit();
  void ClosePopUp();
  void FillNumbers();
  void BlockButtons(bool block);
  void DoResetProcess();

  int CorrectNumber() const { return correctNumber; }
  bool Locked() const { return lockNumbers; }

  engine::Ref<BoolGameEvent> OnChildLockTried;
  engine::Ref<GameEvent> OnChildLockCancelled;
  engine::Ref<trelvix::window_manager::WindowIDAsset> childLockIdAsset;
  engine::Ref<engine::Text> NumberText;
  std::vector<engine::Ref<NVLocalizedText>> numbersTexts;  ///< the three digits as words, left to right
  engine::Ref<engine::SceneObject> TryAgainObject;
  std::vector<std::string> numberLabels = {"LABELTEXT_ZERO",  "LABELTEXT_ONE",  "LABELTEXT_TWO", "LABELTEXT_THREE",
                                           "LABELTEXT_FOUR",  "LABELTEXT_FIVE", "LABELTEXT_SIX", "LABELTEXT_SEVEN",
                                           "LABELTEXT_EIGHT", "LABELTEXT_NINE"};
  std::vector<engine::Ref<engine::ui::Button>> numberButtons;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  engine::Routine CheckCorrectNumber();
  engine::Routine ResetPause();
  void CallEvent(trelvix::window_manager::Window* window);
  /// Reports the pass, or the cancel of a gate that goes without one; once an opening.
  void Report();
  void ReportCancelled();

  int currentNumber = 0;
  int correctNumber = 0;
  std::uint8_t numbersAdded = 0;
  bool lockNumbers = false;
  engine::RoutineHandle resetRoutine;
  bool passed_ = false;    ///< the right number was typed; the pass is reported once the window is hidden
  bool reported_ = false;  ///< a pass or a cancel was reported for this opening
};

}  // namespace nelva
