#pragma once
// The two requests the dialogue box hears: a line to show (the text key, the speaker, the box settings), and a
// request to slide out (an id that no box reads).

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "game/flownodes/dialogue/dialogue_assets.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class OnDialogueConfigGameEvent : public GameEventOf<OnDialogueConfigGameEvent, std::string, engine::Ref<DialogueDataAsset>,
                                                     engine::Ref<DialogueSettingsAsset>> {
 public:
  static constexpr std::array kLabels{"keyLocation", "dialogueData", "dialogueSettings"};
};
NELVA_EVENT_COMPANIONS(OnDialogueConfigGameEvent)

class OnDialogueRequestBoxOutGameEvent : public GameEventOf<OnDialogueRequestBoxOutGameEvent, int> {
 public:
  static constexpr std::array kLabels{"id"};
};
NELVA_EVENT_COMPANIONS(OnDialogueRequestBoxOutGameEvent)

}  // namespace nelva
