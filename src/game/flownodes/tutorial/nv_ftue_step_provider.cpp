/*
 * Ties the tutorial's steps to the saved user config and carries out a reset. `HandlePostReset`
 * clears the progress, then `Redress` puts each character that needs it on the `entitiesToWaitFor`
 * list and starts dressing it. `OnFinishDressingReaction` shortens that list with each finish
 * event and, when it is empty, raises the closing events. The listener on `OnFinishDressing`
 * belongs to a non-empty list: it is added with the first entry and removed when the last one
 * goes.
 */
#include "game/flownodes/tutorial/nv_ftue_step_provider.h"

#include <algorithm>
#include <memory>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "game/items/dressing/original_character_definition_asset.h"

namespace nelva {

using engine::Ref;

void NVFtueStepProvider::Describe(engine::TypeBuilder<NVFtueStepProvider>& type) {
  type.Base<FtueStepProvider>()
      .Field("_userConfig", &NVFtueStepProvider::_userConfig)
      .Field("ftueItems", &NVFtueStepProvider::ftueItems)
      .Field("_gameItemAvailHandler", &NVFtueStepProvider::_gameItemAvailHandler)
      .Field("currentCharactersOnGame", &NVFtueStepProvider::currentCharactersOnGame)
      .Field("OnFinishDressing", &NVFtueStepProvider::OnFinishDressing)
      .Field("EnqueueChangeState", &NVFtueStepProvider::EnqueueChangeState)
      .Field("initial", &NVFtueStepProvider::initial)
      .Field("OnTutorialReset", &NVFtueStepProvider::OnTutorialReset)
      .Field("TravelGuide", &NVFtueStepProvider::TravelGuide);
}

std::vector<std::string> NVFtueStepProvider::GetSteps() { return _userConfig->completedFtueSteps; }

void NVFtueStepProvider::Init() {
  // The base comes first so that the saved steps are back before the database is asked about
  // `TravelGuide`.
  FtueStepProvider::Init();
  if (!_database->WasAlreadyFinished(TravelGuide)) _userConfig->CurrentOutfit("");
}

void NVFtueStepProvider::HandlePostCompleteReaction(Ref<FtueStep> step) { _userConfig->AddFtueStep(step->Name()); }

void NVFtueStepProvider::HandlePostReset() {
  _database->Clear();
  _userConfig->completedFtueSteps.clear();
  _userConfig->CurrentOutfit("");
  // A reset that still waits for its redressing is replaced by this one: it must not end a second time.
  if (!entitiesToWaitFor.empty()) OnFinishDressing.RemoveEventListener({this, &NVFtueStepProvider::OnFinishDressingReaction});
  entitiesToWaitFor.clear();
  for (const Ref<CharacterGameItemRegister>& registered : currentCharactersOnGame->Registered()) {
    // A registered entry may be gone or have no character; such entries are skipped.
    const CharacterGameItemRegister* live = registered.Get();
    if (GameCharacter* character = live ? live->GameCharacter().Get() : nullptr) Redress(*character);
  }
  _userConfig->SaveData();
  // Nobody had to change, so no finish event will come and no listener was added; the null entity
  // ends the reset directly.
  if (entitiesToWaitFor.empty()) OnFinishDressingReaction(nullptr);
}

void NVFtueStepProvider::Redress(GameCharacter& character) {
  const Ref<DressableEntity> dressable = character.DressablePlugin();
  auto* definition = dynamic_cast<OriginalCharacterDefinitionAsset*>(character.CharacterDefinition().Get());
  if (!definition) {
    engine::Log::Error("{}: {} has no first outfit to go back to", Name(), character.DebugName());
    return;
  }
  const std::vector<std::string>& original = definition->OriginalData().Presets();
  // A character already in its first outfit gets no entry and cannot hold up the end of the reset.
  if (dressable->DressedWith(original)) return;
  // Added only while the list is empty, so three waiting characters share one listener.
  if (entitiesToWaitFor.empty()) OnFinishDressing.AddEventListener({this, &NVFtueStepProvider::OnFinishDressingReaction});
  entitiesToWaitFor.push_back(dressable);
  // The definition gets a list of its own: what dressing later changes in it must not reach the first outfit.
  definition->Data().PopulateWithPresets(std::make_shared<std::vector<std::string>>(original));
  dressable->DressWithPresets(original);
}

void NVFtueStepProvider::OnFinishDressingReaction(Ref<DressableEntity> entity) {
  if (entity) {
    auto found = std::find(entitiesToWaitFor.begin(), entitiesToWaitFor.end(), entity);
    if (found != entitiesToWaitFor.end()) entitiesToWaitFor.erase(found);
  }
  // With A and B waiting, A's event leaves B and returns here; B's event empties the list and goes
  // on. An entity that is not on the list changes nothing while others wait.
  if (!entitiesToWaitFor.empty()) return;
  if (entity) OnFinishDressing.RemoveEventListener({this, &NVFtueStepProvider::OnFinishDressingReaction});
  // The state is queued before the reset is announced; either event may be unset and is then
  // skipped.
  if (GameStateBooleanGameEvent* enqueue = EnqueueChangeState.Get()) enqueue->Raise(initial, true);
  if (GameEvent* reset = OnTutorialReset.Get()) reset->Raise();
}

}  // namespace nelva
