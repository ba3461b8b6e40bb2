#pragma once
// The dialogue box: on a request it shows the speaker's name and types the text into the box, a character at a
// time; a tap while it types shows the rest at once, a tap once it is complete raises `NextDialogue`. The first
// request after the box was out slides it in and waits 0.4 s before typing; a close request slides it out. Each
// request's settings choose the live tap target by tags: the one tag of `_tapsTagAssets` at the settings' kind is
// activated, the others deactivated.
//
// The settings also place the box: its animator's bool `Top` is set to whether they ask for the top as the box
// slides in, so that its clips bring it in and out there. A line that asks for the other place while the box is in
// slides it in again at that place, and types after the slide.
//
// Typing counts 0.022 s of typing time a frame, whatever the frame's real length: at 0.05 s a character, a
// character comes about every 2.3 frames; at 0, the rest of the text at once.
//
// `dialogueText` and `configDataProvider` are required: without either a line logs an error and is not shown.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/flownodes/dialogue/dialogue_events.h"
#include "game/foundation/events/game_event_handle.h"
#include "game/items/tags/tags_game_event.h"

namespace nelva {

class DialogueManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DialogueManager>& type);

  /// The animator's bool that holds whether the box slides in along the top.
  static constexpr const char* kTopParameter = "Top";
  /// Seconds the slide-in takes before typing starts, and the typing time a frame stands for.
  static constexpr double kSlideInSeconds = 0.4;
  static constexpr float kTypingStep = 0.022f;

  void SetDialogueConfig(std::string keyLocation, engine::Ref<DialogueDataAsset> data,
                         engine::Ref<DialogueSettingsAsset> settings);
  /// Missing data or settings keep the current ones.
  virtual void SetManagerConfig(engine::Ref<DialogueDataAsset> data, engine::Ref<DialogueSettingsAsset> settings);
  void StartDialogue(const std::string& text, int boxId);
  virtual void ShowSpeakerInfo();
  virtual void AnimationIn();
  /// Restarts the typing with `text` in an empty box.
  void WriteMainText(const std::string& text);
  /// The player's tap: the rest of the text at the typing's next step, or, once it is complete, the next line.
  void Skip();
  /// Slides the box out when it is in; the id is not read.
  virtual void EndDialogue(int id);

  bool IsClosed() const { return _isClosed; }
  bool IsFinished() const { return _isFinished; }

  OnDialogueConfigGameEventHandle OnDialogueConfigRequest;
  OnDialogueRequestBoxOutGameEventHandle OnDialogueRequestOut;
  GameEventHandle SkipDialogue;  ///< the player's tap
  engine::Ref<GameEvent> NextDialogue;
  engine::Ref<TagsGameEvent> OnTagsActivationRequest;
  engine::Ref<TagsGameEvent> OnTagsDeactivationRequest;
  TagAssetList _tapsTagAssets;  ///< one tag a tap kind, in the kinds' order
  engine::Ref<engine::Text> dialogueText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Animator> animController;
  engine::Ref<DialogueConfigDataProviderAsset> configDataProvider;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  /// The speaker data of the lines; null before the first line that brought some.
  const DialogueDataAsset* Speaker() const { return _data.Get(); }

 private:
  engine::Routine Typing(std::string text);

  engine::RoutineHandle typingRoutine;
  TagAssetList settingsTapTag;  ///< the one live tap tag
  float stack = 0;              ///< typing time not yet spent, in seconds
  bool _isClosed = true;
  bool _isFinished = false;
  bool onTop = false;  ///< where the box is, or was last
  float _timeBetweenChar = 0;
  engine::Ref<DialogueDataAsset> _data;
  engine::Ref<DialogueSettingsAsset> _settings;
};

}  // namespace nelva
