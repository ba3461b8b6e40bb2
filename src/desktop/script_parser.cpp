/*
 * Turns a script's text into a list of steps, one line at a time. LineReader splits the line into
 * words, the first word picks a Command, and that command's usage string tells which field each
 * argument fills. Slots reads the usage string and Assign converts and stores each word. The first
 * mistake throws a ScriptError with the file and line, so no partial script is returned.
 */
#include "desktop/script_parser.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "desktop/options.h"

namespace desktop {
namespace {

/// A command and its arguments as the documentation writes them. Placeholders name the field that an argument
/// fills (see Assign); a bracketed one may be left out, and then `defaultSeconds` or `defaultAmount` holds.
struct Command {
  std::string_view word;
  ScriptVerb verb;
  // Serves twice: Slots parses it to learn the arguments, and error messages quote it. A change to
  // it therefore changes what is accepted.
  std::string_view usage;
  float defaultSeconds = 0;
  float defaultAmount = 0;
};

// A placeholder used here needs a branch of exactly the same spelling in Assign, which passes over
// those it does not know. The usage of "reach" is not parsed, as ParseScript handles that command
// itself.
constexpr Command kCommands[] = {
    {"tap", ScriptVerb::Tap, "NAME"},
    {"tap-at", ScriptVerb::TapAt, "X Y"},
    {"double-tap", ScriptVerb::DoubleTap, "NAME"},
    {"long-press", ScriptVerb::LongPress, "NAME [SECONDS]", 1.0f},
    {"drag", ScriptVerb::Drag, "NAME DX DY [SECONDS]", 0.5f},
    {"drag-at", ScriptVerb::DragAt, "X Y DX DY [SECONDS]", 0.5f},
    {"pinch", ScriptVerb::Pinch, "AMOUNT"},
    {"twist", ScriptVerb::Twist, "DEGREES"},
    {"back", ScriptVerb::Back, ""},
    {"key", ScriptVerb::Key, "KEY [SECONDS]", 0.5f},
    {"wait", ScriptVerb::Wait, "SECONDS"},
    {"wait-for", ScriptVerb::WaitFor, "NAME [TIMEOUT]", 10.0f},
    {"wait-gone", ScriptVerb::WaitGone, "NAME [TIMEOUT]", 10.0f},
    {"expect-visible", ScriptVerb::ExpectVisible, "NAME"},
    {"expect-hidden", ScriptVerb::ExpectHidden, "NAME"},
    {"expect-text", ScriptVerb::ExpectText, "NAME TEXT"},
    {"expect-log", ScriptVerb::ExpectLog, "TEXT"},
    {"allow-error", ScriptVerb::AllowError, "TEXT"},
    {"screenshot", ScriptVerb::Screenshot, "FILE"},
    {"pause", ScriptVerb::Pause, ""},
    {"resume", ScriptVerb::Resume, ""},
    {"focus-lost", ScriptVerb::FocusLost, ""},
    {"focus-gained", ScriptVerb::FocusGained, ""},
    {"restart", ScriptVerb::Restart, ""},
    {"fixture", ScriptVerb::Fixture, "FOLDER"},
    {"scene", ScriptVerb::Scene, "NAME"},
    {"answer-dialog", ScriptVerb::AnswerDialog, "allow|deny|deny-forever"},
    {"look-at", ScriptVerb::LookAt, "NAME [SECONDS]", kAtTurningSpeed},
    {"walk-to", ScriptVerb::WalkTo, "NAME [DISTANCE]", 0, 1.0f},
    {"reach", ScriptVerb::Reach, "NAME [VIA...]"},
    {"relaunch-after-quit", ScriptVerb::RelaunchAfterQuit, ""},
};

struct KeyWord {
  std::string_view word;
  engine::Key key;
};
// The order here is the order in which the unknown-key message lists the words.
constexpr KeyWord kKeys[] = {
    {"forward", engine::Key::Forward},
    {"backward", engine::Key::Backward},
    {"left", engine::Key::Left},
    {"right", engine::Key::Right},
    {"up", engine::Key::Up},
    {"down", engine::Key::Down},
    {"turn-left", engine::Key::TurnLeft},
    {"turn-right", engine::Key::TurnRight},
    {"turn-up", engine::Key::TurnUp},
    {"turn-down", engine::Key::TurnDown},
};

// Made anew for each line, so that Fail can give the position. It refers to the caller's file
// name, which must outlive it.
class LineReader {
 public:
  LineReader(const std::string& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& message) const { throw ScriptError(file_, line_, message); }

  /// The words of a line: blanks separate them, double quotes keep blanks (with \" and \\ inside), and a `#`
  /// that begins a word starts a comment.
  std::vector<std::string> Words(std::string_view text) const {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
      // Carriage returns count as blanks, so scripts with Windows line endings read the same.
      if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
        ++i;
        continue;
      }
      // Tested only where a word begins: a#b is one word, and a quoted "#1" keeps its sign.
      if (text[i] == '#') break;
      std::string word;
      if (text[i] == '"') {
        // Positions count from 0 here and are reported from 1, hence the + 1 in the messages.
        const std::size_t opened = i++;
        bool closed = false;
        while (i < text.size()) {
          const char c = text[i++];
          if (c == '"') {
            closed = true;
            break;
          }
          // A backslash escapes only a quote or another backslash; before any other character it
          // stays in the word as written.
          if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
            word += text[i++];
          } else {
            word += c;
          }
        }
        if (!closed) Fail(fmt::format("the quote opened at column {} is not closed", opened + 1));
        if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
          Fail(fmt::format("a closing quote must end its word (column {})", i + 1));
        }
      } else {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
          if (text[i] == '"') Fail(fmt::format("a quote inside a word (column {}); quote the whole word", i + 1));
          word += text[i++];
        }
      }
      // A pair of quotes with nothing between them still gives a word, an empty one, so it counts
      // as an argument and is left to Assign to judge.
      words.push_back(std::move(word));
    }
    return words;
  }

  float Number(const std::string& word, std::string_view what) const {
    float value = 0;
    const char* end = word.data() + word.size();
    // std::from_chars does not accept a leading plus, so it is stepped over: +5 reads as 5.
    const char* first = word.data() + (!word.empty() && word[0] == '+');
    const auto [stop, error] = std::from_chars(first, end, value);
    // The whole word must be used up, so 1.5 passes and 1.5s fails because `stop` is short of
    // `end`. The finite check turns away "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
      Fail(fmt::format("\"{}\" is not a number (for {})", word, what));
    }
    return value;
  }

  /// Fills the field that the placeholder `slot` names from `word`.
  void Assign(ScriptStep& step, std::string_view slot, const std::string& word) const {
    // All three share step.name; the verb tells later code how to read it.
    if (slot == "NAME" || slot == "FILE" || slot == "FOLDER") {
      if (word.empty()) Fail(fmt::format("the {} is empty", slot == "NAME" ? "name" : slot == "FILE" ? "file" : "folder"));
      step.name = word;
    } else if (slot == "TEXT") {
      if (word.empty()) Fail("the text is empty, which every line would match");
      step.text = word;
    } else if (slot == "X") {
      step.at.x = Number(word, slot);
    } else if (slot == "Y") {
      step.at.y = Number(word, slot);
    } else if (slot == "DX") {
      step.delta.x = Number(word, slot);
    } else if (slot == "DY") {
      step.delta.y = Number(word, slot);
    } else if (slot == "AMOUNT" || slot == "DEGREES") {
      // These may be negative, unlike DISTANCE, which fills the same field.
      step.amount = Number(word, slot);
    } else if (slot == "DISTANCE") {
      step.amount = Number(word, slot);
      if (step.amount < 0) Fail(fmt::format("DISTANCE cannot be negative ({})", word));
    } else if (slot == "SECONDS" || slot == "TIMEOUT") {
      // A timeout and a duration share step.seconds, so the command's defaultSeconds serves for
      // either.
      step.seconds = Number(word, slot);
      if (step.seconds < 0) Fail(fmt::format("{} cannot be negative ({})", slot, word));
    } else if (slot == "KEY") {
      for (const KeyWord& key : kKeys) {
        if (key.word == word) {
          step.key = key.key;
          return;
        }
      }
      std::string known;
      for (const KeyWord& key : kKeys) known += fmt::format("{}{}", known.empty() ? "" : ", ", key.word);
      Fail(fmt::format("unknown key \"{}\" (the keys are {})", word, known));
    } else if (slot == "allow|deny|deny-forever") {
      // The usage string has no blanks between the choices, so Slots delivers all of it as one
      // placeholder, compared here as a whole.
      if (word == "allow") {
        step.answer = DialogAnswer::Allow;
      } else if (word == "deny") {
        step.answer = DialogAnswer::Deny;
      } else if (word == "deny-forever") {
        step.answer = DialogAnswer::DenyForever;
      } else {
        Fail(fmt::format("\"{}\" is no answer: allow, deny or deny-forever", word));
      }
    }
  }

 private:
  const std::string& file_;
  int line_;
};

// Splits a usage string into placeholder names and counts those that must be given: "NAME DX DY
// [SECONDS]" gives four slots with `required` at 3, and an empty string gives none. Arguments are
// matched by position, so optional ones must come last. The views point into `usage`, which must
// outlive them.
std::vector<std::string_view> Slots(std::string_view usage, int& required) {
  std::vector<std::string_view> slots;
  required = 0;
  std::size_t start = 0;
  while (start < usage.size()) {
    std::size_t end = usage.find(' ', start);
    if (end == std::string_view::npos) end = usage.size();
    std::string_view slot = usage.substr(start, end - start);
    if (slot.front() == '[') {
      // Drops both brackets: "[SECONDS]" has 9 characters, and the 7 after the first are kept.
      slot = slot.substr(1, slot.size() - 2);
    } else {
      ++required;
    }
    slots.push_back(slot);
    start = end + 1;
  }
  return slots;
}

// Judges the path by its parts without touching the disk. Any ".." part is refused, even in
// a/../b.png, whereas a name such as a..b.png passes. The ending is compared with its case, so
// .PNG is refused.
void CheckFile(const LineReader& reader, const std::string& file) {
  const std::filesystem::path path(file);
  if (path.is_absolute())
    reader.Fail(fmt::format("the screenshot's file \"{}\" must be relative to the screenshot folder", file));
  for (const auto& part : path) {
    if (part == "..") reader.Fail(fmt::format("the screenshot's file \"{}\" must stay inside the screenshot folder", file));
  }
  if (path.extension() != ".png") reader.Fail(fmt::format("the screenshot's file \"{}\" must end in .png", file));
}

}  // namespace

ScriptError::ScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)), line_(line) {}

Script ParseScript(std::string_view text, const std::string& file) {
  Script script;
  script.file = file;
  bool played = false;  // a command other than fixture or allow-error came before
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Steps past the newline; for a last line without one this exceeds the text's size and ends
    // the loop.
    start = end + 1;
    ++number;
    if (end == text.size() && line.empty()) break;

    const LineReader reader(file, number);
    std::vector<std::string> words = reader.Words(line);
    if (words.empty()) continue;
    const Command* command = nullptr;
    for (const Command& known : kCommands) {
      if (known.word == words[0]) command = &known;
    }
    if (!command) reader.Fail(fmt::format("unknown command \"{}\"", words[0]));

    if (command->verb == ScriptVerb::Reach) {
      // The one command with any number of arguments: the object, then the buttons on the way to it.
      if (words.size() < 2) reader.Fail("reach takes NAME [VIA...], not 0 arguments");
      ScriptStep step;
      step.verb = ScriptVerb::Reach;
      step.line = number;
      // The first argument is the target and the rest go to `via` in order: "reach A B C" gives
      // the name A and the buttons B and C.
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].empty()) reader.Fail("the name is empty");
        (i == 1 ? step.name : step.via.emplace_back()) = words[i];
      }
      played = true;
      script.steps.push_back(std::move(step));
      continue;
    }

    int required = 0;
    const std::vector<std::string_view> slots = Slots(command->usage, required);
    // The command word itself is not counted. For drag, with three required slots of four, 3 or 4
    // arguments pass and 2 or 5 fail.
    const int given = static_cast<int>(words.size()) - 1;
    if (given < required || given > static_cast<int>(slots.size())) {
      if (slots.empty()) reader.Fail(fmt::format("{} takes no arguments, not {}", command->word, given));
      reader.Fail(fmt::format("{} takes {}, not {} argument{}", command->word, command->usage, given, given == 1 ? "" : "s"));
    }
    ScriptStep step;
    step.verb = command->verb;
    step.line = number;
    // Defaults go in before the arguments, which then overwrite them: "long-press Ok" holds for 1
    // second, "long-press Ok 2" for 2.
    step.seconds = command->defaultSeconds;
    step.amount = command->defaultAmount;
    for (int i = 0; i < given; ++i) reader.Assign(step, slots[i], words[i + 1]);

    // Becomes a flag of the whole script instead of a step. It leaves `played` alone, so it may
    // stand on any line, even before a fixture.
    if (step.verb == ScriptVerb::RelaunchAfterQuit) {
      script.relaunchAfterQuit = true;
      continue;
    }
    if (step.verb == ScriptVerb::Screenshot) CheckFile(reader, step.name);
    if (step.verb == ScriptVerb::Fixture && played) {
      reader.Fail("fixture must come before every command that plays: it fills the data folder before the game starts");
    }
    if (step.verb == ScriptVerb::Scene && played) {
      reader.Fail("scene must come before every command that plays: it names the scene the game starts in");
    }
    if (step.verb == ScriptVerb::Scene && !IsSceneName(step.name)) {
      reader.Fail(fmt::format("\"{}\" is not a scene name: letters, digits and _ only", step.name));
    }
    // These three leave `played` false, so they can precede one another in any order. Any other
    // step, even a wait, closes the door to later fixture and scene lines.
    if (step.verb != ScriptVerb::Fixture && step.verb != ScriptVerb::Scene && step.verb != ScriptVerb::AllowError) played = true;
    script.steps.push_back(std::move(step));
  }
  return script;
}

// Sets the script's folder, which ParseScript leaves untouched as it knows the file only by name.
// An empty file gives a script without steps, not an error.
Script LoadScript(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path.string(), 0, "the script cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Script script = ParseScript(text.str(), path.string());
  script.folder = path.parent_path();
  return script;
}

}  // namespace desktop
