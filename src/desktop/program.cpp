/*
 * Builds one run of the game on a window that stays open, and takes it down again. Start makes the
 * phone, then the engine, joins them to each other and to the window, routes events to the pointer
 * input and loads the first scene. Stop undoes this in reverse, and Restart is one after the
 * other.
 */
#include "desktop/program.h"

#include "desktop/data_folder.h"
#include "desktop/phone.h"
#include "desktop/phone_system.h"
#include "desktop/phone_window.h"
#include "desktop/pointer_input.h"
#include "desktop/screenshot.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/services/analytics/nv_analytics_manager.h"

namespace desktop {

// Options and window are kept by reference and must outlive the program; the built content is
// owned here and used again at each start.
Program::Program(const Options& options, PhoneWindow& window, std::string builtContent)
    : options_(options), window_(window), builtContent_(std::move(builtContent)) {}

Program::~Program() { Stop(); }

std::string Program::Start() {
  // A phone left by a start that failed on its content is used again; after Stop a new one is
  // made.
  if (!phone_) phone_ = std::make_unique<Phone>(options_);
  try {
    game_ = std::make_unique<engine::Engine>(options_.contentFolder, builtContent_);
  } catch (const engine::ContentError& error) {
    return std::string("the content is broken: ") + error.what();
  }
  phone_->Attach(*game_);
  window_.Attach(*game_);
  phone_->ShowCameraPicture(window_.Renderer());
  // The mouse and the keyboard stand in for fingers and keys, in the new engine's input.
  pointer_ = std::make_unique<PointerInput>(game_->input, window_);
  // The listener reaches through `this` to pointer_, so it must be removed before pointer_ is
  // destroyed.
  window_.SetEventListener([this](const SDL_Event& event) { pointer_->Handle(event); });
  engine::Log::Info("the content is read from {}", options_.contentFolder);
  engine::Log::Info("the private data folder is {}", phone_->DataFolder());
  nelva::NVAnalyticsManager::OnRuntimeInitialization();
  game_->scenes.Load(firstScene_, engine::LoadSceneMode::Single);
  return {};
}

// The pointer input refers to the engine's input, so it goes before the engine. A second call
// finds only null pointers and does nothing, which lets the destructor follow an explicit Stop.
void Program::Stop() {
  if (pointer_) window_.SetEventListener(nullptr);
  pointer_.reset();
  game_.reset();
  phone_.reset();
}

std::string Program::Restart() {
  Stop();
  return Start();
}

std::string Program::Screenshot(const std::filesystem::path& path) { return SaveScreenshot(window_, path.string()); }

std::string Program::AnswerSystemDialog(DialogAnswer answer) {
  if (!phone_) return "the game is not running";
  return phone_->System().Answer(answer == DialogAnswer::Allow  ? device::PermissionAnswer::Allowed
                                 : answer == DialogAnswer::Deny ? device::PermissionAnswer::Denied
                                                                : device::PermissionAnswer::DeniedForGood);
}

std::string Program::DataFolder() const { return options_.dataFolder.empty() ? DefaultDataFolderPath() : options_.dataFolder; }

}  // namespace desktop
