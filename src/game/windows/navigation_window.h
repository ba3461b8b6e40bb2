#pragma once
// A full-screen node of the navigation graph: its level, its back rules and its connected windows, ordered by
// level, highest first. The connections point at other records of the same manager.

#include <optional>
#include <vector>

#include "game/windows/window.h"

namespace nelva::trelvix::window_manager {

class NavigationWindow : public Window {
 public:
  explicit NavigationWindow(const WindowData& data);
  const char* TypeName() const override { return "Trelvix.WindowManager.NavigationWindow"; }

  const std::vector<NavigationWindow*>& ConnectedWindows() const { return connectedWindows; }
  void AddConnection(NavigationWindow* window);
  /// Stable: windows of one level keep their connection order.
  void ReorderConnectedWindows();
  bool IsConnectedTo(const NavigationWindow* window) const;
  /// Connected windows whose level is not above this one's, highest first.
  std::vector<NavigationWindow*> GetBackWindows() const;
  std::vector<engine::Ref<WindowIDAsset>> GetBackWindowsId() const;
  /// None without a back window; else the back windows of the first one's level.
  std::optional<std::vector<engine::Ref<WindowIDAsset>>> GetInmediateBackWindows() const;
  bool IsBackWindow(const engine::Ref<WindowIDAsset>& windowId) const;
  /// The back target found in `history` (newest first), which holds this window and one of its back windows.
  NavigationWindow* GetBackWindowByHistory(const std::vector<NavigationWindow*>& history) const;
  /// `history` is the manager's, newest first.
  bool CanReturnToPreviousWindow(const std::vector<engine::Ref<WindowIDAsset>>& history) const;
  bool BranchesFlow() const;

  int Level = 0;
  bool CantGoBack = false;
  bool ClearHistory = false;
  std::vector<engine::Ref<WindowIDAsset>> SpecificPreload;
  std::vector<NavigationWindow*> connectedWindows;
};

}  // namespace nelva::trelvix::window_manager
