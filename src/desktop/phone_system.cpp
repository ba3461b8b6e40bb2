/*
 * Plays the part of the phone's operating system: it shows permission dialogs and a settings page
 * as UI screens over the game, and keeps each permission's state in a JSON file. A request that
 * needs asking joins pending_, ShowNextDialog draws the one at the front, and a button press goes
 * through PhoneScreenView to Answer, which records the state and posts the callback. The settings
 * page changes the same states through SwitchPermission. Pauses, resumes and answers are posted to
 * the engine, so callers return before the game hears of them.
 */
#include "desktop/phone_system.h"

#include <nlohmann/json.hpp>

#include "device/files.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace desktop {
namespace {

using device::PermissionAnswer;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::TextAnchor;
using State = PhoneSystem::State;

// These names are the file's format: Save writes them and Load compares against them, so a renamed
// state is no longer recognised in files already saved. Answer also indexes the table by the
// enum's value, so the rows must stay in the order of State.
constexpr std::array<std::pair<State, std::string_view>, 4> kStateNames{{{State::NotAsked, "NotAsked"},
                                                                         {State::Allowed, "Allowed"},
                                                                         {State::Denied, "Denied"},
                                                                         {State::DeniedForGood, "DeniedForGood"}}};

/// What the dialog asks, in the phone's words.
std::string Question(std::string_view permission) {
  if (permission == device::kCameraPermission) return "Allow Nelva Skyvale to take pictures and record video?";
  if (permission == device::kWriteStoragePermission) return "Allow Nelva Skyvale to access photos and media on your phone?";
  return "Allow Nelva Skyvale to use " + std::string(permission) + "?";
}

// Equal anchors make `size` the widget's own size, with `position` the offset of its centre from
// that point. Anchors {0, 0} and {1, 1} stretch it over the parent, and `size` is then added to
// the parent's: {-24, 0} in a button 200 wide leaves 176.
engine::ui::RectTransform* Widget(SceneObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                                  Vector2 size) {
  SceneObject* object = engine::Engine::Current().CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::ui::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

void Fill(engine::ui::RectTransform& widget, engine::Color color, bool takesTouches = true) {
  auto* image = widget.Owner().AddComponent<engine::ui::Image>();
  image->color = color;
  image->raycastTarget = takesTouches;
}

engine::Text* Label(engine::ui::RectTransform& widget, std::string text, float size, TextAnchor alignment,
                    engine::Color color = {0.13f, 0.13f, 0.13f, 1}) {
  auto* label = widget.Owner().AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->alignment = alignment;
  label->color = color;
  // The text lies over its button's image, so it must not take the touch meant for the button.
  label->raycastTarget = false;
  return label;
}

/// A flat button of the phone's own look: `label` in its accent colour on a pale ground.
engine::Text* FlatButton(SceneObject& parent, const char* name, std::string label, Vector2 anchor, Vector2 position, Vector2 size,
                         PhoneScreenView& view, void (PhoneScreenView::*pressed)()) {
  engine::ui::RectTransform* rect = Widget(parent, name, anchor, anchor, position, size);
  Fill(*rect, {0.9f, 0.93f, 0.98f, 1});
  // The view sits on the root of the same screen as the button, so closing the screen removes both
  // together.
  rect->Owner().AddComponent<engine::ui::Button>()->clicked.Add({&view, pressed});
  // SwitchPermission finds this child by the path "Camera/Switch/Label" or "Storage/Switch/Label",
  // so the name has to stay "Label".
  engine::ui::RectTransform* text = Widget(rect->Owner(), "Label", {0, 0}, {1, 1}, {0, 0}, {-24, 0});
  return Label(*text, std::move(label), 28, TextAnchor::MiddleCenter, {0.1f, 0.35f, 0.75f, 1});
}

// The page knows only two positions: NotAsked, Denied and DeniedForGood all read "Not allowed".
std::string SwitchText(State state) { return state == State::Allowed ? "Allowed" : "Not allowed"; }

}  // namespace

void PhoneScreenView::Describe(engine::TypeBuilder<PhoneScreenView>& type) { type.Base<engine::Component>(); }
// The buttons' handlers only forward to `phone`, which BuildScreen sets before any button exists.
void PhoneScreenView::Allow() { phone->Answer(PermissionAnswer::Allowed); }
void PhoneScreenView::Deny() { phone->Answer(PermissionAnswer::Denied); }
void PhoneScreenView::DenyForever() { phone->Answer(PermissionAnswer::DeniedForGood); }
void PhoneScreenView::SwitchCamera() { phone->SwitchPermission(device::kCameraPermission); }
void PhoneScreenView::SwitchStorage() { phone->SwitchPermission(device::kWriteStoragePermission); }
void PhoneScreenView::Leave() { phone->LeaveSettings(); }

PhoneSystem::PhoneSystem(device::Files& files) : files_(files) { Load(); }

PhoneSystem::~PhoneSystem() = default;

// A permission without an entry counts as NotAsked, so asking about one never adds it to the map.
PhoneSystem::State PhoneSystem::StateOf(std::string_view permission) const {
  auto found = states_.find(permission);
  return found == states_.end() ? State::NotAsked : found->second;
}

bool PhoneSystem::IsHeld(std::string_view permission) const { return StateOf(permission) == State::Allowed; }

// Allowed and DeniedForGood are answered from memory without a dialog; NotAsked and Denied lead to
// a dialog. Even the known answer is posted, so the callback does not run inside this call.
void PhoneSystem::Request(std::string_view permission, engine::Callback<PermissionAnswer> answer) {
  const State state = StateOf(permission);
  if (state == State::Allowed || state == State::DeniedForGood) {
    const PermissionAnswer known = state == State::Allowed ? PermissionAnswer::Allowed : PermissionAnswer::DeniedForGood;
    engine::Engine::Current().Post([answer, known] { answer(known); });
    return;
  }
  // Queued before the check, because ShowNextDialog reads the front of pending_. With a dialog
  // already up, the request simply waits behind it.
  pending_.push_back({std::string(permission), answer});
  if (!dialog_) ShowNextDialog();
}

// Needs a request in pending_ and no open dialog. The request stays at the front while its dialog
// shows; Answer is what removes it.
void PhoneSystem::ShowNextDialog() {
  SceneObject* screen = BuildScreen("SystemDialog");
  dialog_ = screen;
  auto& view = *screen->GetComponent<PhoneScreenView>();
  // Covers the whole screen and takes touches, so that a press beside the panel does not land on
  // the game below.
  engine::ui::RectTransform* shade = Widget(*screen, "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(*shade, {0, 0, 0, 0.55f});
  SceneObject& panel = Widget(*screen, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 470})->Owner();
  Fill(*panel.GetComponent<engine::ui::RectTransform>(), {1, 1, 1, 1});
  engine::ui::RectTransform* question = Widget(panel, "Question", {0.5f, 1}, {0.5f, 1}, {0, -85}, {420, 130});
  Label(*question, Question(pending_.front().permission), 28, TextAnchor::MiddleCenter);
  // The three buttons stand 84 apart, measured from the panel's bottom edge (218, 134, 50); at 72
  // high that leaves gaps of 12.
  FlatButton(panel, "Allow", "Allow", {0.5f, 0}, {0, 218}, {420, 72}, view, &PhoneScreenView::Allow);
  FlatButton(panel, "Deny", "Don't allow", {0.5f, 0}, {0, 134}, {420, 72}, view, &PhoneScreenView::Deny);
  FlatButton(panel, "DenyForever", "Don't allow, don't ask again", {0.5f, 0}, {0, 50}, {420, 72}, view,
             &PhoneScreenView::DenyForever);
  engine::Log::Info("phone: asks for {}", pending_.front().permission);
  engine::Engine::Current().Post([] { engine::Engine::Current().NotifyPause(true); });
}

// Returns an empty string when the answer was taken, or the reason when no dialog was waiting for
// one, in which case nothing changes.
std::string PhoneSystem::Answer(PermissionAnswer answer) {
  if (!dialog_ || pending_.empty()) return "no system dialog is showing";
  // Taken out of the queue first, since the steps below and the posted callback need the request
  // after its place in pending_ is gone.
  Pending asked = std::move(pending_.front());
  pending_.pop_front();
  states_[asked.permission] = answer == PermissionAnswer::Allowed  ? State::Allowed
                              : answer == PermissionAnswer::Denied ? State::Denied
                                                                   : State::DeniedForGood;
  // Saved before the callback is posted, so the game's reaction already finds the new state
  // recorded.
  Save();
  engine::Log::Info("phone: {} {}", asked.permission, kStateNames[static_cast<std::size_t>(states_[asked.permission])].second);
  Close(dialog_);
  // The answer comes before the resume that follows the dialog; a request made meanwhile waits its turn.
  engine::Engine::Current().Post([this, asked, answer] {
    // The callback may make another request. As dialog_ is empty by now, Request shows the oldest
    // waiting one at once; its pause is posted and so follows the resume below, and the last check
    // then sees dialog_ set and opens no second dialog.
    asked.answer(answer);
    engine::Engine::Current().NotifyPause(false);
    if (!dialog_ && !pending_.empty()) ShowNextDialog();
  });
  return {};
}

// The one intent handled is the settings action for this game's own package; any other action or
// data throws IntentError.
void PhoneSystem::StartActivity(const device::Intent& intent) {
  if (intent.action != kSettingsAction || intent.data != "package:" + PackageName()) {
    throw device::IntentError("the phone has no screen for " + intent.action + " " + intent.data);
  }
  // A second start while the page is open adds neither a page nor a pause, so the single resume
  // from LeaveSettings still matches.
  if (settings_) return;
  BuildSettings();
  engine::Engine::Current().Post([] { engine::Engine::Current().NotifyPause(true); });
}

void PhoneSystem::BuildSettings() {
  SceneObject* screen = BuildScreen("PhoneSettings");
  settings_ = screen;
  auto& view = *screen->GetComponent<PhoneScreenView>();
  engine::ui::RectTransform* page = Widget(*screen, "Page", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(*page, {0.96f, 0.96f, 0.97f, 1});
  SceneObject& bar = Widget(*screen, "Bar", {0, 1}, {1, 1}, {0, -60}, {0, 120})->Owner();
  Fill(*bar.GetComponent<engine::ui::RectTransform>(), {1, 1, 1, 1});
  FlatButton(bar, "Back", "< Back", {0, 0.5f}, {90, 0}, {150, 84}, view, &PhoneScreenView::Leave);
  Label(*Widget(bar, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {260, 84}), "App info", 34, TextAnchor::MiddleCenter);
  Label(*Widget(*screen, "AppName", {0.5f, 1}, {0.5f, 1}, {0, -190}, {480, 60}), "Nelva Skyvale " + PackageName(), 26,
        TextAnchor::MiddleLeft, {0.4f, 0.4f, 0.45f, 1});
  Label(*Widget(*screen, "Permissions", {0.5f, 1}, {0.5f, 1}, {0, -270}, {480, 60}), "Permissions", 32, TextAnchor::MiddleLeft);
  // The row names "Camera" and "Storage" are part of the paths SwitchPermission searches, so both
  // places must change together.
  const struct {
    const char* name;
    const char* label;
    std::string_view permission;
    void (PhoneScreenView::*pressed)();
    float y;
  } rows[] = {{"Camera", "Camera", device::kCameraPermission, &PhoneScreenView::SwitchCamera, -360},
              {"Storage", "Photos and media", device::kWriteStoragePermission, &PhoneScreenView::SwitchStorage, -460}};
  for (const auto& row : rows) {
    SceneObject& line = Widget(*screen, row.name, {0.5f, 1}, {0.5f, 1}, {0, row.y}, {500, 88})->Owner();
    // The row's background takes no touches; only its switch can be pressed.
    Fill(*line.GetComponent<engine::ui::RectTransform>(), {1, 1, 1, 1}, false);
    Label(*Widget(line, "Name", {0, 0.5f}, {0, 0.5f}, {130, 0}, {240, 80}), row.label, 28, TextAnchor::MiddleLeft);
    FlatButton(line, "Switch", SwitchText(StateOf(row.permission)), {1, 0.5f}, {-110, 0}, {200, 72}, view, row.pressed);
  }
}

void PhoneSystem::SwitchPermission(std::string_view permission) {
  // Taking a permission back lets the app ask again; allowing one overrides a "don't ask again".
  states_[std::string(permission)] = IsHeld(permission) ? State::Denied : State::Allowed;
  // The state is stored whether or not the page is open; only the label update below depends on
  // the page.
  Save();
  engine::Log::Info("phone settings: {} {}", permission, IsHeld(permission) ? "allowed" : "not allowed");
  SceneObject* screen = settings_.Get();
  SceneObject* label =
      screen ? screen->Find(permission == device::kCameraPermission ? "Camera/Switch/Label" : "Storage/Switch/Label") : nullptr;
  if (label) label->GetComponent<engine::Text>()->text = SwitchText(StateOf(permission));
}

// Without an open page this does nothing, so the game gets no resume that had no pause.
void PhoneSystem::LeaveSettings() {
  if (!settings_) return;
  Close(settings_);
  engine::Engine::Current().Post([] { engine::Engine::Current().NotifyPause(false); });
}

// An open dialog is named ahead of the settings page; an empty string means neither is showing.
std::string PhoneSystem::Showing() const {
  if (dialog_) return "the system dialog";
  if (settings_) return "the settings page";
  return {};
}

// Makes the root that both screens share. Their builders dereference the PhoneScreenView without a
// check, so it has to be added here.
SceneObject* PhoneSystem::BuildScreen(const char* name) {
  engine::Engine& engine = engine::Engine::Current();
  SceneObject* root = engine.CreateObject(name);
  root->AddComponent<engine::ui::RectTransform>();
  // Above every canvas of the game.
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = 32000;
  root->AddComponent<PhoneScreenView>()->phone = this;
  return root;
}

// Takes the caller's own reference in order to clear it: dialog_ or settings_ reads as closed as
// soon as this returns. An object that is already gone is skipped.
void PhoneSystem::Close(engine::Ref<SceneObject>& screen) {
  if (SceneObject* object = screen.Get()) engine::Engine::Current().Destroy(object);
  screen = nullptr;
}

// A file that cannot be read leaves states_ empty, so every permission counts as NotAsked.
void PhoneSystem::Load() {
  const device::FileText file = files_.Read(kFileName);
  if (file.status != device::FileText::Status::Read) return;
  // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object test
  // just as a valid array would.
  const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Warning("{} is damaged; the phone remembers no permission", files_.PathOf(kFileName));
    return;
  }
  for (const auto& [permission, value] : json.items()) {
    for (const auto& [state, name] : kStateNames) {
      // A value that is not a string, or is not one of the four names, is passed over and its
      // permission stays NotAsked.
      if (value.is_string() && value.get<std::string>() == name) states_[permission] = state;
    }
  }
}

// Writes the whole map anew each time, so entries that Load passed over are gone from the file
// after the next change.
void PhoneSystem::Save() {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [permission, state] : states_) {
    for (const auto& [known, name] : kStateNames) {
      if (known == state) json[permission] = std::string(name);
    }
  }
  files_.Write(kFileName, json.dump(2) + "\n");
}

}  // namespace desktop
