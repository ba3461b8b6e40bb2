#pragma once
// Plays a script as a player would: it feeds the running engine's Input with fingers, keys, pinches and
// twists, as the mouse and keyboard do, sends the application notifications that the window sends, and asks
// the engine's pointer targets (Engine::State<PointerTargetList>) where an object is on screen and what a
// touch there reaches; objects of the world it projects through the main camera itself. To look at or walk to
// something it turns and walks the simulated phone (desktop::SimulatedTracking), as its keys do. It never
// raises an event, calls game code or moves a game object.
//
// The program that runs the engine calls BeforeFrame before every frame; each command feeds one or more
// frames, and the next one starts when it is done. Time is only ever what the caller says a frame lasts, so a
// headless run at 1/60 s a frame plays the same every time and the player never sleeps.
//
// Made before the engine starts and destroyed after it has gone: from construction to destruction it listens
// to every logged line (the previous log sink is kept and still called), and an error or exception that no
// allow-error expected fails the script. The engine it talks to is whichever one is running at the time, so a
// restart (done by the host) is seamless. The host must outlive the runner.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/script_parser.h"
#include "engine/core/log.h"

namespace engine {
class SceneObject;
}

namespace desktop {

/// What the script player needs from the program that runs the engine.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  /// Quits the running engine as quitting does and starts a new one on the same data folder, as a player
  /// relaunching the app. Returns why it could not, or an empty string.
  virtual std::string Restart() = 0;
  /// Writes the phone's screen to `path` as PNG. Returns why it could not, or an empty string.
  virtual std::string Screenshot(const std::filesystem::path& path) = 0;
  /// Presses the button of the system dialog that is showing. Returns why it could not, or an empty string.
  virtual std::string AnswerSystemDialog(DialogAnswer) { return "no system dialog is showing"; }
};

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  /// Screenshots are written under `screenshotFolder`.
  ScriptRunner(Script script, ScriptHost& host, std::filesystem::path screenshotFolder);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  /// Before the engine starts: copies the script's fixtures into `dataFolder` and takes its leading
  /// allow-error lines, so that they cover the start-up too.
  Status Prepare(const std::filesystem::path& dataFolder);
  /// Before a frame that will last `seconds`: checks what was logged since the last call, then plays
  /// commands until one needs a frame. Finished once the last command is done; it goes on checking the log
  /// if it is called again.
  Status BeforeFrame(double seconds);
  /// After the last frame, once the engine has gone: checks what was logged meanwhile.
  Status Finish();

  Status CurrentStatus() const { return status_; }
  /// "FILE:LINE: what went wrong" once failed.
  const std::string& Failure() const { return failure_; }
  /// The scene that the script's `scene` line names, taken by Prepare; empty when it has none.
  const std::string& FirstScene() const { return firstScene_; }
  /// The line of the command being played (or about to be).
  int CurrentLine() const;

 private:
  enum class Outcome {
    Again,   ///< feed a frame, then play this command again
    Last,    ///< feed a frame, then go to the next command
    Done,    ///< the next command starts at once, in the same pause between frames
    Failed,  ///< failure_ is set
  };
  /// Whether `object` shows on screen, and where; the problem when it does not.
  struct Sighting {
    engine::SceneObject* object = nullptr;
    engine::Vector2 centre{0};
    std::string problem;  ///< empty: it shows (and, for a touch, the touch at its centre reaches it)
  };
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  Outcome Play(const ScriptStep& step, double seconds);
  Outcome Fail(const std::string& message, int line = 0);
  bool CheckLog();
  void Next();
  Sighting Look(const std::string& name, bool touch) const;
  Sighting Check(engine::SceneObject& object, bool touch) const;
  Outcome ExpectText(const ScriptStep& step);
  Outcome ExpectLog(const ScriptStep& step);
  Outcome Screenshot(const ScriptStep& step);
  /// Whether an active object of the world (not of the interface) shows through the world's camera.
  Sighting CheckWorld(engine::SceneObject& object, bool touch) const;
  /// The active object of the world that `name` means; null, with `problem` set, when there is none.
  engine::SceneObject* FindInWorld(const std::string& name, std::string& problem) const;
  /// Turns the simulated phone (look-at), or walks and turns it (walk-to), a frame's step before a frame of
  /// `seconds`, until the object is in the middle of its view.
  Outcome MoveTowards(const ScriptStep& step, double seconds, bool walk);
  /// reach: until the object shows, presses the first of its buttons that shows, else the back key, and lets the
  /// game settle after each press.
  Outcome Reach(const ScriptStep& step);

  Script script_;
  ScriptHost& host_;
  std::filesystem::path screenshotFolder_;
  Status status_ = Status::Running;
  std::string failure_;
  std::string firstScene_;

  std::size_t index_ = 0;  ///< the command being played
  int phase_ = 0;          ///< how often it has been played
  double elapsed_ = 0;     ///< the frames it has fed, in seconds
  int blameLine_ = 0;      ///< what was logged since the last check happened during this line's frames
  engine::Vector2 start_{0}, point_{0};
  bool reachedEnd_ = false;         ///< a drag has made its last move
  engine::Vector2 startAngles_{0};  ///< a look-at: the phone's yaw and pitch when it began
  enum class ReachStage { Look, Release, Settle };
  ReachStage reachStage_ = ReachStage::Look;
  int reachTries_ = 0;        ///< the presses a reach has made
  bool reachTapped_ = false;  ///< its last press was a tap (else the back key)
  double reachSettleFrom_ = 0;

  engine::LogSink previousSink_;
  mutable std::mutex linesMutex_;  ///< lines may be logged from other threads
  std::vector<Line> lines_;
  std::size_t linesChecked_ = 0;  ///< lines up to here have been checked for errors
  std::size_t logMark_ = 0;       ///< expect-log looks at lines from here: after the one it found last
  int logMarkLine_ = 0;           ///< the line of the last expect-log; 0: none yet
  std::vector<std::string> allowed_;
};

}  // namespace desktop
