#pragma once
// The authored window database, the asset "WindowManagerDatabase": the root canvas template and one record per
// window. Database order is the order in which windows are built and searched. `canvas` may be null when the
// scene provides the root canvas.

#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/windows/window_data.h"

namespace nelva::trelvix::window_manager {

class WindowManagerDatabase : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<WindowManagerDatabase>& type);

  engine::Ref<engine::Template> canvas;
  std::vector<WindowData> WindowsData;
};

}  // namespace nelva::trelvix::window_manager
