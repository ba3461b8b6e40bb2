// The analytics path end to end: the game's manager and broadcaster, the desktop's client with its encrypted
// buffer, the real HTTP client and a server on 127.0.0.1.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analytics_content.h"
#include "desktop/buffered_analytics_client.h"
#include "desktop/curl_http.h"
#include "desktop/data_folder.h"
#include "engine/scene/engine.h"
#include "game/flow/tutorial/ftue_step.h"
#include "game/flow/tutorial/ftue_step_events.h"
#include "game/foundation/events/game_event.h"
#include "game/foundation/flow/game_state_events.h"
#include "game/items/catalogue/game_item_evt_game_event.h"
#include "game/items/travel/hot_spot_game_item.h"
#include "game/items/travel/travel_game_events.h"
#include "game/register_game_types.h"
#include "game/services/analytics/analytics_manager_wrapper.h"
#include "game/services/analytics/fillers.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace {

using engine::Ref;
using nlohmann::json;

/// What the server was sent: one entry a request, with its path, write key and body.
struct Received {
  // Guards the list, which the server's handler appends to while the test's own thread reads it.
  std::mutex lock;
  std::vector<std::pair<std::string, std::string>> requests;  ///< path, request text

  // The body begins after the first blank line of the request, hence the 4 characters of
  // "\r\n\r\n" that are skipped. Parsing throws if a body is not JSON, which fails the test.
  std::vector<json> Bodies() {
    std::lock_guard guard(lock);
    std::vector<json> bodies;
    for (const auto& [path, request] : requests) bodies.push_back(json::parse(request.substr(request.find("\r\n\r\n") + 4)));
    return bodies;
  }
  std::size_t Count() {
    std::lock_guard guard(lock);
    return requests.size();
  }
};

// The handler keeps a reference to `received`, which must therefore outlive the server, and its
// own copy of the path. It stores the request before it answers, so once the client has seen the
// success the entry is already in the list.
LoopbackServer::Handler Accepting(Received& received, std::string path) {
  return [&received, path](LoopbackServer::Connection& connection) {
    {
      std::lock_guard guard(received.lock);
      received.requests.emplace_back(path, connection.Request());
    }
    connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  };
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AnalyticsUploadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { nelva::RegisterGameTypes(); }

  // Every client made here works on the same data folder, so a second one finds the buffer the
  // first left behind, as a new run of the game would. An empty address means that nothing is
  // uploaded.
  std::unique_ptr<desktop::BufferedAnalyticsClient> MakeClient(std::string address) {
    desktop::AnalyticsSettings settings;
    settings.address = std::move(address);
    settings.writeKey = "1234/0123456789abcdef0123456789abcdef01234567";
    return std::make_unique<desktop::BufferedAnalyticsClient>(dataFolder, http, settings, desktop::AnalyticsDeviceFacts{});
  }

  /// Steps the client until `done` holds, at most five seconds.
  template <class Done>
  bool PollUntil(desktop::BufferedAnalyticsClient& client, Done done) {
    // The steady clock keeps the limit at five seconds even if the system's time is changed
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      http.Poll();
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the loop, so that a result reached in the last step counts. On a
    // timeout this returns false for the caller to assert on, and the test does not hang.
    return done();
  }

  // A count of 3 adds "Secret place 0" to "Secret place 2": distinct values with a common text
  // that can be searched for in the buffer file.
  static void AddRecords(desktop::BufferedAnalyticsClient& client, int count) {
    client.EnableCustomEvents();
    for (int i = 0; i < count; ++i) {
      client.AddEvent("nelva_travel", "all_events_dev",
                      {{"event_name", std::string("navigation")}, {"location_to", "Secret place " + std::to_string(i)}});
    }
  }

  // The order of these members matters, since they are initialised from top to bottom: the game
  // supplies the path, the path opens the data folder, and MakeClient needs both the folder and
  // http.
  testing_support::TestGame game;
  std::filesystem::path data = game.DataFolder();
  desktop::DataFolder dataFolder{data.string()};
  desktop::CurlHttp http;
  Received received;
};

// The six kinds of record, raised as the game raises them, reach the server in the game's table after a pause.
TEST_F(AnalyticsUploadTest, AllSixKindsReachTheServerInTheirTable) {
  LoopbackServer server({{"/nelva_travel/all_events_dev", Accepting(received, "/nelva_travel/all_events_dev")}});
  auto client = MakeClient(server.Url(""));
  game.Write("assets/analytics.json", AnalyticsAssets());
  game.Write("assets/items.json", kAnalyticsItems);
  game.Write("scenes/main.json", kAnalyticsScene);
  engine::Engine& running = game.Start();
  running.SetService<device::AnalyticsClient>(client.get());
  // Takes the place of PollUntil here: the engine's frames drive both the transfer and the client.
  // The lambda refers to the local client, so the game must be stopped before that client goes
  // away.
  running.AddPoller([this, &client] {
    http.Poll();
    client->Poll();
  });
  game.Load("main");
  game.Find<nelva::AnalyticsManagerWrapper>("Analytics")->Init();

  game.Asset<nelva::GameStateGameEvent>("StateStarted")->Raise(Ref<nelva::GameState>(game.Asset<nelva::GameState>("Menu")));
  // The step is raised as started and as finished but gives one record, made when it finishes.
  // Seven calls thus make six records, and the session's start brings the buffer to seven.
  auto* step = game.Asset<nelva::FtueStep>("3.Globe");
  game.Asset<nelva::FtueStepGameEvent>("StepStarted")->Raise(Ref<nelva::FtueStep>(step));
  game.Asset<nelva::FtueStepGameEvent>("StepFinished")->Raise(Ref<nelva::FtueStep>(step));
  game.Asset<nelva::HotspotGameItemGameEvent>("Captured")
      ->Raise(Ref<nelva::HotSpotGameItem>(game.Asset<nelva::HotSpotGameItem>("Lion")));
  game.Asset<nelva::GameItemEvtGameEvent>("ItemUnlocked")->Raise(Ref<nelva::GameItem>(game.Asset<nelva::GameItem>("item_hat")));
  // The filler is called directly with two made-up presets; DressUpRecordTest gets the same kind
  // of record by dressing a character.
  game.Asset<nelva::NVDressUpUpdatedFiller>("DressUpFiller")->FillParameters("career_startup_nelva", "career_vet_nelva");
  game.Asset<nelva::GameEvent>("CameraButton")->Raise();
  EXPECT_EQ(client->BufferedCount(), 7u) << "six kinds and the session's start";

  // The pause starts the upload, and the frames below carry it on until the buffer is empty or the
  // deadline has passed.
  running.NotifyPause(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (client->BufferedCount() > 0 && std::chrono::steady_clock::now() < deadline) game.Frame();

  // All seven records must have travelled in a single request.
  ASSERT_EQ(received.Count(), 1u);
  EXPECT_NE(received.requests[0].second.find("X-Write-Key: 1234/0123456789abcdef"), std::string::npos);
  const json body = received.Bodies()[0];
  EXPECT_EQ(body["server_upload_time_column"], "server_upload_time");
  // A set ignores the order of the records and merges repeats. Seven different names from a buffer
  // of seven records mean that there was one of each kind.
  std::set<std::string> kinds;
  for (const json& record : body["records"]) {
    kinds.insert(record["event_name"].get<std::string>());
    // None of these columns is in the records the game hands over, so they show what the client
    // adds to each record itself.
    for (const char* column : {"uuid", "device_model", "app_name", "locale", "session_id"}) {
      EXPECT_TRUE(record.contains(column)) << record.dump() << " lacks " << column;
    }
  }
  const std::set<std::string> expected{"session_start",       "navigation",       "onboarding_step", "content_unlock",
                                       "objective_completed", "dress_up_updated", "picture_taken"};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(client->BufferedCount(), 0u) << "accepted records leave the buffer";
  // The game is stopped while the client still exists. The engine holds it by raw pointer and the
  // poller by reference, and this local is destroyed before the fixture's game is.
  game.Stop();
}

// A failed upload keeps its records, which a new run reads back from a buffer that shows none of them.
TEST_F(AnalyticsUploadTest, RecordsSurviveARestartWithTheServerDownAndTheBufferIsUnreadable) {
  {
    // Nothing listens on the unused port, so the connection fails and the error callback gets the
    // code "network". The block ends this client's life, which closes the first run before the
    // file is read.
    auto client = MakeClient("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()));
    AddRecords(*client, 3);
    std::string code;
    client->UploadEvents([] { ADD_FAILURE() << "nothing listens"; },
                         [&](const std::string& errorCode, const std::string&) { code = errorCode; });
    ASSERT_TRUE(PollUntil(*client, [&] { return !code.empty(); }));
    EXPECT_EQ(code, "network");
    EXPECT_EQ(client->BufferedCount(), 3u);
  }
  const std::string buffer = ReadFile(data / "analytics/buffer");
  // A key, a value, the event's name and the database: each was part of what AddRecords passed in,
  // and none may be found in the file's bytes.
  for (const char* plain : {"navigation", "Secret place", "event_name", "nelva_travel"}) {
    EXPECT_EQ(buffer.find(plain), std::string::npos) << "the buffer shows " << plain;
  }
  // The word struct is needed here because stat is also the name of the function called below.
  struct stat phrase {};
  ASSERT_EQ(stat((data / "analytics/phrase").c_str(), &phrase), 0) << "a phrase is generated when none is set";
  // The mask removes the file type bits from the mode. 0600 lets the owner alone read and write
  // the phrase, and 0700 below keeps the folder to its owner as well.
  EXPECT_EQ(phrase.st_mode & 0777, 0600u);
  struct stat folder {};
  ASSERT_EQ(stat((data / "analytics").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  LoopbackServer server({{"/nelva_travel/all_events_dev", Accepting(received, "/nelva_travel/all_events_dev")}});
  // The address is built with "/" here and with "" in other tests; both must reach the handler at
  // the same path.
  auto client = MakeClient(server.Url("/"));
  // Nothing was added to this client, so the three records come from the file, read with the
  // phrase the first run left in the folder.
  EXPECT_EQ(client->BufferedCount(), 3u);
  bool accepted = false;
  client->UploadEvents([&] { accepted = true; },
                       [](const std::string& code, const std::string& message) { ADD_FAILURE() << code << " " << message; });
  ASSERT_TRUE(PollUntil(*client, [&] { return accepted; }));
  ASSERT_EQ(received.Count(), 1u);
  EXPECT_EQ(received.Bodies()[0]["records"].size(), 3u);
  EXPECT_EQ(client->BufferedCount(), 0u);
}

TEST_F(AnalyticsUploadTest, ADamagedRecordCostsOnlyItself) {
  // The client is a temporary and is gone at the end of this statement, before the file is read.
  AddRecords(*MakeClient(""), 3);
  std::string buffer = ReadFile(data / "analytics/buffer");
  // The buffer holds one record a line, so the second begins after the first newline. The swap
  // always changes the byte, as an 'A' becomes 'B' and anything else becomes 'A', and it keeps the
  // length and adds no newline. Of three records, two are left.
  const std::size_t second = buffer.find('\n') + 1;
  buffer[second + 30] = buffer[second + 30] == 'A' ? 'B' : 'A';
  std::ofstream(data / "analytics/buffer", std::ios::binary) << buffer;
  EXPECT_EQ(MakeClient("")->BufferedCount(), 2u);
}

// A headless run finishes an upload in the frame that polls it, however slowly the service answers, so that a script's
// frames do not follow the service's speed; a plain poll leaves it in flight.
TEST_F(AnalyticsUploadTest, FinishingAnUploadWaitsForALateAnswer) {
  // The handler sleeps for 300 ms before it answers, far longer than the single poll below takes.
  LoopbackServer server({{"/nelva_travel/all_events_dev", [this](LoopbackServer::Connection& connection) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(300));
                            Accepting(received, "/nelva_travel/all_events_dev")(connection);
                          }}});
  auto client = MakeClient(server.Url(""));
  AddRecords(*client, 2);
  bool answered = false;
  client->UploadEvents([&] { answered = true; }, [](const std::string& code, const std::string&) { ADD_FAILURE() << code; });
  http.Poll();
  client->Poll();
  EXPECT_FALSE(answered) << "the answer comes later than one poll";
  // Nothing else polls at this point, so this call has to drive the transfer itself and return
  // once the answer is in, or after ten seconds at the latest.
  client->FinishUpload(std::chrono::seconds(10));
  EXPECT_TRUE(answered);
  EXPECT_EQ(client->BufferedCount(), 0u);
  EXPECT_EQ(received.Count(), 1u);
}

TEST_F(AnalyticsUploadTest, WithNoAddressAnUploadSendsNothing) {
  auto client = MakeClient("");
  AddRecords(*client, 1);
  client->UploadEvents([] { ADD_FAILURE() << "no upload without an address"; },
                       [](const std::string&, const std::string&) { ADD_FAILURE() << "no upload without an address"; });
  // Twenty polls give a wrongly started upload time to show itself. Neither callback may run, and
  // the record stays in the buffer.
  for (int frame = 0; frame < 20; ++frame) {
    http.Poll();
    client->Poll();
  }
  EXPECT_EQ(client->BufferedCount(), 1u);
}

}  // namespace
