/*
 * Takes a line from the call to the engine log: the switch, the profile's level and the sender
 * lists may each drop it, and what is left is joined with its prefixes and written under an engine
 * level. The settings behind these tests sit in one `DebuggerState` held by the running engine and
 * are loaded on first need by `Init`. `Profile` dereferences those settings, so they have to be
 * stored before it is called.
 */
#include "game/foundation/debug/debugger.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/debug/log_message.h"

namespace nelva {
namespace {

/// `wanted`, or `wanted` with a number when an asset of that name exists already (of another type).
std::string FreeName(const std::string& wanted) {
  const engine::AssetDatabase& assets = engine::Engine::Current().assets;
  std::string name = wanted;
  // With "DebuggerProfile" taken, this tries "DebuggerProfile 2", then "DebuggerProfile 3", until
  // `Find` returns nothing.
  for (int suffix = 2; assets.Find(name); ++suffix) name = wanted + " " + std::to_string(suffix);
  return name;
}

}  // namespace

DebuggerState& Debugger::State() { return engine::Engine::Current().State<DebuggerState>(); }

void Debugger::Init() {
  DebuggerState& state = State();
  engine::AssetDatabase& assets = engine::Engine::Current().assets;
  DebuggerSettings* settings = assets.Find<DebuggerSettings>("DebuggerSettings");
  if (!settings) {
    engine::Log::Error("There is no debugger settings in resources, generating one in memory");
    settings = assets.Create<DebuggerSettings>(FreeName("DebuggerSettings"));
    // Settings made here are complete: the profile's error is for authored settings that lack one.
    settings->Profile = assets.Create<DebuggerProfile>(FreeName("DebuggerProfile"));
  }
  // Stored before `Profile()` runs, since that reads the settings back through `State()`; the flag
  // is raised last, once both are in place.
  state.Settings = settings;
  Profile();
  state.initialized = true;
}

DebuggerProfile& Debugger::Profile() {
  DebuggerSettings& settings = *State().Settings;
  if (!settings.Profile) {
    engine::Log::Error("There is no profile in debugger settings. Using defaults");
    // Kept in the settings, so later calls find this profile and the error is not repeated for
    // each line.
    settings.Profile = engine::Engine::Current().assets.Create<DebuggerProfile>(FreeName("DebuggerProfile"));
  }
  return *settings.Profile;
}

engine::Ref<DebuggerSettings> Debugger::Settings() { return State().Settings; }

void Debugger::Settings(engine::Ref<DebuggerSettings> settings) {
  DebuggerState& state = State();
  state.Settings = settings;
  state.initialized = static_cast<bool>(settings);
}

bool Debugger::MustLog() {
  DebuggerState& state = State();
  if (!state.initialized || !state.Settings) Init();
  const DebuggerSettings& settings = *state.Settings;
  return settings.Enabled && (state.developmentBuild || settings.LogInMasterBuild);
}

bool Debugger::TypeMustBeLogged(const engine::TypeInfo* type) {
  if (!type) return true;
  if (!State().initialized) Init();
  const DebuggerProfile& profile = Profile();
  // A filled allowed list decides alone: a type named in both lists is written.
  if (!profile.TypesAllowed.empty()) return profile.TypesAllowedContains(type);
  if (!profile.TypesExcluded.empty()) return !profile.TypesExcludedContains(type);
  return true;
}

engine::Color Debugger::GetLevelColor(LogLevel level) {
  if (!State().initialized) Init();
  const DebuggerSettings& settings = *State().Settings;
  switch (level) {
    case LogLevel::Verbose: return settings.VerboseColor;
    case LogLevel::Debug: return settings.DebugColor;
    case LogLevel::Info: return settings.InfoColor;
    case LogLevel::Warning: return settings.WarningColor;
    case LogLevel::Error: return settings.ErrorColor;
    case LogLevel::Exception: return settings.ExceptionColor;
  }
  throw std::out_of_range("level");
}

void Debugger::Log(LogLevel level, Text message, ColorName color, Style style, const engine::TypeInfo* sender) {
  // Switch and level first: a line that is not written costs nothing more.
  if (!MustLog()) return;
  DebuggerProfile& profile = Profile();
  // Levels compare by number: a profile at Warning (3) drops Info (2) and lets Error (4) through.
  if (level < profile.LogLevel) return;
  // Replaced before the filter, so a line without a sender is filtered under `Debugger`'s
  // registered name instead of passing as a null type.
  if (!sender) sender = &engine::TypeOf<Debugger>();
  if (!TypeMustBeLogged(sender)) return;

  const LogMessage line({level, sender}, TextRich(message.Written(), color, style), profile.Prefixes, GetLevelColor(level),
                        profile.OverrideNonColorizedLogWithLevelColor);
  const engine::LogLevel written = level == LogLevel::Error     ? engine::LogLevel::Error
                                   : level == LogLevel::Warning ? engine::LogLevel::Warning
                                                                : engine::LogLevel::Info;
  engine::Log::Write(written, line.ToString());
}

void Debugger::LogException(const std::exception& exception) {
  // Only the switch applies here: the profile's level, sender lists and prefixes are not
  // consulted.
  if (MustLog()) engine::Log::Write(engine::LogLevel::Exception, exception.what());
}

}  // namespace nelva
