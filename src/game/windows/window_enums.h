#pragma once
// The small enumerations of the window manager: what kind of window a record builds, which transition plays,
// how a request waits, and the kinds of queued requests. Plain values; the names are what logs print.

#include <array>

#include "engine/content/serializer.h"

namespace nelva::trelvix::window_manager {

enum class WindowType { Navigation = 0, Popup = 1 };
constexpr std::array<engine::EnumName, 2> EnumNames(WindowType) { return {{{"Navigation", 0}, {"Popup", 1}}}; }

/// `None` means that no transition is running; `Alert` is never played.
enum class GUIAnimationContext { Entry = 0, Loop = 1, Exit = 2, EntryReturning = 3, ExitReturning = 4, Alert = 5, None = 6 };
constexpr std::array<engine::EnumName, 7> EnumNames(GUIAnimationContext) {
  return {{{"Entry", 0}, {"Loop", 1}, {"Exit", 2}, {"EntryReturning", 3}, {"ExitReturning", 4}, {"Alert", 5}, {"None", 6}}};
}

enum class WindowContext { None = 0 };
constexpr std::array<engine::EnumName, 1> EnumNames(WindowContext) { return {{{"None", 0}}}; }

/// Whether a window is on top (`Foreground`) or covered by a popup (`Background`).
enum class WindowVisibility { Foreground = 0, Background = 1 };
constexpr std::array<engine::EnumName, 2> EnumNames(WindowVisibility) { return {{{"Foreground", 0}, {"Background", 1}}}; }

/// Stored with each window; nothing consults it.
enum class NavigationQueueAction { Discard = 0, Enqueue = 1 };
constexpr std::array<engine::EnumName, 2> EnumNames(NavigationQueueAction) { return {{{"Discard", 0}, {"Enqueue", 1}}}; }

/// How a request waits while the manager is busy: dropped, queued, or run at once without transitions.
enum class NavigationActionPriority { ExecuteIfReady = 0, ExecuteWhenReady = 1, ExecuteImmediate = 2 };
constexpr std::array<engine::EnumName, 3> EnumNames(NavigationActionPriority) {
  return {{{"ExecuteIfReady", 0}, {"ExecuteWhenReady", 1}, {"ExecuteImmediate", 2}}};
}

/// The kind of a queued request. The game never creates `NavigateToWithLoading` or `NavigateToInternal`; the queue
/// still knows them.
enum class NavigationAction {
  NavigateTo = 0,
  NavigateToWithLoading = 1,
  Back = 2,
  ClosePopup = 3,
  NavigateToInternal = 4,
  ClosePopupInternal = 5,
};
constexpr std::array<engine::EnumName, 6> EnumNames(NavigationAction) {
  return {{{"NavigateTo", 0},
           {"NavigateToWithLoading", 1},
           {"Back", 2},
           {"ClosePopup", 3},
           {"NavigateToInternal", 4},
           {"ClosePopupInternal", 5}}};
}

/// The value's name as declared; "?" for a value that is none of them.
template <class E>
const char* NameOf(E value) {
  for (const engine::EnumName& name : EnumNames(E{})) {
    if (name.value == static_cast<int>(value)) return name.name;
  }
  return "?";
}

}  // namespace nelva::trelvix::window_manager
