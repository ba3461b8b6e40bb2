#pragma once
// Reading a play script: one command a line, `#` comments and blank lines, names with blanks in double quotes.
// The result is plain data, checked as far as it can be without the game (command names, the count and form of
// their arguments, key names); the script runner plays it. docs/scripts.md describes the language.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/input.h"

namespace desktop {

enum class ScriptVerb {
  Tap,
  TapAt,
  DoubleTap,
  LongPress,
  Drag,
  DragAt,
  Pinch,
  Twist,
  Back,
  Key,
  Wait,
  WaitFor,
  WaitGone,
  ExpectVisible,
  ExpectHidden,
  ExpectText,
  ExpectLog,
  AllowError,
  Screenshot,
  Pause,
  Resume,
  FocusLost,
  FocusGained,
  Restart,
  Fixture,
  Scene,
  AnswerDialog,
  LookAt,
  WalkTo,
  Reach,
  RelaunchAfterQuit,
};

/// The answers of a system dialog, in the order the phone shows them.
enum class DialogAnswer { Allow, Deny, DenyForever };

/// The seconds of a look-at that takes as long as the phone's own turning speed needs.
inline constexpr float kAtTurningSpeed = -1;

/// One command of a script. Which fields mean something depends on the verb; the others keep their defaults.
struct ScriptStep {
  ScriptVerb verb = ScriptVerb::Wait;
  int line = 0;              ///< from 1
  std::string name;          ///< the object's name or path, the screenshot's file or the fixture's folder
  std::string text;          ///< the text of expect-text, expect-log and allow-error
  engine::Vector2 at{0};     ///< tap-at and drag-at: logical pixels from the bottom left
  engine::Vector2 delta{0};  ///< drags: logical pixels, y up
  /// How long a press, key, drag, wait or look-at lasts; a wait-for's timeout. A look-at without one has
  /// kAtTurningSpeed: it turns as fast as the phone turns.
  float seconds = 0;
  float amount = 0;  ///< pinch (positive spreads the fingers), twist (degrees), walk-to's distance (metres)
  engine::Key key = engine::Key::Forward;
  DialogAnswer answer = DialogAnswer::Allow;
  std::vector<std::string> via;  ///< reach: the buttons it presses on its way, in order of preference
};

struct Script {
  std::string file;              ///< as given, for messages
  std::filesystem::path folder;  ///< the script's folder: fixtures are found in its fixtures/
  std::vector<ScriptStep> steps;
  /// When the game quits before the end, it is launched again and the command in play starts over (a random
  /// player's child relaunches the app; the script's `relaunch-after-quit` line); otherwise the script fails.
  bool relaunchAfterQuit = false;
};

/// A script that cannot be read; what() is "FILE:LINE: what is wrong".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

/// Reads the text of a script called `file` (a name for messages). Throws ScriptError at the first bad line.
Script ParseScript(std::string_view text, const std::string& file);
/// Reads a script file. Throws ScriptError, with line 0 when the file cannot be read.
Script LoadScript(const std::filesystem::path& path);

}  // namespace desktop
