/*
 * Works out where Back may lead from a window, by filtering its connected windows by level and
 * matching them against the history. GetBackWindows is the shared filter: the id list, the
 * immediate set and IsBackWindow build on it, and the history search goes through IsBackWindow.
 * Connections are added one at a time and sorted by a separate call, so results come highest level
 * first only once ReorderConnectedWindows has run after the last AddConnection.
 */
#include "game/windows/navigation_window.h"

#include <algorithm>

namespace nelva::trelvix::window_manager {

NavigationWindow::NavigationWindow(const WindowData& data)
    : Window(data),
      Level(data.level),
      CantGoBack(data.cantGoBack),
      ClearHistory(data.clearHistory),
      SpecificPreload(data.specificPreload) {}

// Stores the raw pointer with no null or duplicate check; the level queries dereference it, so the
// window must outlive the connection.
void NavigationWindow::AddConnection(NavigationWindow* window) { connectedWindows.push_back(window); }

void NavigationWindow::ReorderConnectedWindows() {
  std::stable_sort(connectedWindows.begin(), connectedWindows.end(),
                   [](const NavigationWindow* a, const NavigationWindow* b) { return a->Level > b->Level; });
}

bool NavigationWindow::IsConnectedTo(const NavigationWindow* window) const {
  return std::find(connectedWindows.begin(), connectedWindows.end(), window) != connectedWindows.end();
}

std::vector<NavigationWindow*> NavigationWindow::GetBackWindows() const {
  std::vector<NavigationWindow*> back;
  for (NavigationWindow* window : connectedWindows) {
    // An equal level counts as back: at level 2, connections of levels 3, 2, 2, 1 give 2, 2, 1.
    if (window->Level <= Level) back.push_back(window);
  }
  return back;
}

std::vector<engine::Ref<WindowIDAsset>> NavigationWindow::GetBackWindowsId() const {
  std::vector<engine::Ref<WindowIDAsset>> ids;
  for (NavigationWindow* window : GetBackWindows()) ids.push_back(window->WindowId);
  return ids;
}

std::optional<std::vector<engine::Ref<WindowIDAsset>>> NavigationWindow::GetInmediateBackWindows() const {
  const std::vector<NavigationWindow*> back = GetBackWindows();
  if (back.empty()) return std::nullopt;
  std::vector<engine::Ref<WindowIDAsset>> immediate;
  for (NavigationWindow* window : back) {
    // Of back levels 2, 2, 1 this keeps the two at level 2; front() holds the highest level only
    // in a sorted list.
    if (window->Level == back.front()->Level) immediate.push_back(window->WindowId);
  }
  return immediate;
}

bool NavigationWindow::IsBackWindow(const engine::Ref<WindowIDAsset>& windowId) const {
  for (NavigationWindow* window : GetBackWindows()) {
    if (window->WindowId == windowId) return true;
  }
  return false;
}

NavigationWindow* NavigationWindow::GetBackWindowByHistory(const std::vector<NavigationWindow*>& history) const {
  std::size_t oldest = history.size();
  for (std::size_t i = 0; i < history.size(); ++i) {
    // Without a break the last match wins, which in a newest-first history is this window's oldest
    // entry.
    if (history[i] == this) oldest = i;
  }
  if (oldest < history.size()) {
    for (std::size_t i = oldest; i < history.size(); ++i) {
      // Walks from there towards older entries, so the back window visited most recently before
      // that first visit is returned.
      if (history[i] && IsBackWindow(history[i]->WindowId)) return history[i];
    }
  }
  Debugger::LogWarning<NavigationWindow>(
      "No way to go back using history. Trying to go back using window level. Are you sure that your flow chart is properly "
      "configured?");
  std::vector<NavigationWindow*> candidates;
  // The fallback scans the whole history, newer entries included. The stable sort then prefers the
  // highest level and, among equals, the newest entry; null is returned when nothing qualifies.
  for (NavigationWindow* entry : history) {
    if (entry && IsBackWindow(entry->WindowId)) candidates.push_back(entry);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const NavigationWindow* a, const NavigationWindow* b) { return a->Level > b->Level; });
  NavigationWindow* top = candidates.empty() ? nullptr : candidates.front();
  Debugger::LogDebug<NavigationWindow>("Top back candidate of " + IdText() + " :" + (top ? top->IdText() : std::string()));
  return top;
}

bool NavigationWindow::CanReturnToPreviousWindow(const std::vector<engine::Ref<WindowIDAsset>>& history) const {
  if (CantGoBack || history.size() < 2) return false;
  for (NavigationWindow* window : connectedWindows) {
    // Any connection to the second-newest entry is enough; levels are not compared here.
    if (window->WindowId == history[1]) return true;
  }
  return false;
}

bool NavigationWindow::BranchesFlow() const {
  int count = 0;
  // Each comparison adds 0 or 1: at level 1, connections of levels 2, 1, 0 count 2, so the flow
  // branches.
  for (NavigationWindow* window : connectedWindows) count += window->Level >= Level;
  return count > 1;
}

}  // namespace nelva::trelvix::window_manager
