/*
 * Sets up the phone's analytics client and passes it the game's records. Write keys reach the
 * client first; Init then picks the database, table and collection options and sets the flag that
 * lets records through. After that, a raised send event arrives in HandleSendAnalyticDataEvt,
 * which asks the checker and adds the record's dictionary to the client under currentTable. The
 * client is looked up again at each use and may be null, so each method that uses it tests it
 * first.
 */
#include "game/services/analytics/nv_analytics_manager.h"

#include <chrono>

#include "device/analytics_client.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/services/analytics/duplicate_event_checker.h"
#include "game/services/analytics/nv_analytics_utils.h"

namespace nelva {
namespace {

// Used both as the client's default database and in the AddEvent call, so the two agree. The
// account asset has a database field of its own, which is not read here.
constexpr const char* kDataBase = "nelva_travel";

}  // namespace

void AnalyticManager::Describe(engine::TypeBuilder<AnalyticManager>& type) {
  type.Base<engine::Component>().Field("_sendAnalyticDataEvt", &AnalyticManager::_sendAnalyticDataEvt);
}

// The listener names the base method, but that method is virtual, so a call through it reaches the
// override in NVAnalyticsManager.
void AnalyticManager::OnWake() { _sendAnalyticDataEvt.AddEventListener({this, &AnalyticManager::HandleSendAnalyticDataEvt}); }

void AnalyticManager::OnDestroyed() {
  _sendAnalyticDataEvt.RemoveEventListener({this, &AnalyticManager::HandleSendAnalyticDataEvt});
}

void NVAnalyticsManager::Describe(engine::TypeBuilder<NVAnalyticsManager>& type) {
  type.Base<AnalyticManager>().Field("evtChecker", &NVAnalyticsManager::evtChecker).Field("utils", &NVAnalyticsManager::utils);
}

device::AnalyticsClient* NVAnalyticsManager::Client() { return engine::Engine::Current().Service<device::AnalyticsClient>(); }

void NVAnalyticsManager::OnRuntimeInitialization() {
  device::AnalyticsClient* client = Client();
  if (!client) return;
  for (const engine::Ref<engine::Asset>& asset : engine::Engine::Current().assets.All()) {
    // The cast gives null for other kinds of asset and for an empty reference alike, so both are
    // passed over.
    if (const auto* account = dynamic_cast<const NVAnalyticsUtils*>(asset.Get())) client->SetWriteKey(account->ApiKey());
  }
}

// The base call is what subscribes to the send event; without it no record would reach this class.
void NVAnalyticsManager::OnWake() {
  AnalyticManager::OnWake();
  engine::Engine& engine = engine::Engine::Current();
  engine.applicationPause.Add({this, &NVAnalyticsManager::OnApplicationPause});
  engine.applicationQuit.Add({this, &NVAnalyticsManager::OnApplicationQuit});
}

void NVAnalyticsManager::OnDestroyed() {
  engine::Engine& engine = engine::Engine::Current();
  engine.applicationPause.Remove({this, &NVAnalyticsManager::OnApplicationPause});
  engine.applicationQuit.Remove({this, &NVAnalyticsManager::OnApplicationQuit});
  AnalyticManager::OnDestroyed();
}

// Needs utils to be set. The table is chosen and the callback runs even with no client, so a
// caller waiting on the callback is not held up on such a phone.
void NVAnalyticsManager::Init(engine::Callback<> callback) {
  device::AnalyticsClient* client = Client();
  const NVAnalyticsUtils& account = *utils;
  currentTable = account.GetTable();
  if (client) {
    client->SetDefaultDatabase(kDataBase);
    client->SetDefaultWriteKey(account.ApiKey());
    client->SetEncryptionPhrase(account.EncryptionKey());
    client->SetDefaultTable(currentTable);
    client->StartGlobalSession();
    client->EnableCustomEvents();
    client->EnableAppLifecycleEvents();
    client->EnableAutoAppendUniqueId();
    client->EnableAutoAppendModelInformation();
    client->EnableAutoAppendAppInformation();
    client->EnableAutoAppendLocaleInformation();
    client->EnableServerSideUploadTimestamp("server_upload_time");
  } else {
    engine::Log::Warning("{}: the phone has no analytics client; no event is recorded", DebugName());
  }
  if (callback) callback();
  initialized = true;
}

// The cast drops the fraction: 12.9 seconds becomes 12.
std::int64_t NVAnalyticsManager::UnixTimeStamp() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Needs a non-null event. The checker is asked first, so it also sees events that are then dropped
// for want of a client, a table or a finished Init.
void NVAnalyticsManager::HandleSendAnalyticDataEvt(engine::Ref<DataAsset> evt) {
  const DataAsset& event = *evt;
  const bool passed = evtChecker->CheckEvent(event, UnixTimeStamp());
  const auto* ours = dynamic_cast<const NVDataAsset*>(&event);
  device::AnalyticsClient* client = Client();
  if (!passed || !ours || !client || !initialized || currentTable.empty()) return;
  client->AddEvent(kDataBase, currentTable, ours->GetDictionary());
}

void NVAnalyticsManager::UploadPendingEvents() {
  device::AnalyticsClient* client = Client();
  if (!client) return;
  // The handler captures nothing, so it can run even after this manager has been destroyed.
  client->UploadEvents({}, [](const std::string& code, const std::string& message) {
    engine::Log::Error("analytics upload failed: {} {}", code, message);
  });
}

void NVAnalyticsManager::OnApplicationPause(bool paused) {
  if (paused && initialized) UploadPendingEvents();
}

// The upload is requested while the session is still open. Unlike a pause, quitting does not look
// at initialized.
void NVAnalyticsManager::OnApplicationQuit() {
  UploadPendingEvents();
  if (device::AnalyticsClient* client = Client()) client->EndGlobalSession();
}

}  // namespace nelva
