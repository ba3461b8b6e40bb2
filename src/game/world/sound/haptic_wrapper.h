#pragma once
// Answers feedback requests: the first record of its table for the requested kind posts its sound (through the
// send-sound request, on this object). The vibration itself waits for the device to play patterns; until then
// the wrapper only holds the phone's haptics while it is enabled and releases them when disabled. A kind without a
// record logs a warning. The request event, the send-sound event and the table may be null; the haptics service
// is null in most tests.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/foundation/sound/sound_game_events.h"
#include "game/world/sound/feed_back.h"
#include "game/world/sound/feed_back_type_game_event.h"

namespace nelva {

class HapticWrapper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HapticWrapper>& type);

  void ActivateHaptic(FeedBack::FeedBackType type);
  /// The first record of `data` of that kind; null when there is none.
  const FeedBack::FeedBackData* GetData(FeedBack::FeedBackType type) const;

  FeedBackTypeGameEventHandle _feedBackIdGameEvent;
  engine::Ref<SendSoundEventGameEvent> _sendSoundEvent;
  engine::Ref<FeedBack> data;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nelva
