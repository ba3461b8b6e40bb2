/*
 * Turns game events into analytics records: OnWake subscribes the handlers, and a reporting
 * handler works out names, ids and times and passes them to a filler, which sends them. Other
 * handlers only keep state that later records need, such as the destination and night mode. Game
 * states and tutorial steps each use one float for two things: the start time after the started
 * event, and the elapsed time after the finished event, so the two events have to alternate.
 * Popups keep a start time per window instead.
 */
#include "game/services/analytics/nv_analytics_events_broadcaster.h"

#include <charconv>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/items/dressing/dressable_entity.h"
#include "game/items/travel/environment_game_item.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/windows/popup_window.h"
#include "game/windows/window_manager.h"

namespace nelva {
namespace {

using trelvix::window_manager::PopupWindow;
using trelvix::window_manager::Window;
using trelvix::window_manager::WindowIDAsset;
using trelvix::window_manager::WindowManager;

// Accepts text only when all of it is an integer that fits an int: "12" gives 12, while "12a",
// "+5", an empty text and an overflowing number give none.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use without reporting an error, so the end
  // position has to be checked as well.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// The window manager when there is one, without making one or warning once it is gone.
WindowManager* ExistingWindowManager() { return singleton_detail::StaticsOf<WindowManager>()._instance.Get(); }

OptionalText NameOf(const engine::Object* object) {
  if (!object) return std::nullopt;
  return object->Name();
}

}  // namespace

void NVAnalyticsEventsBroadcaster::Describe(engine::TypeBuilder<NVAnalyticsEventsBroadcaster>& type) {
  using B = NVAnalyticsEventsBroadcaster;
  type.Base<engine::Component>()
      .Field("onGameStateStarted", &B::onGameStateStarted)
      .Field("onGameStateFinished", &B::onGameStateFinished)
      .Field("onFTUEStepStarted", &B::onFTUEStepStarted)
      .Field("onFTUEStepFinished", &B::onFTUEStepFinished)
      .Field("onClothUnlocked", &B::onClothUnlocked)
      .Field("onItemUnlocked", &B::onItemUnlocked)
      .Field("onCollectibleCaptured", &B::onCollectibleCaptured)
      .Field("OnEnvironmentChosen", &B::OnEnvironmentChosen)
      .Field("onOutfitUnlocked", &B::onOutfitUnlocked)
      .Field("onFinishDressing", &B::onFinishDressing)
      .Field("onPressedCameraButton", &B::onPressedCameraButton)
      .Field("OnDayNightChanged", &B::OnDayNightChanged)
      .Field("OnFTUESmallStepStarted", &B::OnFTUESmallStepStarted)
      .Field("OnFTUESmallStepFinished", &B::OnFTUESmallStepFinished)
      .Field("_navigationFiller", &B::_navigationFiller)
      .Field("_onBoardingStepFiller", &B::_onBoardingStepFiller)
      .Field("_ftueConfig", &B::_ftueConfig)
      .Field("_contentUnlockFiller", &B::_contentUnlockFiller)
      .Field("_objectiveCompletedFiller", &B::_objectiveCompletedFiller)
      .Field("_dressUpUpdatedFiller", &B::_dressUpUpdatedFiller)
      .Field("_pictureTakenFiller", &B::_pictureTakenFiller);
}

// Each listener added here needs its matching removal in OnDestroyed, with the same object and
// method.
void NVAnalyticsEventsBroadcaster::OnWake() {
  using B = NVAnalyticsEventsBroadcaster;
  onGameStateStarted.AddEventListener({this, &B::GameStateStarted});
  onGameStateFinished.AddEventListener({this, &B::GameStateFinished});
  onFTUEStepStarted.AddEventListener({this, &B::FTUEStepStarted});
  onFTUEStepFinished.AddEventListener({this, &B::FTUEStepFinished});
  onClothUnlocked.AddEventListener({this, &B::ClothUnlocked});
  onItemUnlocked.AddEventListener({this, &B::ItemUnlocked});
  onCollectibleCaptured.AddEventListener({this, &B::CollectibleCaptured});
  OnEnvironmentChosen.AddEventListener({this, &B::EnvironmentChosen});
  onOutfitUnlocked.AddEventListener({this, &B::OutfitUnlocked});
  onFinishDressing.AddEventListener({this, &B::FinishDressing});
  onPressedCameraButton.AddEventListener({this, &B::PressedCameraButton});
  OnDayNightChanged.AddEventListener({this, &B::DayNightChanged});
  OnFTUESmallStepStarted.AddEventListener({this, &B::SmallStepStarted});
  OnFTUESmallStepFinished.AddEventListener({this, &B::SmallStepFinished});
  WindowManager& windows = *WindowManager::Instance();
  windows.OnWindowShown.Add({this, &B::WindowShown});
  windows.OnWindowHidden.Add({this, &B::WindowHidden});
}

// Mirrors OnWake line by line; a listener left out here would leave the event holding a callback
// to a destroyed component.
void NVAnalyticsEventsBroadcaster::OnDestroyed() {
  using B = NVAnalyticsEventsBroadcaster;
  onGameStateStarted.RemoveEventListener({this, &B::GameStateStarted});
  onGameStateFinished.RemoveEventListener({this, &B::GameStateFinished});
  onFTUEStepStarted.RemoveEventListener({this, &B::FTUEStepStarted});
  onFTUEStepFinished.RemoveEventListener({this, &B::FTUEStepFinished});
  onClothUnlocked.RemoveEventListener({this, &B::ClothUnlocked});
  onItemUnlocked.RemoveEventListener({this, &B::ItemUnlocked});
  onCollectibleCaptured.RemoveEventListener({this, &B::CollectibleCaptured});
  OnEnvironmentChosen.RemoveEventListener({this, &B::EnvironmentChosen});
  onOutfitUnlocked.RemoveEventListener({this, &B::OutfitUnlocked});
  onFinishDressing.RemoveEventListener({this, &B::FinishDressing});
  onPressedCameraButton.RemoveEventListener({this, &B::PressedCameraButton});
  OnDayNightChanged.RemoveEventListener({this, &B::DayNightChanged});
  OnFTUESmallStepStarted.RemoveEventListener({this, &B::SmallStepStarted});
  OnFTUESmallStepFinished.RemoveEventListener({this, &B::SmallStepFinished});
  // The window manager may be gone before this component, in which case there is nothing left to
  // unsubscribe from.
  if (WindowManager* windows = ExistingWindowManager()) {
    windows->OnWindowShown.Remove({this, &B::WindowShown});
    windows->OnWindowHidden.Remove({this, &B::WindowHidden});
  }
}

// A reading of the engine clock, not a duration; durations are the difference of two readings.
float NVAnalyticsEventsBroadcaster::Now() { return static_cast<float>(engine::Engine::Current().time.time); }

std::string NVAnalyticsEventsBroadcaster::GetPopUpName(const engine::Ref<WindowIDAsset>& windowId) {
  const std::string text = trelvix::window_manager::TextOf(windowId);
  // Keeps the text before the first space, so "Shop (X)" gives "Shop". Without a space, find
  // returns npos and the whole text is kept.
  return text.substr(0, text.find(' '));
}

OptionalText NVAnalyticsEventsBroadcaster::DestinationName() const { return NameOf(currentDestination.Get()); }

void NVAnalyticsEventsBroadcaster::GameStateStarted(engine::Ref<GameState> state) {
  // The flow raises a step without a state for the steps it skips.
  if (!state) return;
  const std::string name = state->Name();
  // Sent before the two fields below change, since it needs the old state and the duration left by
  // GameStateFinished. If A runs from 10 to 25 and B starts at 26, the record says A to B with 15;
  // then B and 26 are stored.
  _navigationFiller->FillParameters(currentState, name, name, timeInNavigation);
  currentState = name;
  timeInNavigation = Now();
}

void NVAnalyticsEventsBroadcaster::GameStateFinished(engine::Ref<GameState> state) {
  // A skipped step would otherwise turn the start time into a duration before any state has started.
  if (!state) return;
  // Replaces the start time with the elapsed time, which the next GameStateStarted sends.
  timeInNavigation = Now() - timeInNavigation;
}

void NVAnalyticsEventsBroadcaster::WindowShown(Window* window) {
  // Windows of other kinds make no navigation record.
  if (!dynamic_cast<PopupWindow*>(window)) return;
  // The popup's name goes out as both target and detail. `currentState` is left unchanged, so
  // WindowHidden can report the way back to it.
  const std::string name = GetPopUpName(window->WindowId);
  // Raw on purpose: whoever reads the records takes this value as it has always been sent.
  _navigationFiller->FillParameters(currentState, name, name, timeInNavigation);
  // Keyed by window, so popups open at the same time each keep their own start.
  popupShownAt_[window] = Now();
}

void NVAnalyticsEventsBroadcaster::WindowHidden(Window* window) {
  if (!dynamic_cast<PopupWindow*>(window)) return;
  const std::string name = GetPopUpName(window->WindowId);
  // Extracting reads and erases the entry in one step, so no old start time stays behind for a
  // closed window. A popup with no recorded start reports 0.
  const auto shown = popupShownAt_.extract(window);
  const float timeInPopup = shown ? Now() - shown.mapped() : 0;
  // The reverse of the record in WindowShown: from the popup back to the current state.
  _navigationFiller->FillParameters(name, currentState, name, timeInPopup);
}

void NVAnalyticsEventsBroadcaster::FTUEStepStarted(engine::Ref<FtueStep> step) {
  currentFTUEStep = step;
  timeInFTUEStep = Now();
}

void NVAnalyticsEventsBroadcaster::FTUEStepFinished(engine::Ref<FtueStep> step) {
  currentFTUEStep = step;
  // Without a step the start time is left as it is and no record is made.
  if (!step) return;
  timeInFTUEStep = Now() - timeInFTUEStep;
  const std::string& name = step->Name();
  // Takes a name apart at its dots: "3.Shop.Intro" has its first dot at 1, giving the number 3,
  // the step name "Shop" and the id 300.
  const auto dot = name.find('.');
  const std::optional<int> number = dot == std::string::npos ? std::nullopt : ParseInt(std::string_view(name).substr(0, dot));
  if (!number) {
    engine::Log::Warning("{}: the tutorial step {} is not named NUMBER.Name; no onboarding record", DebugName(), name);
    return;
  }
  // Without a second dot, find returns npos and the resulting length is huge; substr cuts it at
  // the end, so "3.Shop" also gives "Shop".
  const std::string stepName = name.substr(dot + 1, name.find('.', dot + 1) - dot - 1);
  // The number is multiplied by 100 here, while small steps send their own id unscaled through the
  // same filler.
  _onBoardingStepFiller->FillParameters(_ftueConfig->GetCategory(step), *number * 100, stepName, timeInFTUEStep);
}

void NVAnalyticsEventsBroadcaster::SmallStepStarted(engine::Ref<NVFTUESmallStep> step) {
  timeInFTUESmallStep = Now();
  currentFTUESmallStep = step;
}

void NVAnalyticsEventsBroadcaster::SmallStepFinished(engine::Ref<NVFTUESmallStep> step) {
  // Only the step that started last may finish: if A starts and then B, a finish of A is ignored,
  // because the start time now belongs to B.
  if (!step || step != currentFTUESmallStep) return;
  timeInFTUESmallStep = Now() - timeInFTUESmallStep;
  const std::optional<int> id = ParseInt(step->Id());
  if (!id) {
    engine::Log::Warning("{}: the small step {} has the id \"{}\", not an integer; no onboarding record", DebugName(),
                         step->Name(), step->Id());
    return;
  }
  // The category comes from the small step itself, not from `_ftueConfig`; a missing one leaves
  // its key out of the record.
  _onBoardingStepFiller->FillParameters(NameOf(step->Category().Get()), *id, step->StepName(), timeInFTUESmallStep);
}

void NVAnalyticsEventsBroadcaster::CollectibleCaptured(engine::Ref<HotSpotGameItem> hotspot) {
  const HotSpotGameItem& captured = *hotspot;
  // The destination is the hotspot's own environment, not the one last chosen.
  _contentUnlockFiller->FillParameters(NameOf(captured.EnvironmentGameItem().Get()), "Hotspot", captured.id);
}

void NVAnalyticsEventsBroadcaster::ClothUnlocked(engine::Ref<GameItem> item) {
  // Uses the last chosen environment; while there is none, the record has no destination.
  _contentUnlockFiller->FillParameters(DestinationName(), "Clothing_Piece", item->GameItemID());
}

void NVAnalyticsEventsBroadcaster::ItemUnlocked(engine::Ref<GameItem> item) {
  // Shares its filler with OutfitUnlocked; the type text tells the two records apart.
  _objectiveCompletedFiller->FillParameters("Item", item->GameItemID());
}

void NVAnalyticsEventsBroadcaster::OutfitUnlocked(engine::Ref<GameItem> item) {
  _objectiveCompletedFiller->FillParameters("Outfit", item->GameItemID());
}

void NVAnalyticsEventsBroadcaster::EnvironmentChosen(engine::Ref<EnvironmentGameItem> environment) {
  // Kept for later clothing and picture records; an event without an environment clears it.
  currentDestination = environment;
}

void NVAnalyticsEventsBroadcaster::FinishDressing(engine::Ref<DressableEntity> entity) {
  const DressableEntity::DressingData* data = entity ? entity->CurrentDressingData() : nullptr;
  // No earlier preset means there is no old outfit to report. This check also guards the front()
  // call below.
  if (!data || data->presetsBeforeChange.empty()) return;
  const PresetGameItem* first = data->items.empty() ? nullptr : data->items.front().Get();
  if (!first) {
    engine::Log::Warning("{}: {} finished dressing without loading a preset; no dress-up record", DebugName(),
                         entity->DebugName());
    return;
  }
  // Reports the first entry of each list: the first preset before the change as old, the first
  // current item as new. They are not compared, so an unchanged outfit is sent too.
  _dressUpUpdatedFiller->FillParameters(data->presetsBeforeChange.front(), first->GameItemID());
}

void NVAnalyticsEventsBroadcaster::PressedCameraButton() {
  // The state is the fallback; an open popup takes its place below.
  OptionalText location = currentState;
  const WindowManager* windows = ExistingWindowManager();
  // The whole text form, class name included: the records have always carried it.
  if (const PopupWindow* popup = windows ? windows->CurrentPopup : nullptr) location = popup->IdText();
  // With no destination chosen this sends "Menu", where ClothUnlocked leaves the key out.
  _pictureTakenFiller->FillParameters(location, currentDestination ? DestinationName() : OptionalText("Menu"), nightMode);
}

// Stored as the int the picture record sends: 0 for day, 1 for night.
void NVAnalyticsEventsBroadcaster::DayNightChanged(bool isDay) { nightMode = isDay ? 0 : 1; }

}  // namespace nelva
