/*
 * Turns presets into career cards and dresses the character in the preset of the card that was
 * centred. CreateItem finds a preset's career, picks the template by IsUnlocked and links the card
 * to this list; the card later calls back into DressWithPreset. That method dresses the entity,
 * repopulates its definition and saves the career, all from one identifier. Both paths share
 * _character and _characterItem, which SetCharacter sets as a pair: the item configures unlocked
 * cards and gives CareerOf its suffix length.
 */
#include "game/items/dressup/nv_dress_up_scroll.h"

#include <memory>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/engine.h"
#include "game/items/careers/nv_preset_game_item.h"
#include "game/items/characters/game_character.h"
#include "game/items/dressup/nv_preset_scroll_item.h"
#include "game/items/dressup/ui_career_configurator.h"
#include "game/items/dressup/ui_career_info.h"

namespace nelva {

void NVDressUpScroll::Describe(engine::TypeBuilder<NVDressUpScroll>& type) {
  type.Base<PresetsScroll>()
      .Field("_lockedListItemTemplate", &NVDressUpScroll::_lockedListItemTemplate)
      .Field("_outfitsManager", &NVDressUpScroll::_outfitsManager)
      .Field("_gameItemAvailability", &NVDressUpScroll::_gameItemAvailability)
      .Field("userInfo", &NVDressUpScroll::userInfo)
      .Field("outfitFTUE", &NVDressUpScroll::outfitFTUE)
      .Field("dataBase", &NVDressUpScroll::dataBase)
      .Field("_isDragging", &NVDressUpScroll::_isDragging)
      .Field("_spawner", &NVDressUpScroll::_spawner)
      .Field("_register", &NVDressUpScroll::_register)
      .Field("_character", &NVDressUpScroll::_character)
      .Field("_characterItem", &NVDressUpScroll::_characterItem);
}

void NVDressUpScroll::SetCharacter(engine::Ref<DressableEntity> character, engine::Ref<GameItem> characterItem) {
  _character = character;
  _characterItem = characterItem;
}

bool NVDressUpScroll::IsUnlocked(const engine::Ref<OutfitGameItem>& career) const {
  if (!career) return false;
  // Availability is not asked while the tutorial runs: the career must be the very one in
  // outfitFTUE, so with that field unset every career is locked.
  if (dataBase && dataBase->FTUEInProgress()) return career == outfitFTUE;
  return _gameItemAvailability->IsUnlockableUnlocked(*career);
}

engine::Ref<PresetScrollItem> NVDressUpScroll::CreateItem(engine::Ref<PresetGameItem> preset, engine::SceneObject* parent) {
  // Null for a preset of no career; IsUnlocked then answers false and the locked template is used.
  const engine::Ref<OutfitGameItem> career = _outfitsManager->GetOutfitPackage(engine::Ref<GameItem>(preset.Get()));
  const bool unlocked = IsUnlocked(career);
  const engine::Ref<engine::Template> made = GetTemplate(unlocked);
  engine::SceneObject* card = engine::Engine::Current().Instantiate(*made, parent);
  auto* entry = card->GetComponent<PresetScrollItem>();
  if (!entry) {
    // The card already hangs under the parent, so it is destroyed before the throw rather than
    // left there without an entry.
    engine::Engine::Current().Destroy(card);
    throw engine::NullReferenceError(made->Name() + " has no preset entry at its root");
  }
  entry->Init(preset, engine::Ref<PresetsScroll>(this));
  // CenteredOnTarget reaches DressWithPreset through this manager.
  if (auto* nvEntry = dynamic_cast<NVPresetScrollItem*>(entry)) nvEntry->SetManager(this);
  if (unlocked) {
    if (auto* configurator = card->GetComponent<UI_Career_Configurator>()) {
      configurator->SetCurrentCharacter(_characterItem);
      configurator->Init(career, nullptr);
    }
  } else if (auto* badge = card->GetComponent<UI_Career_Info>()) {
    badge->Init(career);
  }
  return entry;
}

std::string NVDressUpScroll::CareerOf(const std::string& presetId) const {
  // The career that lists the outfit; the name rule only for an outfit of no career.
  if (const engine::Ref<OutfitGameItem> career = _outfitsManager ? _outfitsManager->GetOutfitPackage(presetId) : nullptr) {
    return career->Name();
  }
  // The suffix is "_" plus the item's name: with an item "ana" it is 4 long, so "pilot_ana" (9)
  // keeps its first 5 characters, "pilot". The size test below keeps the unsigned subtraction from
  // wrapping; an identifier no longer than the suffix gives an empty name. Without an item the
  // suffix is 0 and the identifier comes back whole.
  const std::size_t suffix = _characterItem ? _characterItem->Name().size() + 1 : 0;
  return presetId.size() > suffix ? presetId.substr(0, presetId.size() - suffix) : std::string();
}

void NVDressUpScroll::DressWithPreset(engine::Ref<PresetGameItem> preset) {
  // Centring a card whose preset is not available changes nothing: outfit, definition and saved
  // career stay as they were.
  if (!preset || !_gameItemAvailability->IsAvailable(engine::Ref<GameItem>(preset.Get()))) return;
  if (!_character && _spawner) {
    const engine::Ref<CharacterGameItem> item = _spawner->CurrentCharacter();
    const engine::Ref<GameCharacter> unit = _register ? _register->GetCharacter(item) : _spawner->GetCharacter(item);
    SetCharacter(unit ? unit->GetPlugin<DressableEntity>() : nullptr, engine::Ref<GameItem>(item.Get()));
  }
  DressableEntity* character = _character.Get();
  if (!character) return;
  const std::string id = preset->GameItemID();
  // Queued behind a dressing that runs, so that the outfit worn in the end is the card centred last, the one saved.
  character->DressWithPresets({id});
  if (CharacterDefinitionAsset* definition = character->CharacterDefinition().Get()) {
    definition->Data().PopulateWithPresets(std::make_shared<std::vector<std::string>>(std::vector<std::string>{id}));
  }
  SetCurrentOutfit(CareerOf(id));
}

void NVDressUpScroll::SetCurrentOutfit(const std::string& careerName) {
  if (NelvaTravelUserConfigAsset* saved = userInfo.Get()) saved->CurrentOutfit(careerName);
}

void NVDressUpScroll::OnBeginDrag(engine::ui::PointerEvent& /*event*/) { _isDragging = true; }

void NVDressUpScroll::OnDrag(engine::ui::PointerEvent& /*event*/) {}

void NVDressUpScroll::OnEndDrag(engine::ui::PointerEvent& /*event*/) { _isDragging = false; }

}  // namespace nelva
