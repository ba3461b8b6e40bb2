/*
 * Hashes the queue's records and words a request for the logs. A request's hash folds in its
 * payload's, which folds in its configuration's.
 */
#include "game/windows/window_and_navigation_action.h"

#include <functional>

#include "game/windows/window.h"

namespace nelva::trelvix::window_manager {

// `PopupIndex` stays out because equality ignores it too: records that differ only there are equal
// and must hash alike.
std::size_t WindowAndConfiguration::Hash() const {
  std::size_t hash = std::hash<const window_manager::Window*>{}(Window)*397;
  if (Configuration) hash ^= Configuration->Hash();
  return hash;
}

std::size_t WindowAndNavigationAction::Hash() const {
  std::size_t hash = static_cast<std::size_t>(NavigationAction) * 397;
  if (WindowAndConfiguration) hash ^= WindowAndConfiguration->Hash();
  return hash;
}

std::string WindowAndNavigationAction::ToString() const {
  using A = window_manager::NavigationAction;
  if (NavigationAction == A::Back) return "NavigationAction: Back";
  const bool named = NavigationAction == A::NavigateTo || NavigationAction == A::ClosePopup ||
                     NavigationAction == A::NavigateToInternal || NavigationAction == A::ClosePopupInternal;
  // The payload must be known to exist before its `Window` is read. A kind outside the four, or a
  // missing window, ends in the question marks.
  if (named && WindowAndConfiguration && WindowAndConfiguration->Window) {
    return std::string("NavigationAction : ") + NameOf(NavigationAction) + " : " + WindowAndConfiguration->Window->IdText();
  }
  return "Navigation Action ???";
}

}  // namespace nelva::trelvix::window_manager
