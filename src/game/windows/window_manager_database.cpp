/*
 * Registers the two authored fields, the canvas template and the window records, on top of what
 * the asset base describes.
 */
#include "game/windows/window_manager_database.h"

#include "engine/content/describe.h"

namespace nelva::trelvix::window_manager {

void WindowManagerDatabase::Describe(engine::TypeBuilder<WindowManagerDatabase>& type) {
  type.Base<engine::Asset>()
      .Field("canvas", &WindowManagerDatabase::canvas)
      .Field("WindowsData", &WindowManagerDatabase::WindowsData);
}

}  // namespace nelva::trelvix::window_manager
