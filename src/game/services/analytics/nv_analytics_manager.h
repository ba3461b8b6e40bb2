#pragma once
// The analytics manager. AnalyticManager listens to the send event from wake to destruction; the game's
// NVAnalyticsManager time-stamps each event, drops repeats through its checker and, once `Init` has set the
// client up, hands the event's record to the phone's analytics client. It asks the client to upload when the
// application pauses (once initialised) and when it quits; quitting also ends the client's global session.
//
// Until `Init` has run (start-up item AnalyticsManagerWrapper), events pass the checker but are not sent. An
// event raised from inside Init's callback is not sent either: `initialized` is set after it.

#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/services/analytics/data_asset.h"

namespace device {
class AnalyticsClient;
}

namespace nelva {

class DuplicateEventChecker;
class NVAnalyticsUtils;

class AnalyticManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnalyticManager>& type);

  virtual void HandleSendAnalyticDataEvt(engine::Ref<DataAsset> /*evt*/) {}

  SendAnalyticDataAssetGameEventHandle _sendAnalyticDataEvt;

 protected:
  void OnWake() override;
  void OnDestroyed() override;
};

class NVAnalyticsManager : public AnalyticManager {
 public:
  static void Describe(engine::TypeBuilder<NVAnalyticsManager>& type);

  /// Hands every account's write key to the client, before the first scene loads.
  static void OnRuntimeInitialization();

  void Init(engine::Callback<> callback);
  void HandleSendAnalyticDataEvt(engine::Ref<DataAsset> evt) override;
  void UploadPendingEvents();
  /// Whole seconds since 1970-01-01 UTC.
  static std::int64_t UnixTimeStamp();

  engine::Ref<DuplicateEventChecker> evtChecker;
  engine::Ref<NVAnalyticsUtils> utils;
  bool initialized = false;
  std::string currentTable;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  static device::AnalyticsClient* Client();
};

}  // namespace nelva
