#include "desktop/script_runner.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/pointer_targets.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace desktop {
namespace {

// The script's one finger. Several fingers at once (a real pinch) would take ids from here up.
constexpr int kFinger = 0;
// Frames of 1/60 s added up in floats fall a hair short of a whole second.
constexpr double kTimeSlack = 1e-6;

std::string Point(engine::Vector2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

bool Holds(const engine::SceneObject& outer, const engine::SceneObject* inner) {
  for (; inner; inner = inner->Parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

/// Every object of the open scenes (those kept across loads too), in hierarchy order.
void Collect(engine::SceneObject& object, std::vector<engine::SceneObject*>& into) {
  into.push_back(&object);
  for (const engine::Ref<engine::SceneObject>& child : object.Children()) {
    if (engine::SceneObject* live = child.Get()) Collect(*live, into);
  }
}

/// A name matches an object whose path is it or ends in "/" and it: a plain name, or the end of a path.
bool Matches(const engine::SceneObject& object, std::string_view name) {
  const std::string path = object.Path();
  if (path == name) return true;
  return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

/// The first line of a logged text, short enough for one line of a failure.
std::string Headline(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (line.size() > 300) line = line.substr(0, 300) + "...";
  return line;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptHost& host, std::filesystem::path screenshotFolder)
    : script_(std::move(script)), host_(host), screenshotFolder_(std::move(screenshotFolder)) {
  blameLine_ = script_.steps.empty() ? 1 : script_.steps.front().line;
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    {
      std::lock_guard lock(linesMutex_);
      lines_.push_back({level, std::string(line)});
    }
    if (previousSink_) previousSink_(level, line);
  });
}

ScriptRunner::~ScriptRunner() { engine::Log::SetSink(std::move(previousSink_)); }

int ScriptRunner::CurrentLine() const {
  if (index_ < script_.steps.size()) return script_.steps[index_].line;
  return script_.steps.empty() ? 1 : script_.steps.back().line;
}

ScriptRunner::Outcome ScriptRunner::Fail(const std::string& message, int line) {
  status_ = Status::Failed;
  failure_ = fmt::format("{}:{}: {}", script_.file, line ? line : CurrentLine(), message);
  return Outcome::Failed;
}

bool ScriptRunner::CheckLog() {
  std::lock_guard lock(linesMutex_);
  for (; linesChecked_ < lines_.size(); ++linesChecked_) {
    const Line& line = lines_[linesChecked_];
    if (line.level < engine::LogLevel::Error) continue;
    const bool expected = std::any_of(allowed_.begin(), allowed_.end(),
                                      [&](const std::string& allowed) { return line.text.find(allowed) != std::string::npos; });
    if (expected) continue;
    ++linesChecked_;
    Fail(fmt::format("{} that no allow-error expected: {}", line.level == engine::LogLevel::Error ? "an error" : "an exception",
                     Headline(line.text)),
         blameLine_);
    return false;
  }
  return true;
}

void ScriptRunner::Next() {
  ++index_;
  phase_ = 0;
  elapsed_ = 0;
  reachedEnd_ = false;
}

ScriptRunner::Status ScriptRunner::Prepare(const std::filesystem::path& dataFolder) {
  for (; index_ < script_.steps.size() && status_ == Status::Running; ++index_) {
    const ScriptStep& step = script_.steps[index_];
    if (step.verb == ScriptVerb::AllowError) {
      allowed_.push_back(step.text);
    } else if (step.verb == ScriptVerb::Fixture) {
      const std::filesystem::path source = script_.folder / "fixtures" / step.name;
      std::error_code error;
      if (!std::filesystem::is_directory(source, error)) {
        Fail(fmt::format("there is no fixture folder {}", source.string()));
        break;
      }
      std::filesystem::create_directories(dataFolder, error);
      std::filesystem::copy(source, dataFolder,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
      if (error)
        Fail(fmt::format("the fixture {} cannot be copied into {}: {}", step.name, dataFolder.string(), error.message()));
    } else {
      break;
    }
  }
  if (status_ == Status::Running) blameLine_ = CurrentLine();
  return status_;
}

ScriptRunner::Status ScriptRunner::BeforeFrame(double seconds) {
  if (status_ == Status::Failed || !CheckLog()) return status_;
  if (status_ == Status::Finished) return status_;
  const bool quit = !engine::Engine::Running() || engine::Engine::Current().QuitRequested();
  if (quit && index_ < script_.steps.size() && script_.steps[index_].verb != ScriptVerb::Restart) {
    Fail(fmt::format("the game quit before the script ended (during line {})", blameLine_));
    return status_;
  }
  while (index_ < script_.steps.size()) {
    const ScriptStep& step = script_.steps[index_];
    blameLine_ = step.line;
    const Outcome outcome = Play(step, seconds);
    if (!CheckLog() || outcome == Outcome::Failed) return status_;
    if (outcome == Outcome::Again) {
      ++phase_;
      elapsed_ += seconds;
      return status_;
    }
    Next();
    if (outcome == Outcome::Last) return status_;
  }
  status_ = Status::Finished;
  return status_;
}

ScriptRunner::Status ScriptRunner::Finish() {
  CheckLog();
  return status_;
}

ScriptRunner::Outcome ScriptRunner::Play(const ScriptStep& step, double seconds) {
  // The one command that may find no engine running: the game quit, and the player launches it again.
  if (step.verb == ScriptVerb::Restart) {
    const std::string problem = host_.Restart();
    if (!problem.empty()) return Fail("the game cannot start again: " + problem);
    return Outcome::Last;
  }
  engine::Engine& engine = engine::Engine::Current();
  engine::Input& input = engine.input;
  const double after = elapsed_ + seconds;  // how long the command will have lasted after the coming frame
  switch (step.verb) {
    case ScriptVerb::Tap:
    case ScriptVerb::DoubleTap:
    case ScriptVerb::TapAt: {
      if (phase_ == 0) {
        if (step.verb == ScriptVerb::TapAt) {
          point_ = step.at;
          const engine::Screen& screen = engine::Screen::Of(engine);
          if (point_.x < 0 || point_.y < 0 || point_.x >= screen.width || point_.y >= screen.height) {
            return Fail(fmt::format("{} is off the screen, which is {}x{}", Point(point_), screen.width, screen.height));
          }
        } else {
          const Sighting sighting = Look(step.name, true);
          if (!sighting.problem.empty()) return Fail(sighting.problem);
          point_ = sighting.centre;
        }
      }
      // Press and release in frames of their own, as a finger does; a double tap is two of them.
      if (phase_ % 2 == 0) {
        input.PressFinger(kFinger, point_);
        return Outcome::Again;
      }
      input.ReleaseFinger(kFinger, point_);
      return step.verb == ScriptVerb::DoubleTap && phase_ == 1 ? Outcome::Again : Outcome::Last;
    }
    case ScriptVerb::LongPress: {
      if (phase_ == 0) {
        const Sighting sighting = Look(step.name, true);
        if (!sighting.problem.empty()) return Fail(sighting.problem);
        point_ = sighting.centre;
        input.PressFinger(kFinger, point_);
        return Outcome::Again;
      }
      if (elapsed_ + kTimeSlack < step.seconds) return Outcome::Again;
      input.ReleaseFinger(kFinger, point_);
      return Outcome::Last;
    }
    case ScriptVerb::Drag:
    case ScriptVerb::DragAt: {
      if (phase_ == 0) {
        if (step.verb == ScriptVerb::Drag) {
          const Sighting sighting = Look(step.name, true);
          if (!sighting.problem.empty()) return Fail(sighting.problem);
          start_ = sighting.centre;
        } else {
          start_ = step.at;
        }
        input.PressFinger(kFinger, start_);
        return Outcome::Again;
      }
      if (reachedEnd_) {
        input.ReleaseFinger(kFinger, start_ + step.delta);
        return Outcome::Last;
      }
      // The finger moves evenly from the press over the duration, then lifts in a frame of its own where it stopped.
      const double share = step.seconds > 0 ? std::min(1.0, elapsed_ / step.seconds) : 1.0;
      reachedEnd_ = share + kTimeSlack >= 1.0;
      input.MoveFinger(kFinger, reachedEnd_ ? start_ + step.delta : start_ + step.delta * static_cast<float>(share));
      return Outcome::Again;
    }
    case ScriptVerb::Pinch: input.AddPinch(step.amount); return Outcome::Last;
    case ScriptVerb::Twist: input.AddTwist(step.amount); return Outcome::Last;
    case ScriptVerb::Back:
    case ScriptVerb::Key: {
      const engine::Key key = step.verb == ScriptVerb::Back ? engine::Key::Back : step.key;
      if (phase_ == 0) {
        input.SetKey(key, true);
        return Outcome::Again;
      }
      if (elapsed_ + kTimeSlack < step.seconds) return Outcome::Again;
      input.SetKey(key, false);
      return Outcome::Last;
    }
    case ScriptVerb::Wait:
      if (step.seconds <= 0) return Outcome::Done;
      return after + kTimeSlack >= step.seconds ? Outcome::Last : Outcome::Again;
    case ScriptVerb::WaitFor:
    case ScriptVerb::WaitGone: {
      const Sighting sighting = Look(step.name, false);
      const bool shows = sighting.problem.empty();
      if (shows == (step.verb == ScriptVerb::WaitFor)) return Outcome::Done;
      if (elapsed_ + kTimeSlack >= step.seconds) {
        if (step.verb == ScriptVerb::WaitFor) {
          return Fail(fmt::format("\"{}\" did not show within {} s: {}", step.name, step.seconds, sighting.problem));
        }
        return Fail(
            fmt::format("\"{}\" still shows at {} after {} s", sighting.object->Path(), Point(sighting.centre), step.seconds));
      }
      return Outcome::Again;
    }
    case ScriptVerb::ExpectVisible:
    case ScriptVerb::ExpectHidden: {
      const Sighting sighting = Look(step.name, false);
      if (step.verb == ScriptVerb::ExpectVisible && !sighting.problem.empty()) return Fail(sighting.problem);
      if (step.verb == ScriptVerb::ExpectHidden && sighting.problem.empty()) {
        return Fail(fmt::format("\"{}\" shows at {}", sighting.object->Path(), Point(sighting.centre)));
      }
      return Outcome::Done;
    }
    case ScriptVerb::ExpectText: return ExpectText(step);
    case ScriptVerb::ExpectLog: return ExpectLog(step);
    case ScriptVerb::AllowError: allowed_.push_back(step.text); return Outcome::Done;
    case ScriptVerb::Screenshot: return Screenshot(step);
    case ScriptVerb::Pause: engine.NotifyPause(true); return Outcome::Last;
    case ScriptVerb::Resume: engine.NotifyPause(false); return Outcome::Last;
    case ScriptVerb::FocusLost: engine.NotifyFocus(false); return Outcome::Last;
    case ScriptVerb::FocusGained: engine.NotifyFocus(true); return Outcome::Last;
    case ScriptVerb::Restart: return Outcome::Last;  // done above
    case ScriptVerb::Fixture: return Outcome::Done;  // copied by Prepare, before the game started
    case ScriptVerb::AnswerDialog: {
      const std::string problem = host_.AnswerSystemDialog(step.answer);
      return problem.empty() ? Outcome::Last : Fail(problem);
    }
    case ScriptVerb::LookAt: return MoveTowards(step, false);
    case ScriptVerb::WalkTo: return MoveTowards(step, true);
  }
  return Outcome::Done;
}

ScriptRunner::Sighting ScriptRunner::Look(const std::string& name, bool touch) const {
  engine::Engine& engine = engine::Engine::Current();
  std::vector<engine::SceneObject*> all;
  for (engine::Scene scene : engine.scenes.Open()) {
    for (engine::SceneObject* root : engine.scenes.Roots(scene)) Collect(*root, all);
  }
  std::vector<engine::SceneObject*> matches;
  for (engine::SceneObject* object : all) {
    if (Matches(*object, name)) matches.push_back(object);
  }
  if (matches.empty()) return {nullptr, {0, 0}, fmt::format("there is no object \"{}\"", name)};
  // Of several of one name, the player means the one that shows; else say what is wrong with an active one.
  Sighting first;
  for (engine::SceneObject* object : matches) {
    Sighting sighting = Check(*object, touch);
    if (sighting.problem.empty()) return sighting;
    if (!first.object || (!first.object->ActiveInHierarchy() && object->ActiveInHierarchy())) first = std::move(sighting);
  }
  return first;
}

ScriptRunner::Sighting ScriptRunner::Check(engine::SceneObject& object, bool touch) const {
  engine::Engine& engine = engine::Engine::Current();
  Sighting sighting{&object, {0, 0}, {}};
  const std::string path = object.Path();
  if (!object.ActiveInHierarchy()) {
    sighting.problem = fmt::format("\"{}\" is inactive", path);
    return sighting;
  }
  const engine::PointerTargetList& targets = engine.State<engine::PointerTargetList>();
  const std::optional<engine::Rect> rect = targets.ScreenRect(object);
  if (!rect) {
    sighting.problem = fmt::format("\"{}\" is not shown on screen", path);
    return sighting;
  }
  sighting.centre = rect->Center();
  const engine::Screen& screen = engine::Screen::Of(engine);
  if (!engine::Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}.Contains(sighting.centre)) {
    sighting.problem = fmt::format("\"{}\" is off the screen: its centre is at {}", path, Point(sighting.centre));
    return sighting;
  }
  // A tap must reach the object itself (or a part of it). To be seen, it is enough that nothing else lies on
  // top: a label inside a button is reached through the button, and a picture that takes no touch reaches
  // nothing.
  const engine::SceneObject* hit = targets.Hit(sighting.centre);
  if (touch && !hit) {
    sighting.problem = fmt::format("a touch at the centre of \"{}\", {}, reaches nothing", path, Point(sighting.centre));
  } else if (hit && !Holds(object, hit) && (touch || !Holds(*hit, &object))) {
    sighting.problem = Holds(*hit, &object)
                           ? fmt::format("a touch at the centre of \"{}\", {}, reaches \"{}\", which holds it", path,
                                         Point(sighting.centre), hit->Path())
                           : fmt::format("\"{}\" is covered by \"{}\" at {}", path, hit->Path(), Point(sighting.centre));
  }
  return sighting;
}

ScriptRunner::Outcome ScriptRunner::ExpectText(const ScriptStep& step) {
  const Sighting sighting = Look(step.name, false);
  if (!sighting.problem.empty()) return Fail(sighting.problem);
  std::vector<engine::SceneObject*> parts;
  Collect(*sighting.object, parts);
  std::string shown;
  for (engine::SceneObject* part : parts) {
    if (!part->ActiveInHierarchy()) continue;
    for (const engine::Ref<engine::Component>& component : part->Components()) {
      const auto* text = dynamic_cast<const engine::Text*>(component.Get());
      if (!text || !text->Enabled()) continue;
      if (text->text == step.text) return Outcome::Done;
      shown += fmt::format("{}\"{}\"", shown.empty() ? "" : ", ", text->text);
    }
  }
  if (shown.empty()) return Fail(fmt::format("\"{}\" shows no text", sighting.object->Path()));
  return Fail(fmt::format("\"{}\" shows {}, not \"{}\"", sighting.object->Path(), shown, step.text));
}

ScriptRunner::Outcome ScriptRunner::ExpectLog(const ScriptStep& step) {
  bool found = false;
  {
    std::lock_guard lock(linesMutex_);
    // The next expect-log looks after the line found, so that a row of them checks the order too.
    for (std::size_t i = logMark_; i < lines_.size() && !found; ++i) {
      if (lines_[i].text.find(step.text) != std::string::npos) {
        found = true;
        logMark_ = i + 1;
      }
    }
  }
  if (!found) {
    const std::string since = logMarkLine_ ? fmt::format("the one that line {} found", logMarkLine_) : "the start";
    return Fail(fmt::format("no line containing \"{}\" was logged after {}", step.text, since));
  }
  logMarkLine_ = step.line;
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptStep& step) {
  const std::filesystem::path path = screenshotFolder_ / step.name;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return Fail(fmt::format("the folder {} cannot be made: {}", path.parent_path().string(), error.message()));
  const std::string problem = host_.Screenshot(path);
  if (!problem.empty()) return Fail(problem);
  engine::Log::Info("screenshot: {}", path.string());
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::MoveTowards(const ScriptStep&, bool) {
  // Once the room has a camera, this turns the phone (look-at) or walks it (walk-to) with the same keys a
  // player holds, until the object is in the middle of the screen or close by.
  return Fail("the world has no camera yet");
}

}  // namespace desktop
