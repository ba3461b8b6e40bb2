/*
 * Runs the dialogue box: a config request becomes text, the box slides in if it is closed, and a
 * routine types the line over several frames. `_isClosed` ties the slide to the typing, and
 * `_isFinished` decides whether a tap completes the line or asks for the next one. Speaker and
 * settings persist between requests, so a request may leave either out. `Skip` steers the running
 * routine through the shared `_timeBetweenChar` and `stack` instead of stopping it.
 */
#include "game/flownodes/dialogue/dialogue_manager.h"

#include <cstddef>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

using engine::Ref;

namespace {

/// The length of the UTF-8 character that starts with `lead`, so that typing never splits one.
std::size_t CharacterLength(unsigned char lead) {
  // The tests run from the highest bound down because each checks only a lower limit. A lead byte
  // of 0xE2 fails the first and gives 3; 0xC3 gives 2. ASCII gives 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void DialogueManager::Describe(engine::TypeBuilder<DialogueManager>& type) {
  type.Base<engine::Component>()
      .Field("OnDialogueConfigRequest", &DialogueManager::OnDialogueConfigRequest)
      .Field("OnDialogueRequestOut", &DialogueManager::OnDialogueRequestOut)
      .Field("SkipDialogue", &DialogueManager::SkipDialogue)
      .Field("NextDialogue", &DialogueManager::NextDialogue)
      .Field("OnTagsActivationRequest", &DialogueManager::OnTagsActivationRequest)
      .Field("OnTagsDeactivationRequest", &DialogueManager::OnTagsDeactivationRequest)
      .Field("_tapsTagAssets", &DialogueManager::_tapsTagAssets)
      .Field("dialogueText", &DialogueManager::dialogueText)
      .Field("nameText", &DialogueManager::nameText)
      .Field("animController", &DialogueManager::animController)
      .Field("configDataProvider", &DialogueManager::configDataProvider)
      .Method("Skip", &DialogueManager::Skip)
      .Method("EndDialogue", &DialogueManager::EndDialogue);
}

void DialogueManager::OnEnabled() {
  OnDialogueConfigRequest.AddEventListener({this, &DialogueManager::SetDialogueConfig});
  OnDialogueRequestOut.AddEventListener({this, &DialogueManager::EndDialogue});
  SkipDialogue.AddEventListener({this, &DialogueManager::Skip});
}

// Removal names the same object and method pairs that `OnEnabled` added.
void DialogueManager::OnDisabled() {
  OnDialogueConfigRequest.RemoveEventListener({this, &DialogueManager::SetDialogueConfig});
  OnDialogueRequestOut.RemoveEventListener({this, &DialogueManager::EndDialogue});
  SkipDialogue.RemoveEventListener({this, &DialogueManager::Skip});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the config event's callbacks take its key by value
void DialogueManager::SetDialogueConfig(std::string keyLocation, Ref<DialogueDataAsset> data,
                                        Ref<DialogueSettingsAsset> settings) {
  if (!configDataProvider) {
    engine::Log::Error("{} has no configDataProvider to turn the line {} into text; the line is not shown", DebugName(),
                       keyLocation);
    return;
  }
  // Settings go first, because `StartDialogue` shows the speaker and types at the speed stored
  // here.
  SetManagerConfig(data, settings);
  const Ref<DialogueConfigDataAsset> config = configDataProvider->GetConfigData(keyLocation, *this);
  // The text is copied out because the config that owns it is destroyed on the next line.
  const std::string text = config->key;
  engine::Engine::Current().Destroy(config.Get());
  StartDialogue(text, _data ? _data->boxId : 0);
}

// A null argument keeps the previous speaker or settings.
void DialogueManager::SetManagerConfig(Ref<DialogueDataAsset> data, Ref<DialogueSettingsAsset> settings) {
  if (data) _data = data;
  if (settings) {
    _settings = settings;
    _timeBetweenChar = settings->TimeBetweenChar();
  }
  settingsTapTag.clear();
  // With no settings, the index is set to the list's size, which is out of range and so selects no
  // tag. Button, with value 2, selects the third tag if there is one.
  const auto kind = _settings ? static_cast<std::size_t>(_settings->tapsType) : _tapsTagAssets.size();
  if (kind < _tapsTagAssets.size()) settingsTapTag.push_back(_tapsTagAssets[kind]);
  // All tap tags go off before the chosen one goes on; the other order would switch the chosen one
  // off again, since it is in the full list.
  if (TagsGameEvent* off = OnTagsDeactivationRequest.Get()) off->Raise(TagList(_tapsTagAssets));
  if (TagsGameEvent* on = OnTagsActivationRequest.Get()) on->Raise(TagList(settingsTapTag));
}

void DialogueManager::StartDialogue(const std::string& text, int) {
  // `_isClosed` is left set here, because `Typing` reads it to know that it must wait for the
  // slide, and clears it then.
  if (_isClosed) AnimationIn();
  ShowSpeakerInfo();
  WriteMainText(text);
}

void DialogueManager::AnimationIn() {
  if (engine::Animator* animator = animController.Get()) animator->SetTrigger("In");
}

void DialogueManager::ShowSpeakerInfo() {
  // Without speaker data there is no name to show.
  if (!_data || !nameText || nameText->text == _data->speakerName) return;
  nameText->text = _data->speakerName;
}

void DialogueManager::WriteMainText(const std::string& text) {
  if (!dialogueText) {
    engine::Log::Error("{} has no dialogueText to type into; the line \"{}\" is not shown", DebugName(), text);
    return;
  }
  // An unfinished line is stopped first, or two routines would append to the same text.
  if (typingRoutine) StopRoutine(typingRoutine);
  dialogueText->text.clear();
  typingRoutine = StartRoutine(Typing(text));
}

// The text is taken by value so that the routine keeps its own copy across waits, after the
// caller's string is gone.
engine::Routine DialogueManager::Typing(std::string text) {
  _isFinished = false;
  if (_isClosed) {
    _isClosed = false;
    co_await engine::Seconds{kSlideInSeconds};
  }
  stack = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = CharacterLength(static_cast<unsigned char>(text[i]));
    dialogueText->text.append(text, i, length);
    stack += _timeBetweenChar;
    // Typing time is paid in whole frames and the remainder carries over. If a character costs 2.4
    // steps, the first waits two frames and leaves 0.4, the second two and leaves 0.8, and the
    // third three and leaves 0.2. A cost below one step lets several characters appear in one
    // frame.
    while (stack > kTypingStep) {
      stack -= kTypingStep;
      co_await engine::NextFrame{};
    }
    // A character cut off at the end of the text may push the index past the size; `append` takes
    // just the bytes that exist, and the loop ends.
    i += length;
  }
  _isFinished = true;
  typingRoutine = {};
}

void DialogueManager::Skip() {
  if (_isFinished) {
    // Completing a line early sets the speed to zero, so it is restored before the next line,
    // which may bring no settings of its own.
    if (_settings) _timeBetweenChar = _settings->TimeBetweenChar();
    if (GameEvent* next = NextDialogue.Get()) next->Raise();
    return;
  }
  // Without typing time left over either, the routine's next step writes all the rest.
  _timeBetweenChar = 0;
  // Clearing the leftover time lets a routine that is waiting inside the inner loop leave it at
  // once.
  stack = 0;
}

// A repeated request does nothing, so the Out trigger is not set twice for one closing. Marking
// the box closed makes the next line slide it in again.
void DialogueManager::EndDialogue(int) {
  if (_isClosed) return;
  _isClosed = true;
  if (engine::Animator* animator = animController.Get()) animator->SetTrigger("Out");
}

}  // namespace nelva
