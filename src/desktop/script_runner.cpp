#include "desktop/script_runner.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "desktop/simulated_tracking.h"
#include "engine/input/pointer_targets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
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

/// Whether an object belongs to the user interface: a widget, or anything under a canvas.
bool InInterface(const engine::SceneObject& object) {
  if (object.GetComponent<engine::ui::RectTransform>()) return true;
  for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
    if (at->GetComponent<engine::ui::Canvas>()) return true;
  }
  return false;
}

/// The box around the meshes drawn by an object and its parts: enabled mesh renderers on active objects, of
/// layers that `camera` draws (any layer without one). `renderers` counts every enabled one, seen or not.
engine::Bounds DrawnBounds(const engine::SceneObject& object, const engine::Camera* camera, int& renderers) {
  std::vector<engine::SceneObject*> parts;
  Collect(const_cast<engine::SceneObject&>(object), parts);
  engine::Bounds bounds;
  for (const engine::SceneObject* part : parts) {
    if (!part->ActiveInHierarchy()) continue;
    for (const engine::Ref<engine::Component>& component : part->Components()) {
      const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component.Get());
      if (!renderer || !renderer->IsActiveAndEnabled()) continue;
      ++renderers;
      const engine::Bounds box = renderer->WorldBounds();
      if (box.Empty() || (camera && !camera->Sees(part->layer))) continue;
      bounds.Encapsulate(box.min);
      bounds.Encapsulate(box.max);
    }
  }
  return bounds;
}

/// Where a player looks to see an object of the world: the middle of what it draws, else its position.
engine::Vector3 WorldCentre(const engine::SceneObject& object) {
  int renderers = 0;
  const engine::Bounds bounds = DrawnBounds(object, nullptr, renderers);
  return bounds.Empty() ? object.Position() : bounds.Center();
}

/// The camera that the world is seen through: the main one, else the tracking rig's.
engine::Camera* WorldCamera(engine::Engine& engine) {
  if (engine::Camera* main = engine::Camera::Main()) return main;
  const device::Tracking* tracking = engine.Service<device::Tracking>();
  engine::Camera* rig = tracking ? tracking->RigCamera() : nullptr;
  return rig && rig->IsActiveAndEnabled() ? rig : nullptr;
}

/// An angle in degrees brought into (-180, 180].
float Wrapped(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

/// Moves `from` towards `to` by at most `step`.
float Towards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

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
  reachStage_ = ReachStage::Look;
  reachTries_ = 0;
}

ScriptRunner::Status ScriptRunner::Prepare(const std::filesystem::path& dataFolder) {
  for (; index_ < script_.steps.size() && status_ == Status::Running; ++index_) {
    const ScriptStep& step = script_.steps[index_];
    if (step.verb == ScriptVerb::AllowError) {
      allowed_.push_back(step.text);
    } else if (step.verb == ScriptVerb::Scene) {
      firstScene_ = step.name;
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
    if (!script_.relaunchAfterQuit) {
      Fail(fmt::format("the game quit before the script ended (during line {})", blameLine_));
      return status_;
    }
    engine::Log::Info("script: the game quit during line {}; it is launched again", blameLine_);
    if (const std::string problem = host_.Restart(); !problem.empty()) {
      Fail("the game cannot start again: " + problem);
      return status_;
    }
    phase_ = 0;
    elapsed_ = 0;
    reachedEnd_ = false;
    reachStage_ = ReachStage::Look;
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
    case ScriptVerb::Reach: return Reach(step);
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
    case ScriptVerb::Restart: return Outcome::Last;            // done above
    case ScriptVerb::Fixture: return Outcome::Done;            // copied by Prepare, before the game started
    case ScriptVerb::Scene: return Outcome::Done;              // taken by Prepare, before the game started
    case ScriptVerb::RelaunchAfterQuit: return Outcome::Done;  // a setting of the whole script, read with it
    case ScriptVerb::AnswerDialog: {
      const std::string problem = host_.AnswerSystemDialog(step.answer);
      return problem.empty() ? Outcome::Last : Fail(problem);
    }
    case ScriptVerb::LookAt: return MoveTowards(step, seconds, false);
    case ScriptVerb::WalkTo: return MoveTowards(step, seconds, true);
  }
  return Outcome::Done;
}

namespace {

/// Whether every picture of the object is fully transparent, so that it hides nothing behind it.
bool DrawsNothing(const engine::SceneObject& object) {
  bool any = false;
  for (const engine::Ref<engine::Component>& component : object.Components()) {
    const auto* graphic = dynamic_cast<const engine::ui::Graphic*>(component.Get());
    if (!graphic || !graphic->Enabled()) continue;
    if (graphic->color.w > 0) return false;
    any = true;
  }
  return any;
}

}  // namespace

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
    if (!InInterface(object)) return CheckWorld(object, touch);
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

ScriptRunner::Sighting ScriptRunner::CheckWorld(engine::SceneObject& object, bool touch) const {
  engine::Engine& engine = engine::Engine::Current();
  Sighting sighting{&object, {0, 0}, {}};
  const std::string path = object.Path();
  engine::Camera* camera = WorldCamera(engine);
  int renderers = 0;
  const engine::Bounds bounds = DrawnBounds(object, camera, renderers);
  if (renderers == 0) {
    sighting.problem = fmt::format("\"{}\" is not shown on screen", path);
    return sighting;
  }
  if (!camera) {
    sighting.problem = fmt::format("\"{}\" is not shown on screen: the world has no camera", path);
    return sighting;
  }
  if (bounds.Empty()) {
    sighting.problem =
        fmt::format("\"{}\" is not shown on screen: the camera \"{}\" draws none of its meshes", path, camera->Owner().Path());
    return sighting;
  }
  // The camera's picture covers the whole screen (a target's is stretched over it).
  const engine::Vector3 projected = camera->WorldToScreenPoint(bounds.Center());
  const engine::Screen& screen = engine::Screen::Of(engine);
  sighting.centre = {projected.x / static_cast<float>(camera->PixelWidth()) * static_cast<float>(screen.width),
                     projected.y / static_cast<float>(camera->PixelHeight()) * static_cast<float>(screen.height)};
  if (projected.z <= camera->WorldNear() || projected.z >= camera->WorldFar()) {
    const std::string where = projected.z <= 0 ? fmt::format("{:.2f} m behind it", -projected.z)
                              : projected.z <= camera->WorldNear()
                                  ? fmt::format("{:.2f} m in front, nearer than its near plane", projected.z)
                                  : fmt::format("{:.0f} m away, beyond its far plane", projected.z);
    sighting.problem = fmt::format("\"{}\" is out of the camera's sight: its centre is {}", path, where);
    return sighting;
  }
  if (!engine::Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}.Contains(sighting.centre)) {
    sighting.problem = fmt::format("\"{}\" is off the screen: its centre is at {}", path, Point(sighting.centre));
    return sighting;
  }
  // A touch goes to the world unless something of the interface takes it first, and the game then finds what
  // it reached with a ray of its own: a tap asks nothing more than being seen. To be seen, a pane that takes
  // touches but draws nothing (a popup's clear backdrop) does not hide it.
  const engine::SceneObject* hit = engine.State<engine::PointerTargetList>().Hit(sighting.centre);
  if (hit && !Holds(object, hit) && (touch || !DrawsNothing(*hit))) {
    sighting.problem = fmt::format("\"{}\" is covered by \"{}\" at {}", path, hit->Path(), Point(sighting.centre));
  }
  return sighting;
}

engine::SceneObject* ScriptRunner::FindInWorld(const std::string& name, std::string& problem) const {
  engine::Engine& engine = engine::Engine::Current();
  std::vector<engine::SceneObject*> all;
  for (engine::Scene scene : engine.scenes.Open()) {
    for (engine::SceneObject* root : engine.scenes.Roots(scene)) Collect(*root, all);
  }
  problem = fmt::format("there is no object \"{}\"", name);
  bool active = false;  // the problem is about an active object
  for (engine::SceneObject* object : all) {
    if (!Matches(*object, name)) continue;
    if (object->ActiveInHierarchy() && !InInterface(*object)) return object;
    if (object->ActiveInHierarchy()) {
      problem = fmt::format("\"{}\" is in the user interface, not in the world", object->Path());
      active = true;
    } else if (!active) {
      problem = fmt::format("\"{}\" is inactive", object->Path());
    }
  }
  return nullptr;
}

ScriptRunner::Outcome ScriptRunner::MoveTowards(const ScriptStep& step, double seconds, bool walk) {
  constexpr double kGiveUpAfter = 30;  // seconds: a turn takes at most 2.6, a walk across the room 8
  constexpr float kTilt = 85;          // degrees: the phone's tilt stops there
  std::string problem;
  const engine::SceneObject* object = FindInWorld(step.name, problem);
  if (!object) return Fail(problem);
  engine::Engine& engine = engine::Engine::Current();
  auto* phone = dynamic_cast<SimulatedTracking*>(engine.Service<device::Tracking>());
  if (!phone) return Fail("the phone has no simulated tracking to turn or walk");
  engine::Camera* camera = phone->RigCamera();
  if (!camera) return Fail("the world has no camera: the game has not given tracking its rig");
  if (phone->State() == device::TrackingState::Stopped) {
    return Fail("tracking is stopped, so the phone's camera does not follow the phone");
  }
  // The rig's offset carries tracking space (the phone's) into the world.
  const engine::SceneObject* offset = camera->Owner().Parent();
  const engine::Vector3 target = offset ? offset->InverseTransformPoint(WorldCentre(*object)) : WorldCentre(*object);

  const float frame = static_cast<float>(seconds);
  const engine::Vector3 before = phone->PhonePosition();
  engine::Vector3 position = before;
  engine::Vector2 stand{0};
  float stride = 0;
  if (walk) {
    // Along the floor, at the height the phone is held, to the point DISTANCE short of the object (or back
    // to it, when the phone is closer), at walking speed.
    const engine::Vector2 from{before.x, before.z}, to{target.x, target.z};
    const float radians = glm::radians(phone->Yaw());
    const engine::Vector2 away =
        glm::length(to - from) > 1e-4f ? glm::normalize(to - from) : engine::Vector2{std::sin(radians), std::cos(radians)};
    stand = to - away * step.amount;
    stride = SimulatedTracking::kWalkSpeed * frame;
    const float remaining = glm::length(stand - from);
    const engine::Vector2 next = remaining <= stride ? stand : from + (stand - from) * (stride / remaining);
    position = {next.x, before.y, next.y};
  }
  // The view's middle on the object: yaw from +z towards +x, pitch positive looking down.
  const engine::Vector3 towards = target - position;
  const float level = glm::length(engine::Vector2{towards.x, towards.z});
  const float yaw = level > 1e-4f ? glm::degrees(std::atan2(towards.x, towards.z)) : phone->Yaw();
  const float pitch = glm::degrees(std::atan2(-towards.y, level));
  if (!walk && std::abs(pitch) > kTilt) {
    return Fail(fmt::format("\"{}\" lies {:.0f} degrees {} the phone, which tilts at most {:.0f}", object->Path(),
                            std::abs(pitch), pitch > 0 ? "below" : "above", kTilt));
  }
  const float aimPitch = std::clamp(pitch, -kTilt, kTilt);

  float nextYaw = 0, nextPitch = 0;
  bool turned = false;
  if (phase_ == 0) startAngles_ = {phone->Yaw(), phone->Pitch()};
  if (!walk && step.seconds != kAtTurningSpeed) {
    // Evenly over the seconds given, from where the phone pointed.
    const double share = step.seconds > 0 ? std::min(1.0, (elapsed_ + seconds) / step.seconds) : 1.0;
    turned = share + kTimeSlack >= 1.0;
    nextYaw = startAngles_.x + Wrapped(yaw - startAngles_.x) * static_cast<float>(turned ? 1.0 : share);
    nextPitch = startAngles_.y + (aimPitch - startAngles_.y) * static_cast<float>(turned ? 1.0 : share);
  } else {
    // As the arrow keys turn it: both ways at once, each at the phone's turning speed.
    const float turn = SimulatedTracking::kTurnSpeed * frame;
    const float yawLeft = Wrapped(yaw - phone->Yaw());
    nextYaw = phone->Yaw() + std::clamp(yawLeft, -turn, turn);
    nextPitch = Towards(phone->Pitch(), aimPitch, turn);
    turned = std::abs(yawLeft) <= turn && std::abs(aimPitch - phone->Pitch()) <= turn;
  }
  phone->PlacePhone(position, nextYaw, nextPitch);
  bool arrived = true;
  if (walk) {
    // The room's walls stop the phone as they stop a player: it gives up once a step no longer brings it closer.
    const engine::Vector3 placed = phone->PhonePosition();
    const engine::Vector2 at{placed.x, placed.z};
    arrived = glm::length(stand - at) < 1e-3f;
    const float progress = glm::length(stand - engine::Vector2{before.x, before.z}) - glm::length(stand - at);
    if (!arrived && progress < stride * 0.05f) {
      return Fail(fmt::format("the phone cannot stand {} m from \"{}\": a wall stops it {:.2f} m from it", step.amount,
                              object->Path(), glm::length(engine::Vector2{target.x, target.z} - at)));
    }
  }
  if (turned && arrived) return Outcome::Last;
  if (elapsed_ + seconds > kGiveUpAfter) {
    return Fail(
        fmt::format("the phone did not {} \"{}\" within {:.0f} s", walk ? "get to" : "turn to", object->Path(), kGiveUpAfter));
  }
  return Outcome::Again;
}

ScriptRunner::Outcome ScriptRunner::Reach(const ScriptStep& step) {
  // A player who wants to get somewhere presses the button that leads on, or back, and looks again.
  constexpr int kMostPresses = 20;
  constexpr double kSettleSeconds = 1.5;
  engine::Input& input = engine::Engine::Current().input;
  switch (reachStage_) {
    case ReachStage::Look: {
      const Sighting target = Look(step.name, false);
      if (target.problem.empty()) return Outcome::Done;
      if (reachTries_ == kMostPresses) {
        return Fail(fmt::format("\"{}\" was not reached after {} presses: {}", step.name, kMostPresses, target.problem));
      }
      ++reachTries_;
      reachTapped_ = false;
      for (const std::string& via : step.via) {
        const Sighting button = Look(via, true);
        if (!button.problem.empty()) continue;
        point_ = button.centre;
        reachTapped_ = true;
        break;
      }
      if (reachTapped_) {
        input.PressFinger(kFinger, point_);
      } else {
        input.SetKey(engine::Key::Back, true);
      }
      reachStage_ = ReachStage::Release;
      return Outcome::Again;
    }
    case ReachStage::Release:
      if (reachTapped_) {
        input.ReleaseFinger(kFinger, point_);
      } else {
        input.SetKey(engine::Key::Back, false);
      }
      reachStage_ = ReachStage::Settle;
      reachSettleFrom_ = elapsed_;
      return Outcome::Again;
    case ReachStage::Settle:
      if (elapsed_ - reachSettleFrom_ + kTimeSlack >= kSettleSeconds) reachStage_ = ReachStage::Look;
      return Outcome::Again;
  }
  return Outcome::Again;
}

}  // namespace desktop
