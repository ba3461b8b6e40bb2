/*
 * Gives window identifiers their printed form.
 */
#include "game/windows/window_id_asset.h"

#include "engine/content/describe.h"

namespace nelva::trelvix::window_manager {

void WindowIDAsset::Describe(engine::TypeBuilder<WindowIDAsset>& type) { type.Base<DescribedAsset>(); }

std::string WindowIDAsset::ToString() const { return Name() + " (" + engine::TypeOf<WindowIDAsset>().name + ")"; }

std::string TextOf(const engine::Ref<WindowIDAsset>& windowId) {
  // Tested before `ToString` is called, so callers may pass a null reference and get an empty
  // text.
  const WindowIDAsset* id = windowId.Get();
  return id ? id->ToString() : std::string();
}

}  // namespace nelva::trelvix::window_manager
