/*
 * Builds a complete set of game content as JSON text and runs the window manager on it, so a test
 * reads as a few records, a start window and the lists to expect. The free functions turn
 * arguments into JSON fragments, and the fixture's Write() pastes those into asset, template and
 * scene files. Write() has to come before Start(), which loads that content, and Start() before
 * the helpers that read the manager, since it sets the pointer they share. After that, tests drive
 * the manager directly and compare names taken from its windows, history, popup stack and log.
 */
#pragma once
// A small window game for the window manager's tests: identifiers, a database written by each test, settings with
// the memory policies it asks for, a root canvas, plain views and views with an animator whose transitions last
// 0.1 s and end on `TweenEnded`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/register_game_types.h"
#include "game/windows/window_id_asset.h"
#include "game/windows/window_manager.h"
#include "support/test_game.h"

namespace windows_test {

namespace wm = nelva::trelvix::window_manager;
using engine::LogLevel;

/// Every window identifier the tests use.
inline const char* const kIds =
    R"("Splash", "Menu", "Guide", "Shop", "Map", "Home", "Far", "Info", "Card", "Gate", "Loading", "Broken", "Bare", "Side")";

/// The general transitions of an animated view: entry and exit of 0.1 s, and a loop.
inline const char* const kTransitions =
    R"("animations": [{"animationContext": "Entry", "animation": "Tween", "duration": 1},
                      {"animationContext": "Exit", "animation": "Tween", "duration": 1},
                      {"animationContext": "Loop", "animation": "Idle", "duration": 1}])";

inline std::string List(const std::vector<std::string>& names) {
  std::string list = "[";
  // A size above 1 means something already follows the opening bracket, so a comma is due: Menu
  // and Shop give ["Menu", "Shop"], and no names give []. Names are not escaped.
  for (const std::string& name : names) list += (list.size() > 1 ? ", \"" : "\"") + name + "\"";
  return list + "]";
}

/// A navigation window record; `extra` adds fields (", \"cantGoBack\": true").
inline std::string Nav(const std::string& id, int level, const std::vector<std::string>& connections,
                       const std::string& extra = "", const std::string& view = "views/plain") {
  // The extra text is pasted raw before the closing brace, so it must be empty or start with a
  // comma.
  return R"({"windowType": "Navigation", "templatePath": ")" + view + R"(", "windowId": ")" + id + R"(", "level": )" +
         std::to_string(level) + R"(, "connections": )" + List(connections) + extra + "}";
}

inline std::string Popup(const std::string& id, const std::string& extra = "", const std::string& view = "views/plain") {
  // Popups are dismissible by default. The field is left out when the extra text already names it,
  // which keeps the key from appearing twice.
  const std::string dismissed = extra.find("canBeDismissed") == std::string::npos ? R"(, "canBeDismissed": true)" : "";
  return R"({"windowType": "Popup", "templatePath": ")" + view + R"(", "windowId": ")" + id + "\"" + dismissed + extra + "}";
}

inline std::string Policy(const std::string& category, float delay) {
  // std::to_string writes a float with six decimals, so -1 becomes -1.000000, still a valid JSON
  // number.
  return R"({"Category": ")" + category + R"(", "Delay": )" + std::to_string(delay) + "}";
}

// GoogleTest makes a new fixture object for each test, so each has its own game and a manager
// pointer that starts null.
class WindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
  }

  /// Writes the content; `records` are the database's windows, in order.
  void Write(const std::vector<std::string>& records, const std::string& preload = Policy("None", -1),
             const std::string& unload = Policy("All", -1), const std::string& moreSettings = "") {
    std::string data;
    // Only records after the first get a comma in front, so an empty list leaves a valid empty
    // array.
    for (const std::string& record : records) data += (data.empty() ? "" : ",\n") + record;
    // The controller's trigger and state names end in an underscore to match GetGUIAnimationName()
    // for a transition without a window. Its transitions start from any state, so an exit can cut
    // into a running entry. TweenEnded sits at 0.1, the full length of the clip.
    game.Write("assets/windows.json", R"([
      {"$type": "DebuggerSettings", "$name": "DebuggerSettings", "LogInMasterBuild": true, "Profile": "Profile"},
      {"$type": "DebuggerProfile", "$name": "Profile", "OverrideNonColorizedLogWithLevelColor": false},
      {"$type": "WindowIDAsset", "$names": [)" +
                                          std::string(kIds) + R"(]},
      {"$type": "WindowManagerSettings", "$name": "WindowManagerSettings", "databasePath": "Resources/WindowManagerDatabase",
       "canvasPath": "Resources/Canvas", "initPosition": [0, 100, 0], "effectDownSampleFactor": 2,
       "preloadManagement": )" + preload + R"(, "unloadManagement": )" +
                                          unload + moreSettings + R"(},
      {"$type": "WindowManagerDatabase", "$name": "WindowManagerDatabase", "canvas": "windows/canvas", "WindowsData": [
)" + data + R"(]},
      {"$type": "AnimationClip", "$name": "Tween", "length": 0.1,
       "events": [{"time": 0, "method": "TweenStarted"}, {"time": 0.1, "method": "TweenEnded"}]},
      {"$type": "AnimationClip", "$name": "Idle", "length": 1},
      {"$type": "AnimatorController", "$name": "Transitions",
       "parameters": {"Entry_": "trigger", "Exit_": "trigger", "Loop_": "trigger"},
       "layers": [{"name": "Base", "default": "Rest",
                   "states": {"Rest": {}, "Entry_": {"clip": "Tween"}, "Exit_": {"clip": "Tween"},
                              "Loop_": {"clip": "Idle", "loop": true}},
                   "transitions": [{"from": "*", "to": "Entry_", "when": ["Entry_"]},
                                   {"from": "*", "to": "Exit_", "when": ["Exit_"]},
                                   {"from": "*", "to": "Loop_", "when": ["Loop_"]}]}]}
    ])");
    game.Write("templates/windows/canvas.json",
               R"({"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}]})");
    game.Write("templates/views/plain.json", R"({"name": "View", "components": [{"$type": "RectTransform"}]})");
    // The Animator is what lets transitions play; a record that lists animations but uses the
    // plain view makes the manager log an error and change windows at once.
    game.Write("templates/views/animated.json", R"({"name": "View", "components": [{"$type": "RectTransform"},
      {"$type": "Animator", "controller": "Transitions"}]})");
    game.Write("scenes/start.json", R"({"objects": [{"name": "Ground"}]})");
  }

  /// Starts the run and the manager on `start`.
  wm::WindowManager& Start(const std::string& start) {
    game.Start();
    game.Load("start");
    // The raw pointer is borrowed: the fixture does not delete the manager.
    manager = wm::WindowManager::Instance().Get();
    manager->Init(Id(start));
    return *manager;
  }

  engine::Ref<wm::WindowIDAsset> Id(const std::string& name) { return game.Asset<wm::WindowIDAsset>(name); }
  // The form in which log lines name a window: Info becomes Info
  // (Trelvix.WindowManager.WindowIDAsset).
  std::string Text(const std::string& name) { return name + " (Trelvix.WindowManager.WindowIDAsset)"; }
  // Gives null for an identifier without a record, such as one named only as a connection. The
  // returned pointer is borrowed from the manager's list.
  wm::Window* Record(const std::string& name) {
    for (const auto& window : manager->windows) {
      if (window->WindowId == Id(name)) return window.get();
    }
    return nullptr;
  }
  /// The identifiers of the history, newest first.
  std::vector<std::string> History() {
    std::vector<std::string> names;
    for (const auto& id : manager->WindowHistory) names.push_back(id ? id->Name() : "none");
    return names;
  }
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const wm::PopupWindow* popup : manager->PopupStack) names.push_back(popup->WindowId->Name());
    return names;
  }
  /// The windows whose view is on screen.
  std::vector<std::string> Showing() {
    // Names come in the order of the manager's list, not in the order of showing, and two appear
    // while an exit and an entry overlap.
    std::vector<std::string> names;
    for (const auto& window : manager->windows) {
      if (window->IsActive()) names.push_back(window->WindowId->Name());
    }
    return names;
  }
  int Count(std::string_view part) const {
    int count = 0;
    // Adds one for each matching line at any level, however often the text occurs in it.
    for (const auto& line : game.Lines()) count += line.text.find(part) != std::string::npos;
    return count;
  }
  /// How many lines were logged since `from` (an index into the lines).
  std::size_t Mark() const { return game.Lines().size(); }
  // Pass a Mark() taken before the action to skip older lines. Text and level must match on the
  // same line; with nothing logged since, the result is false.
  bool LoggedSince(std::size_t from, std::string_view part, LogLevel level) const {
    for (std::size_t i = from; i < game.Lines().size(); ++i) {
      if (game.Lines()[i].level == level && game.Lines()[i].text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  testing_support::TestGame game;
  // Null until Start() or the test itself sets it; the helpers above use it unchecked.
  wm::WindowManager* manager = nullptr;
};

}  // namespace windows_test
