/*
 * Describes the fields of the settings asset to the engine and gives access to the loaded
 * settings. Settings() looks in the current engine's state and calls LoadSettings() only when
 * nothing is held there. LoadSettings() finds the asset by its name and stores the reference,
 * which later calls then return without a new search.
 */
#include "game/windows/window_manager_settings.h"

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/foundation/debug/debugger.h"

namespace nelva::trelvix::window_manager {

namespace {

// Kept as engine state and not as a global, so the reference belongs to the engine that is current
// when it is loaded. It is empty until the first load.
struct HeldSettings {
  engine::Ref<WindowManagerSettings> settings;
};

}  // namespace

void WindowManagerSettings::Describe(engine::TypeBuilder<WindowManagerSettings>& type) {
  using S = WindowManagerSettings;
  type.Base<engine::Asset>()
      .Field("databasePath", &S::databasePath)
      .Field("databaseFullPath", &S::databaseFullPath)
      .Field("flowChartPath", &S::flowChartPath)
      .Field("flowChartFullPath", &S::flowChartFullPath)
      .Field("canvasPath", &S::canvasPath)
      .Field("canvasFullPath", &S::canvasFullPath)
      .Field("navigationReferenceTemplatePath", &S::navigationReferenceTemplatePath)
      .Field("navigationReferenceTemplateFullPath", &S::navigationReferenceTemplateFullPath)
      .Field("popupReferenceTemplatePath", &S::popupReferenceTemplatePath)
      .Field("popupReferenceTemplateFullPath", &S::popupReferenceTemplateFullPath)
      .Field("windowLogicReferencePath", &S::windowLogicReferencePath)
      .Field("windowLogicReferenceFullPath", &S::windowLogicReferenceFullPath)
      .Field("windowViewConfiguratorReferencePath", &S::windowViewConfiguratorReferencePath)
      .Field("windowViewConfiguratorReferenceFullPath", &S::windowViewConfiguratorReferenceFullPath)
      .Field("windowsPath", &S::windowsPath)
      .Field("windowsCodePath", &S::windowsCodePath)
      .Field("animationCommonNavigationPath", &S::animationCommonNavigationPath)
      .Field("animationCommonPopupPath", &S::animationCommonPopupPath)
      .Field("temporalPath", &S::temporalPath)
      .Field("animationsSubfolderName", &S::animationsSubfolderName)
      .Field("navigationDefaultDuration", &S::navigationDefaultDuration)
      .Field("popupDefaultDuration", &S::popupDefaultDuration)
      .Field("initPosition", &S::initPosition)
      .Field("preloadManagement", &S::preloadManagement)
      .Field("unloadManagement", &S::unloadManagement)
      .Field("effectDownSampleFactor", &S::effectDownSampleFactor)
      .Field("stopAllRoutines", &S::stopAllRoutines)
      .Field("cancelAllInvokes", &S::cancelAllInvokes);
}

// May return null: when the asset is not found nothing is held, so the next call searches again
// and logs the error again. Callers have to check the result.
engine::Ref<WindowManagerSettings> WindowManagerSettingsManager::Settings() {
  if (!engine::Engine::Current().State<HeldSettings>().settings) LoadSettings();
  return engine::Engine::Current().State<HeldSettings>().settings;
}

void WindowManagerSettingsManager::LoadSettings() {
  Debugger::LogInfo<WindowManagerSettingsManager>("Loading window manager settings from the asset WindowManagerSettings.");
  // Has to be a reference: the assignment below must reach the engine's state, not a local copy.
  HeldSettings& held = engine::Engine::Current().State<HeldSettings>();
  // Called directly, this replaces settings already held, and a search that finds nothing leaves
  // the state empty.
  held.settings = engine::Engine::Current().assets.Find<WindowManagerSettings>("WindowManagerSettings");
  if (!held.settings) Debugger::LogError<WindowManagerSettingsManager>("There are no settings to load.");
}

}  // namespace nelva::trelvix::window_manager
