/*
 * Runs the configuration parser in a test game and checks which source wins: the local file, the
 * download, the fallback or the values authored in the asset. Content is written before the game
 * starts, because starting loads the scene; the parser then works only once a test calls Init, and
 * frames are stepped until it logs that it finished. Each source puts its own word in supportUrl,
 * so that one field shows where the asset's values came from. Downloads come from a loopback
 * server or, where timing matters, from a scripted HTTP service that the test drives.
 */
#include "game/foundation/config/configuration_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config_test_game.h"
#include "device/http.h"
#include "engine/content/content_value.h"
#include "engine/content/describe.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"
#include "support/loopback_server.h"

namespace {

using Connection = LoopbackServer::Connection;
using nelva::NelvaTravelGameConfigAsset;

/// A configuration text; a negative version leaves the key out.
std::string Config(int version, const std::string& support) {
  std::string text = "{";
  if (version >= 0) text += "\"json_version\": " + std::to_string(version) + ", ";
  // The line break and the spaces inside the raw string are part of the text. Tests that compare
  // the stored file therefore call this function again with the same arguments.
  return text + R"("platforms": [], "nelvaTravelPlatforms": [{"platform": 0, "forceUpdate": false, "testAbConfig": [],
    "rateUsUrl": "rate", "updateUrl": "update", "EULA": "eula"}], "supportUrl": ")" +
         support + R"(", "termsUrl": "terms", "videoAdsAvailable": true})";
}

// The length is sent as given and is not checked against the body, so a caller passing a literal
// has to count the bytes: "<html>not json" is 6 + 8 = 14.
void Answer(Connection& connection, const std::string& body, const std::string& length) {
  connection.Send("HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\nConnection: close\r\n\r\n" + body);
}

/// The scene's parser downloads from `url` (none when empty) and falls back on a built-in text when asked to.
void WriteContent(testing_support::TestGame& game, const std::string& url, bool hasFallback) {
  // The current version type is DEBUG and only that entry carries `url`. A parser that took the
  // first entry, RELEASE, would miss the test's server.
  game.Write("assets/config.json", R"([
    {"$type": "NelvaTravelGameConfigAsset", "$name": "GameConfig", "json_version": 1, "supportUrl": "authored"},
    {"$type": "AppConfigVersionsAsset", "$name": "ConfigVersions", "currentVersionType": "DEBUG",
     "versions": [{"versionType": "RELEASE", "configURL": "http://127.0.0.1:1/release"},
                  {"versionType": "DEBUG", "configURL": ")" +
                                       url + R"("}]}
  ])");
  // Written even when `hasFallback` is false, so that the flag alone decides whether the parser
  // uses the file. Its version 2 is below the 3 and 4 of the valid local files.
  game.Write("resources/DefaultConfig.json", Config(2, "fallback"));
  game.Write("scenes/start.json", R"({"objects": [{"name": "Parser", "components": [{"$type": "ConfigurationParser",
    "FileToParse": "GameConfig", "Configs": "ConfigVersions", "FallbackFile": "DefaultConfig",
    "HasFallbackFile": )" + std::string(hasFallback ? "true" : "false") +
                                      "}]}]}");
}

TEST(ConfigurationParser, ChoosesTheNewerOfTheLocalFileAndTheDownload) {
  // "/cut" announces 500 bytes but sends only 18, which makes the transfer itself fail;
  // "/garbage", "/array" and "/wrong-types" arrive whole and fail later, when the content is read.
  LoopbackServer server({
      {"/v4", [](Connection& c) { Answer(c, Config(4, "remote"), std::to_string(Config(4, "remote").size())); }},
      {"/unversioned", [](Connection& c) { Answer(c, Config(-1, "remote"), std::to_string(Config(-1, "remote").size())); }},
      {"/garbage", [](Connection& c) { Answer(c, "<html>not json", "14"); }},
      {"/array", [](Connection& c) { Answer(c, "[4]", "3"); }},
      {"/wrong-types", [](Connection& c) { Answer(c, R"({"json_version": 9, "supportUrl": 7})", "36"); }},
      {"/cut", [](Connection& c) { c.Send("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"json_version\": 9"); }},
  });
  const std::string local3 = Config(3, "local"), local4 = Config(4, "local");
  struct Case {
    std::string name;
    // With no value, no file is put into the data folder before the start.
    std::optional<std::string> local;
    std::string path;  ///< on the server; "" authors no address, "/missing" answers 404
    bool hasFallback;
    std::string support;  ///< the asset's supportUrl afterwards
    std::string file;     ///< "_config.json" afterwards
    // Completed renames on the test disk, so a failed or skipped save does not count.
    int saves;
    std::string error;  ///< the start of the one error expected, or "" for none
  };
  // The higher version wins and a tie keeps the local file without saving: 4 beats 3 and is
  // stored, while 4 against 4 leaves the file alone. A missing local file counts as -1, so even a
  // download counted as 0 wins over it. A fallback that gets used is saved like a download, which
  // is why those rows expect one save.
  const std::vector<Case> cases = {
      {"newer download", local3, "/v4", true, "remote", Config(4, "remote"), 1, ""},
      {"equal versions keep the local file", local4, "/v4", true, "local", local4, 0, ""},
      {"download without a version counts as 0", std::nullopt, "/unversioned", true, "remote", Config(-1, "remote"), 1, ""},
      {"404", local3, "/missing", true, "local", local3, 0, "HttpError downloading " + server.Url("/missing") + "\n"},
      {"garbage download", local3, "/garbage", true, "local", local3, 0, "Parser"},
      {"download that is no object", local3, "/array", true, "local", local3, 0, "Parser"},
      {"download with wrong value types", local3, "/wrong-types", true, "local", local3, 0, "Parser"},
      {"connection cut", local3, "/cut", true, "local", local3, 0, "NetworkError downloading " + server.Url("/cut") + "\n"},
      {"nothing but the fallback, no address", std::nullopt, "", true, "fallback", Config(2, "fallback"), 1, ""},
      {"a damaged local file counts as none", "{\"json_version\": 5,", "", true, "fallback", Config(2, "fallback"), 1, ""},
      {"local file with wrong types counts as none", R"({"json_version": 5, "termsUrl": []})", "/garbage", true, "fallback",
       Config(2, "fallback"), 1, "Parser"},
      {"nothing at all", std::nullopt, "/missing", false, "authored", "<missing>", 0, "HttpError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so that the save count starts at zero.
    config_test::ConfigTestGame test;
    WriteContent(test.game, c.path.empty() ? "" : server.Url(c.path), c.hasFallback);
    // Goes straight to the folder and not through the test disk, so it leaves the save count
    // alone. It has to happen before Init, which starts the parser's work.
    if (c.local) test.PutData("_config.json", *c.local);
    test.Start();
    test.game.Find<nelva::ConfigurationParser>("Parser")->Init();
    test.RunUntilFinished("Parser");

    auto* config = test.game.Asset<NelvaTravelGameConfigAsset>("GameConfig");
    EXPECT_EQ(config->supportUrl, c.support);
    EXPECT_EQ(test.GetData("_config.json"), c.file);
    EXPECT_EQ(test.disk.saves, c.saves);
    const std::vector<std::string> errors = test.ErrorLines();
    if (c.error.empty()) {
      EXPECT_EQ(errors.size(), 0u) << test.Errors();
    } else {
      ASSERT_EQ(errors.size(), 1u) << test.Errors();
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test. Rows that expect "Parser" leave the rest of the message open.
      EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
    // The authored value survives only when no source could be used, so the warning must appear in
    // exactly that case.
    EXPECT_EQ(test.game.Logged("No local or remote file found, and no fallback available.", engine::LogLevel::Warning),
              c.support == "authored");
  }
}

/// A download that the test drives by hand: its announced length, its progress and when it ends.
struct ScriptedDownload {
  // The Content-Length header as text, so that a test can also announce something that is not a
  // number.
  std::string length;
  float progress = 0;
  bool done = false;
  std::string body;
  int requests = 0;
};

// Hands out requests that all refer to the test's one ScriptedDownload. A change the test makes
// there is seen at once by a request already under way, so the download must outlive the service
// and its requests.
class ScriptedHttp final : public device::Http {
 public:
  explicit ScriptedHttp(ScriptedDownload& download) : download_(download) {}
  std::unique_ptr<device::HttpRequest> Get(std::string_view) override {
    ++download_.requests;
    return std::make_unique<Request>(download_);
  }
  std::unique_ptr<device::HttpRequest> Post(std::string_view, std::string, std::string_view, std::vector<std::string>) override {
    ADD_FAILURE() << "the configuration is only ever fetched";
    // The test has already failed here; a working request is still returned so that the caller
    // does not get a null pointer.
    return std::make_unique<Request>(download_);
  }
  void Poll() override {}

 private:
  class Request final : public device::HttpRequest {
   public:
    explicit Request(ScriptedDownload& download) : download_(download) {}
    bool IsDone() const override { return download_.done; }
    // Once done, the progress reads 1 whatever the script says, in step with IsDone and Result.
    float Progress() const override { return download_.done ? 1 : download_.progress; }
    device::HttpResult Result() const override {
      return download_.done ? device::HttpResult::Success : device::HttpResult::InProgress;
    }
    int StatusCode() const override { return 200; }
    // The name is compared exactly, including upper and lower case; other headers read as empty.
    std::string ResponseHeader(std::string_view name) const override { return name == "Content-Length" ? download_.length : ""; }
    const std::string& Text() const override { return download_.body; }
    const std::string& ErrorText() const override { return error_; }

   private:
    ScriptedDownload& download_;
    std::string error_;
  };
  ScriptedDownload& download_;
};

/// A parser that gives up on a download slower than 100 bytes a second, judged after half a second.
class ImpatientParser : public nelva::ConfigurationParser {
 public:
  static void Describe(engine::TypeBuilder<ImpatientParser>& type) { type.Base<nelva::ConfigurationParser>(); }
  float GetMinDownloadSpeed() override { return 100; }
  float GetDownloadTimeOut() override { return 0.5f; }
};

TEST(FileParser, AbandonsASlowDownloadOnlyWhenItsLengthIsKnown) {
  // Must come before a scene is loaded, since the scene below creates this type, under its short
  // name "ImpatientParser".
  engine::Register<ImpatientParser>("Test.ImpatientParser");
  struct Case {
    std::string length;
    std::string support;
    std::string error;
  };
  // With 1000 bytes announced and progress 0, nothing has arrived, so the speed is 0, below the
  // limit of 100, and the local file is used. Without a usable length no speed can be worked out,
  // so the parser keeps waiting and the remote version 4 beats the local 3.
  const std::vector<Case> cases = {
      {"1000", "local", "bad connection. downloading at 0 by second. Aborting download."},
      {"many", "remote", ""},
      {"", "remote", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    config_test::ConfigTestGame test;
    WriteContent(test.game, "http://example.invalid/config", false);
    // Replaces the scene that WriteContent has just written; its assets stay in use.
    test.game.Write("scenes/start.json", R"({"objects": [{"name": "Parser", "components": [{"$type": "ImpatientParser",
      "FileToParse": "GameConfig", "Configs": "ConfigVersions"}]}]})");
    test.PutData("_config.json", Config(3, "local"));
    ScriptedDownload download{c.length, 0, false, Config(4, "remote")};
    ScriptedHttp http(download);
    engine::Engine& engine = test.Start();
    // Has to follow Start, which installs the real client, and precede Init, so that the download
    // goes to the scripted one.
    engine.SetService<device::Http>(&http);
    test.game.Find<nelva::ConfigurationParser>("Parser")->Init();
    // The download stands still during these frames, which must take the parser past its half
    // second. Only then is it completed: a parser that had not given up by now would take the
    // remote text and fail the first row.
    test.game.Frame(60);
    download.done = true;
    test.RunUntilFinished("Parser");

    // Giving up must not lead to a second request.
    EXPECT_EQ(download.requests, 1);
    EXPECT_EQ(test.game.Asset<NelvaTravelGameConfigAsset>("GameConfig")->supportUrl, c.support);
    EXPECT_EQ(test.ErrorLines(), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
  }
}

TEST(ConfigurationParser, AFallbackWrittenAtOneStartIsTheLocalFileOfTheNext) {
  config_test::ConfigTestGame test;
  WriteContent(test.game, "", true);
  // Both rounds use the same game and data folder. The first finds no local file, so its version
  // is -1, and it stores the fallback; the second reads that file back as version 2.
  for (int start = 0; start < 2; ++start) {
    test.Start();
    auto* parser = test.game.Find<nelva::ConfigurationParser>("Parser");
    parser->Init();
    test.RunUntilFinished("Parser");
    EXPECT_EQ(parser->localVersion, start == 0 ? -1 : 2);
    EXPECT_EQ(test.game.Asset<NelvaTravelGameConfigAsset>("GameConfig")->supportUrl, "fallback");
    test.game.Stop();
  }
  // One save over both starts: the second must not write the fallback again.
  EXPECT_EQ(test.disk.saves, 1);
  EXPECT_EQ(test.Errors(), "");
}

TEST(ConfigurationParser, ReportsCompletionWithoutAnAssetToFill) {
  config_test::ConfigTestGame test;
  test.game.Write("scenes/start.json", R"({"objects": [{"name": "Parser", "components": [{"$type": "ConfigurationParser"}]}]})");
  test.Start();
  test.game.Find<nelva::ConfigurationParser>("Parser")->Init();
  // Completion has to be logged even though there is nothing to fill; otherwise this call would
  // fail after its five seconds.
  test.RunUntilFinished("Parser");
  EXPECT_TRUE(test.game.Logged("Parser started init"));
  EXPECT_NE(test.Errors().find("FileToParse is not set"), std::string::npos) << test.Errors();
}

TEST(GameConfigAsset, WritesItsFieldsInOrderAndFindsTheLinksOfItsPlatform) {
  config_test::ConfigTestGame test;
  // The IOS entry comes first in "Both", so a lookup that took the first entry instead of the
  // matching one would return "ios-rate".
  test.game.Write("assets/config.json", R"([
    {"$type": "NelvaTravelGameConfigAsset", "$name": "Both", "termsUrl": "terms", "nelvaTravelPlatforms": [
      {"platform": "IOS", "rateUsUrl": "ios-rate", "updateUrl": "ios-update", "EULA": "ios-eula"},
      {"platform": "GOOGLEPLAY", "rateUsUrl": "rate", "updateUrl": "update", "EULA": "eula"}]},
    {"$type": "NelvaTravelGameConfigAsset", "$name": "IosOnly", "nelvaTravelPlatforms": [{"platform": 1, "rateUsUrl": "r"}]}
  ])");
  test.game.Write("scenes/start.json", R"({"objects": []})");
  test.Start();
  auto* both = test.game.Asset<NelvaTravelGameConfigAsset>("Both");
  EXPECT_EQ(both->GetRateUsUrl(), "rate");
  EXPECT_EQ(both->GetUpdateUrl(), "update");
  EXPECT_EQ(both->GetEULAUrl(), "eula");
  EXPECT_EQ(both->GetTermsUrl(), "terms");
  auto* iosOnly = test.game.Asset<NelvaTravelGameConfigAsset>("IosOnly");
  // Without an entry for the platform the result is no value at all, which differs from an empty
  // address.
  EXPECT_EQ(iosOnly->GetRateUsUrl(), std::nullopt);
  EXPECT_EQ(iosOnly->GetEULAUrl(), std::nullopt);

  const engine::ContentValue json = both->ToJsonValue();
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.members) keys.push_back(key);
  // Compared as lists, so the order counts as well as the names. Fields that the asset file leaves
  // out, such as "json_version", are written too.
  EXPECT_EQ(keys, (std::vector<std::string>{"json_version", "platforms", "nelvaTravelPlatforms", "supportUrl", "termsUrl",
                                            "videoAdsAvailable"}));
  std::vector<std::string> entryKeys;
  for (const auto& [key, value] : json.Find("nelvaTravelPlatforms")->items.at(0).members) entryKeys.push_back(key);
  EXPECT_EQ(entryKeys, (std::vector<std::string>{"platform", "forceUpdate", "testAbConfig", "rateUsUrl", "updateUrl", "EULA"}));
}

}  // namespace
