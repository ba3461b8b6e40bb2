/*
 * Runs a gate that is passed by typing three drawn digits. OnEnabled starts an opening with
 * FillNumbers; EnterNumber gathers the digits and, at the third, starts CheckCorrectNumber, which
 * leads either to ClosePopUp or to DoResetProcess and a new draw. The pass is announced later,
 * when the window manager's hidden signal reaches CallEvent, or at destruction. passed_ picks the
 * final outcome that Report raises and reported_ keeps it to one per opening, so both must be
 * cleared before the gate is used again.
 */
#include "game/shell/gate/ui_popup_child_lock_lock_controller.h"

#include <cstdio>
#include <random>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/foundation/language/nv_localized_text.h"
#include "game/windows/window_manager.h"

namespace nelva {
namespace {

using trelvix::window_manager::NavigationActionPriority;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;
using Gate = UI_Popup_ChildLock_LockController;

constexpr double kPause = 0.5;  ///< seconds of the check and of the reset pause

/// The gate's own random source, one a run, so that a seeded run draws the same digits.
struct GateRandom {
  std::mt19937 engine{20261229u};
};

}  // namespace

void Gate::Describe(engine::TypeBuilder<Gate>& type) {
  type.Base<engine::Component>()
      .Field("OnChildLockTried", &Gate::OnChildLockTried)
      .Field("OnChildLockCancelled", &Gate::OnChildLockCancelled)
      .Field("childLockIdAsset", &Gate::childLockIdAsset)
      .Field("NumberText", &Gate::NumberText)
      .Field("numbersTexts", &Gate::numbersTexts)
      .Field("TryAgainObject", &Gate::TryAgainObject)
      .Field("numberLabels", &Gate::numberLabels)
      .Field("numberButtons", &Gate::numberButtons)
      .Method("EnterNumber", &Gate::EnterNumber)
      .Method("Exit", &Gate::Exit)
      .Method("ClosePopUp", &Gate::ClosePopUp)
      .Method("FillNumbers", &Gate::FillNumbers)
      .Method("BlockButtons", &Gate::BlockButtons)
      .Method("DoResetProcess", &Gate::DoResetProcess);
}

void Gate::OnEnabled() {
  numbersAdded = 0;
  currentNumber = 0;
  correctNumber = 0;
  lockNumbers = false;
  passed_ = false;
  reported_ = false;
  if (engine::SceneObject* notice = TryAgainObject.Get()) notice->SetActive(false);
  FillNumbers();
  BlockButtons(false);
}

void Gate::OnWake() {
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowHidden.Add({this, &Gate::CallEvent});
}

void Gate::OnDisabled() {
  // A stopped ResetPause never reaches its last lines, so the pad stays locked until OnEnabled
  // unlocks it.
  if (resetRoutine) StopRoutine(resetRoutine);
  resetRoutine = {};
}

// A view may go with its window before the window reports itself hidden.
void Gate::OnDestroyed() {
  if (WindowManager* windows = WindowManager::Instance().Get()) windows->OnWindowHidden.Remove({this, &Gate::CallEvent});
  Report();
}

void Gate::FillNumbers() {
  if (engine::Text* typed = NumberText.Get()) typed->text.clear();
  correctNumber = 0;
  std::uniform_int_distribution<int> digit(0, 9);
  std::mt19937& random = engine::Engine::Current().State<GateRandom>().engine;
  // The weights 100, 10 and 1 follow the words from left to right: the digits 4, 0 and 7 give 400
  // + 0 + 7 = 407.
  for (int i = 0, weight = 100; i < 3; ++i, weight /= 10) {
    const int d = digit(random);
    NVLocalizedText* word = i < static_cast<int>(numbersTexts.size()) ? numbersTexts[i].Get() : nullptr;
    if (word && d < static_cast<int>(numberLabels.size())) {
      word->SetKey(numberLabels[d]);
    }
    correctNumber += d * weight;
  }
}

void Gate::BlockButtons(bool block) {
  for (const engine::Ref<engine::ui::Button>& button : numberButtons) {
    if (button) button->interactable = !block;
  }
}

void Gate::EnterNumber(int number) {
  // With three digits in, the pad takes no more until a reset puts numbersAdded back to 0;
  // lockNumbers then keeps it shut for the rest of the pause.
  if (numbersAdded >= 3 || lockNumbers || passed_) return;
  if (engine::SceneObject* notice = TryAgainObject.Get(); notice && notice->ActiveSelf()) notice->SetActive(false);
  currentNumber = currentNumber * 10 + number;
  ++numbersAdded;
  if (engine::Text* typed = NumberText.Get()) {
    char shown[8];
    // The width is the count of typed digits, so leading zeros stay visible: 0 and then 7 make
    // currentNumber 7, shown as "07".
    std::snprintf(shown, sizeof shown, "%0*d", static_cast<int>(numbersAdded), currentNumber);
    typed->text = shown;
  }
  if (numbersAdded == 3) StartRoutine(CheckCorrectNumber());
}

engine::Routine Gate::CheckCorrectNumber() {
  BlockButtons(true);
  const bool right = currentNumber == correctNumber;
  engine::Seconds pause{kPause};
  co_await pause;
  if (right) {
    passed_ = true;
    // passed_ has to be set before the close: the hidden signal runs Report, which would otherwise
    // raise a cancel.
    ClosePopUp();
    co_return;
  }
  if (BoolGameEvent* tried = OnChildLockTried.Get()) tried->Raise(false);
  DoResetProcess();
}

// The gate's window is hidden: passed, or given up however it was closed (its close control, the back key).
void Gate::CallEvent(Window* window) {
  // The signal carries the window that was hidden; only the gate's own id counts.
  if (window && window->WindowId == childLockIdAsset) Report();
}

void Gate::Report() {
  if (!passed_) {
    ReportCancelled();
    return;
  }
  if (reported_) return;
  reported_ = true;
  if (BoolGameEvent* tried = OnChildLockTried.Get()) tried->Raise(true);
}

void Gate::DoResetProcess() {
  // Locked ahead of the routine, since ResetPause puts numbersAdded back to 0 and digits would
  // otherwise be accepted during its pause.
  lockNumbers = true;
  if (resetRoutine) StopRoutine(resetRoutine);
  resetRoutine = StartRoutine(ResetPause());
}

engine::Routine Gate::ResetPause() {
  currentNumber = 0;
  numbersAdded = 0;
  FillNumbers();
  if (engine::SceneObject* notice = TryAgainObject.Get()) notice->SetActive(true);
  engine::Seconds pause{kPause};
  co_await pause;
  lockNumbers = false;
  // The handle is dropped as the routine ends, so neither a later reset nor OnDisabled tries to
  // stop a finished one.
  resetRoutine = {};
  BlockButtons(false);
}

void Gate::Exit() {
  // The cancel is raised before the close; reported_ then keeps the hidden signal from raising it
  // a second time.
  ReportCancelled();
  ClosePopUp();
}

void Gate::ReportCancelled() {
  if (reported_) return;
  reported_ = true;
  if (GameEvent* cancelled = OnChildLockCancelled.Get()) cancelled->Raise();
}

void Gate::ClosePopUp() {
  if (WindowManager* windows = WindowManager::Instance().Get(); windows && childLockIdAsset) {
    windows->ClosePopup(childLockIdAsset, NavigationActionPriority::ExecuteWhenReady);
  }
}

}  // namespace nelva
