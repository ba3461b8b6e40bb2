#pragma once
// Reacts while chosen windows are shown: `OnWindowShown` comes when one of `windowsToReact` is about to show,
// `OnWindowHidden` when it has been hidden. The base does nothing with them; the variants set an animator flag
// for the time the window shows, add tags then and remove them after, or hide the characters meanwhile.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/items/characters/game_character_list_asset.h"
#include "game/items/tags/tags_game_event.h"
#include "game/windows/window.h"
#include "game/windows/window_id_asset.h"

namespace nelva {

class OnWindowActionsListener : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnWindowActionsListener>& type);

  std::vector<engine::Ref<trelvix::window_manager::WindowIDAsset>> windowsToReact;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  virtual void OnWindowShown(trelvix::window_manager::Window*) {}
  virtual void OnWindowHidden(trelvix::window_manager::Window*) {}

 private:
  bool Reacts(const trelvix::window_manager::Window* window) const;
  void OnWindowShownReaction(trelvix::window_manager::Window* window, bool forward);
  void OnWindowHiddenReaction(trelvix::window_manager::Window* window);
};

class AnimBoolSetterOnWindowActionsListener : public OnWindowActionsListener {
 public:
  static void Describe(engine::TypeBuilder<AnimBoolSetterOnWindowActionsListener>& type);

  engine::Ref<engine::Animator> amtSelectCharacterButton;
  std::string boolName;
  bool boolValueDuringWindow = true;

 protected:
  void OnWindowShown(trelvix::window_manager::Window*) override { Set(boolValueDuringWindow); }
  void OnWindowHidden(trelvix::window_manager::Window*) override { Set(!boolValueDuringWindow); }

 private:
  void Set(bool value) {
    if (amtSelectCharacterButton) amtSelectCharacterButton->SetBool(boolName, value);
  }
};

class TagsChangerOnWindowActionsListener : public OnWindowActionsListener {
 public:
  static void Describe(engine::TypeBuilder<TagsChangerOnWindowActionsListener>& type);

  engine::Ref<TagsGameEvent> OnAddTagsRequest, OnRemoveTagsRequest;
  std::vector<engine::Ref<TagAsset>> tagsToChange;

 protected:
  void OnWindowShown(trelvix::window_manager::Window*) override { Raise(OnAddTagsRequest); }
  void OnWindowHidden(trelvix::window_manager::Window*) override { Raise(OnRemoveTagsRequest); }

 private:
  void Raise(const engine::Ref<TagsGameEvent>& request) {
    if (request && !tagsToChange.empty()) request->Raise(TagList(tagsToChange));
  }
};

/// Hides every listed character while one of the windows shows, and shows them again once it has been hidden: the
/// chosen child stands where the content will be put, under the pointer that places it, until it is placed. They
/// are hidden too while `hideWhile` last said true: the globe takes the child's place in front of the phone while
/// it shows, rather than standing hidden behind her. A hidden character's colliders are off, so that she takes no
/// touch meant for what stands behind her.
class CharactersHiderOnWindowActionsListener : public OnWindowActionsListener {
 public:
  static void Describe(engine::TypeBuilder<CharactersHiderOnWindowActionsListener>& type);

  engine::Ref<GameCharacterListAsset> characters;
  BoolGameEventHandle hideWhile;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
  void OnWindowShown(trelvix::window_manager::Window*) override;
  void OnWindowHidden(trelvix::window_manager::Window*) override;

 private:
  void HideWhile(bool hidden);
  void Refresh() const;

  bool windowShown_ = false;
  bool hiddenWhile_ = false;
};

}  // namespace nelva
