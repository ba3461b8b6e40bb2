#pragma once
// The window manager's settings, the asset "WindowManagerSettings": where the manager's object starts, the two
// memory policies, the divisor of background captures and what a window's logic stops when torn down. The
// paths are for authoring tools; the game reads only two of them, in error texts. Every value is authored.

#include <string>

#include "engine/content/asset.h"
#include "engine/core/maths.h"
#include "game/windows/memory_management.h"

namespace nelva::trelvix::window_manager {

class WindowManagerSettings : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<WindowManagerSettings>& type);

  std::string databasePath, databaseFullPath, flowChartPath, flowChartFullPath, canvasPath, canvasFullPath,
      navigationReferenceTemplatePath, navigationReferenceTemplateFullPath, popupReferenceTemplatePath,
      popupReferenceTemplateFullPath, windowLogicReferencePath, windowLogicReferenceFullPath, windowViewConfiguratorReferencePath,
      windowViewConfiguratorReferenceFullPath, windowsPath, windowsCodePath, animationCommonNavigationPath,
      animationCommonPopupPath, temporalPath, animationsSubfolderName;
  float navigationDefaultDuration = 0;  ///< for tools only
  float popupDefaultDuration = 0;       ///< for tools only
  engine::Vector3 initPosition{0};      ///< where the manager's object is placed at start
  MemoryManagement preloadManagement;
  MemoryManagement unloadManagement;
  int effectDownSampleFactor = 1;  ///< divisor of the screen size for background captures; 1 or more
  bool stopAllRoutines = false;    ///< a window's logic stops its routines when the window is torn down
  bool cancelAllInvokes = false;   ///< a window's logic cancels its pending timed calls when torn down
};

/// Holds the loaded settings for the running engine.
class WindowManagerSettingsManager {
 public:
  /// The settings, loaded on first use; null when the content has none.
  static engine::Ref<WindowManagerSettings> Settings();
  /// Loads them again from the asset.
  static void LoadSettings();
};

}  // namespace nelva::trelvix::window_manager
