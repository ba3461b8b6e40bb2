#pragma once
// The debug logger of the window manager: levelled, filtered by sending class, coloured with rich-text tags and
// written to the engine log (as an error, a warning, or a plain line). Everything else logs to the engine directly.
//
//   Debugger::LogInfo<WindowManager>("Back");   // "[Trelvix.WindowManager.WindowManager] Frame = 120 Back", tagged
//
// The sender is passed as a type, whose registered full name is what profiles filter on and the class prefix
// shows; calls without one are sent by `Debugger` itself. The settings are the asset "DebuggerSettings", read on
// the first call of the run (or made in memory, with an engine error, when there is none); they live in the
// running engine, so the next run reads them again. Lines below the profile's level cost a few comparisons.
//
// A development build is one compiled without NDEBUG; `DebuggerState::developmentBuild` may pretend otherwise.

#include <exception>
#include <string>
#include <string_view>

#include "engine/content/describe.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "game/foundation/debug/debugger_settings.h"
#include "game/foundation/debug/log_level.h"
#include "game/foundation/debug/text_rich.h"

namespace nelva {

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

/// The logger's class-wide state, one per run.
struct DebuggerState {
  engine::Ref<DebuggerSettings> Settings;
  bool initialized = false;
  bool developmentBuild = kDevelopmentBuild;
};

class Debugger {
 public:
  using ColorName = TextRich::ColorName;
  using Style = TextRich::Style;

  /// A message, which may be missing (a null C string); a missing one is written as "Null".
  class Text {
   public:
    Text(const char* text) : text_(text ? text : ""), missing_(!text) {}
    Text(std::string_view text) : text_(text) {}
    Text(const std::string& text) : text_(text) {}
    Text(std::nullptr_t) : missing_(true) {}
    std::string Written() const { return missing_ ? std::string("Null") : std::string(text_); }

   private:
    std::string_view text_;
    bool missing_ = false;
  };

  template <class Sender>
  static void LogVerbose(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Verbose, message, color, style, &engine::TypeOf<Sender>());
  }
  template <class Sender>
  static void LogDebug(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Debug, message, color, style, &engine::TypeOf<Sender>());
  }
  template <class Sender>
  static void LogInfo(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Info, message, color, style, &engine::TypeOf<Sender>());
  }
  template <class Sender>
  static void LogWarning(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Warning, message, color, style, &engine::TypeOf<Sender>());
  }
  template <class Sender>
  static void LogError(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Error, message, color, style, &engine::TypeOf<Sender>());
  }

  /// Lines whose sender is not given are sent by `Debugger` itself.
  static void LogVerbose(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Verbose, message, color, style);
  }
  static void LogDebug(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Debug, message, color, style);
  }
  static void LogInfo(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Info, message, color, style);
  }
  static void LogWarning(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Warning, message, color, style);
  }
  static void LogError(Text message, ColorName color = ColorName::None, Style style = Style::Normal) {
    Log(LogLevel::Error, message, color, style);
  }

  /// The logging core. A null sender stands for `Debugger` itself.
  static void Log(LogLevel level, Text message, ColorName color = ColorName::None, Style style = Style::Normal,
                  const engine::TypeInfo* sender = nullptr);
  /// Writes the exception's text to the engine log as an exception, unchanged, when logging is on.
  static void LogException(const std::exception& exception);

  /// Reads the settings (see above) and makes a default profile when they have none.
  static void Init();
  /// None until the first call of the run.
  static engine::Ref<DebuggerSettings> Settings();
  /// Replaces the settings for the rest of the run; null makes the next call read them again.
  static void Settings(engine::Ref<DebuggerSettings> settings);

  /// Enabled, and a development build or `LogInMasterBuild`.
  static bool MustLog();
  /// Whether the profile's lists let lines of `type` through; true for no type.
  static bool TypeMustBeLogged(const engine::TypeInfo* type);
  /// The settings' colour of the level; throws std::out_of_range naming "level" for a value that is not one.
  static engine::Color GetLevelColor(LogLevel level);

 private:
  static DebuggerState& State();
  static DebuggerProfile& Profile();
};

}  // namespace nelva
