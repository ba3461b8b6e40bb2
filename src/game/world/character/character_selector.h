#pragma once
// The character choice screen: one toggle per character, each card showing that character in the current career's
// outfit, a large picture of the one selected and its name. Enabling the screen raises `OnChoosingCharacter` and
// selects the saved character (`_initialCharacterByDefault` while none is saved); turning a toggle on selects its
// character and sets its card's animator bool `trigger` while it stays on. `ConfirmSelected` saves the selection
// as the current character and raises `_characterSelected` with it, then `_selectedWaitEvt`, unless that character
// is saved already and stands in the world. Disabling the screen forgets the selection.
//
// The cards' toggles are heard from the moment the screen wakes. Pictures are loaded asynchronously and put on
// their image when they arrive; of several for one image, the last to arrive is shown. Every reference is authored
// and may be null; what needs one is then skipped.

#include <list>
#include <string>
#include <vector>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"
#include "game/items/characters/character_game_item.h"

namespace engine {
class Animator;
class Text;
namespace ui {
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace nelva {

class GameCharacter;
class GameItemsAsset;
class NVGameItemCharacterSpawner;
class NVPresetGameItem;
class NelvaTravelUserConfigAsset;
class OutfitGameItem;

class CharacterSelector : public engine::Component {
 public:
  /// One character's card.
  class CharacterSelectorButton {
   public:
    static void Describe(engine::TypeBuilder<CharacterSelectorButton>& type);
    engine::Ref<engine::ui::Image> icon;  ///< the career outfit's thumbnail
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<CharacterGameItem> characterGameItem;
    engine::Ref<engine::Animator> animator;
    std::string trigger;  ///< the animator bool set while selected
  };

  static void Describe(engine::TypeBuilder<CharacterSelector>& type);

  void Init();
  /// Reacts to a card's toggle: selects its character when it is on.
  void CheckToggleIsOn(engine::Ref<engine::ui::Toggle> toggle);
  void ConfirmSelected();
  void SetCareerIcon(CharacterSelectorButton& button);
  void CharacterSelected(CharacterSelectorButton& button, bool b);
  void SetAvatarSelected();
  /// Loads the sprite `thumbnailType` names and puts it on `render` when it arrives.
  void SearchCareerByButton(const engine::AssetReference& thumbnailType, engine::Ref<engine::ui::Image> render);

  engine::Ref<CharacterGameItemGameEvent> _characterSelected;
  engine::Ref<GameEvent> OnChoosingCharacter;
  engine::Ref<GameEvent> _selectedWaitEvt;
  engine::Ref<CharacterGameItem> _initialCharacterByDefault;
  engine::Ref<NelvaTravelUserConfigAsset> _userConfigAsset;
  engine::Ref<NVGameItemCharacterSpawner> _characterSpawner;
  engine::Ref<engine::ui::Image> avatarSelected;
  engine::Ref<GameItemsAsset> _itemList;
  engine::Ref<engine::Text> avatarName;
  std::vector<CharacterSelectorButton> characterSelectorButtons;
  engine::Ref<GameCharacter> _lastCharacterSpawned;  ///< the character already in the world
  engine::Ref<CharacterGameItem> _currentSelected;
  engine::Ref<OutfitGameItem> _selectedCharCareer;  ///< the saved career
  bool _initialized = false;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnToggleValueChanged(bool on);
  void TakeSavedCareer();
  /// The presets the current career unlocks that `character` may wear.
  std::vector<NVPresetGameItem*> CareerPresetsFor(const engine::Ref<CharacterGameItem>& character) const;

  std::list<engine::AssetReference> loads_;  ///< every picture asked for, released when the screen goes
};

}  // namespace nelva
