#pragma once
// A popup stacked over the current navigation window: whether it is a loading popup, whether Back may dismiss
// it, where it may open, and the background captured at its last show (null when none). Its view carries a
// `PopupWindowView`, found or added when loaded (null while unloaded).

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/windows/popup_window_view.h"
#include "game/windows/window.h"

namespace nelva::trelvix::window_manager {

class PopupWindow : public Window {
 public:
  explicit PopupWindow(const WindowData& data);
  const char* TypeName() const override { return "Trelvix.WindowManager.PopupWindow"; }

  void UnLoad() override;
  std::vector<engine::Object*> GetObjectsToDestroy() override;
  void CheckComponents() override;
  void InitComponents() override;
  void TerminateComponents() override;

  /// Whether it may open over the window `windowId`; a popup with both lists is never shown.
  bool CanBeShownInWindow(const engine::Ref<WindowIDAsset>& windowId) const;
  void SetRenderedEffect(engine::Ref<engine::Texture> texture) { RenderedEffect = texture; }

  bool IsLoadingWindow = false;
  bool CanBeDismissed = false;
  int Priority = 0;
  std::vector<engine::Ref<WindowIDAsset>> AllowedWindows;
  std::vector<engine::Ref<WindowIDAsset>> ForbiddenWindows;
  window_manager::NavigationQueueAction NavigationQueueAction = window_manager::NavigationQueueAction::Discard;
  std::string EffectPath;
  engine::Ref<engine::Texture> RenderedEffect;
  engine::Ref<window_manager::PopupWindowView> PopupWindowView;
};

}  // namespace nelva::trelvix::window_manager
