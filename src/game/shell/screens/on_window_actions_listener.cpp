/*
 * Carries window events from the window manager to the listener variants, filtered by window on
 * the way. Waking subscribes two private handlers and destruction removes them; each handler calls
 * its virtual hook only when `Reacts` finds the window's identifier in the authored list. The
 * character hider takes a second source, a boolean game event, and keeps one flag for each source.
 * Whichever flag changes, `Refresh` works out the visibility from both and applies it to the whole
 * list.
 */
#include "game/shell/screens/on_window_actions_listener.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/items/characters/game_character.h"
#include "game/windows/window_manager.h"

namespace nelva {

using trelvix::window_manager::Window;
using trelvix::window_manager::WindowManager;

void OnWindowActionsListener::Describe(engine::TypeBuilder<OnWindowActionsListener>& type) {
  type.Base<engine::Component>().Field("windowsToReact", &OnWindowActionsListener::windowsToReact);
}

void OnWindowActionsListener::OnWake() {
  if (engine::Ref<WindowManager> manager = WindowManager::Instance()) {
    manager->OnWindowPreShow.Add({this, &OnWindowActionsListener::OnWindowShownReaction});
    manager->OnWindowHidden.Add({this, &OnWindowActionsListener::OnWindowHiddenReaction});
  }
}

void OnWindowActionsListener::OnDestroyed() {
  if (WindowManager* manager = WindowManager::Instance().Get()) {
    manager->OnWindowPreShow.Remove({this, &OnWindowActionsListener::OnWindowShownReaction});
    manager->OnWindowHidden.Remove({this, &OnWindowActionsListener::OnWindowHiddenReaction});
  }
}

bool OnWindowActionsListener::Reacts(const Window* window) const {
  // The null test comes first because the identifier is read through the pointer. An empty list
  // matches no window, so a listener with nothing authored in it never calls its hooks.
  return window && std::find(windowsToReact.begin(), windowsToReact.end(), window->WindowId) != windowsToReact.end();
}

void OnWindowActionsListener::OnWindowShownReaction(Window* window, bool) {
  if (Reacts(window)) OnWindowShown(window);
}

void OnWindowActionsListener::OnWindowHiddenReaction(Window* window) {
  if (Reacts(window)) OnWindowHidden(window);
}

void AnimBoolSetterOnWindowActionsListener::Describe(engine::TypeBuilder<AnimBoolSetterOnWindowActionsListener>& type) {
  type.Base<OnWindowActionsListener>()
      .Field("amtSelectCharacterButton", &AnimBoolSetterOnWindowActionsListener::amtSelectCharacterButton)
      .Field("boolName", &AnimBoolSetterOnWindowActionsListener::boolName)
      .Field("boolValueDuringWindow", &AnimBoolSetterOnWindowActionsListener::boolValueDuringWindow);
}

void TagsChangerOnWindowActionsListener::Describe(engine::TypeBuilder<TagsChangerOnWindowActionsListener>& type) {
  type.Base<OnWindowActionsListener>()
      .Field("OnAddTagsRequest", &TagsChangerOnWindowActionsListener::OnAddTagsRequest)
      .Field("OnRemoveTagsRequest", &TagsChangerOnWindowActionsListener::OnRemoveTagsRequest)
      .Field("tagsToChange", &TagsChangerOnWindowActionsListener::tagsToChange);
}

void CharactersHiderOnWindowActionsListener::Describe(engine::TypeBuilder<CharactersHiderOnWindowActionsListener>& type) {
  type.Base<OnWindowActionsListener>()
      .Field("characters", &CharactersHiderOnWindowActionsListener::characters)
      .Field("hideWhile", &CharactersHiderOnWindowActionsListener::hideWhile);
}

void CharactersHiderOnWindowActionsListener::OnWake() {
  // The base call makes the window subscriptions; without it only `hideWhile` could hide the
  // characters.
  OnWindowActionsListener::OnWake();
  hideWhile.AddEventListener({this, &CharactersHiderOnWindowActionsListener::HideWhile});
}

void CharactersHiderOnWindowActionsListener::OnDestroyed() {
  // Undoes `OnWake` in reverse order. The handler pair must be the same one that was added, and
  // the base call must stay, or the window manager would keep handlers of a destroyed object.
  hideWhile.RemoveEventListener({this, &CharactersHiderOnWindowActionsListener::HideWhile});
  OnWindowActionsListener::OnDestroyed();
}

void CharactersHiderOnWindowActionsListener::OnWindowShown(Window*) {
  windowShown_ = true;
  Refresh();
}

void CharactersHiderOnWindowActionsListener::OnWindowHidden(Window*) {
  windowShown_ = false;
  Refresh();
}

void CharactersHiderOnWindowActionsListener::HideWhile(bool hidden) {
  hiddenWhile_ = hidden;
  Refresh();
}

void CharactersHiderOnWindowActionsListener::Refresh() const {
  const GameCharacterListAsset* list = characters.Get();
  if (!list) return;
  // Both sources must be clear before the characters return. If the window hides while `hideWhile`
  // last said true, `windowShown_` is false but `hiddenWhile_` is true, so `visible` stays false
  // until the event says false.
  const bool visible = !windowShown_ && !hiddenWhile_;
  for (const engine::Ref<GameCharacter>& character : list->items) {
    GameCharacter* live = character.Get();
    // An entry may hold no live character; it is passed over and the rest of the list is still
    // handled.
    if (!live) continue;
    live->SetVisible(visible);
    // A hidden child takes no touches either: a tap meant for what stands behind her goes through.
    for (const engine::Ref<engine::Component>& component : live->Owner().Components()) {
      // Only colliders on the character's own object are switched, and they follow the same value
      // as the visibility, so touches come back together with the picture.
      if (auto* collider = dynamic_cast<engine::Collider*>(component.Get())) collider->SetEnabled(visible);
    }
  }
}

}  // namespace nelva
