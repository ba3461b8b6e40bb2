#include "game/world/sound/haptic_wrapper.h"

#include "device/haptics.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {

void HapticWrapper::Describe(engine::TypeBuilder<HapticWrapper>& type) {
  type.Base<engine::Component>()
      .Field("_feedBackIdGameEvent", &HapticWrapper::_feedBackIdGameEvent)
      .Field("_sendSoundEvent", &HapticWrapper::_sendSoundEvent)
      .Field("data", &HapticWrapper::data)
      .Method("ActivateHaptic", &HapticWrapper::ActivateHaptic);
}

// The device is held while the wrapper listens: taken when enabled (the first time right after waking), so that
// a wrapper enabled again after a disable does not answer on a released device.
void HapticWrapper::OnEnabled() {
  if (device::Haptics* haptics = engine::Engine::Current().Service<device::Haptics>()) haptics->Initialise();
  _feedBackIdGameEvent.AddEventListener({this, &HapticWrapper::ActivateHaptic});
}

void HapticWrapper::OnDisabled() {
  _feedBackIdGameEvent.RemoveEventListener({this, &HapticWrapper::ActivateHaptic});
  if (device::Haptics* haptics = engine::Engine::Current().Service<device::Haptics>()) haptics->Release();
}

const FeedBack::FeedBackData* HapticWrapper::GetData(FeedBack::FeedBackType type) const {
  const FeedBack* table = data.Get();
  if (!table) return nullptr;
  for (const FeedBack::FeedBackData& record : table->FeedBackDatas()) {
    if (record.feedBackTypeId == type) return &record;
  }
  return nullptr;
}

void HapticWrapper::ActivateHaptic(FeedBack::FeedBackType type) {
  const FeedBack::FeedBackData* record = GetData(type);
  if (!record) {
    engine::Log::Warning("Id feedback raised not found");
    return;
  }
  if (record->hapticSound) {
    if (SendSoundEventGameEvent* send = _sendSoundEvent.Get()) send->Raise(record->hapticSound, OwnerRef());
  }
}

}  // namespace nelva
