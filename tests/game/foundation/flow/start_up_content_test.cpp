// The game's own start-up scene, as shipped in content/: its items come up in waves (the user data first, then
// the configuration and the language), and its end action starts the window manager on the splash and takes the
// game flow to its first state.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/data_folder.h"
#include "desktop/icu_unicode.h"
#include "desktop/json_string_tables.h"
#include "device/http.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/foundation/flow/game_flow.h"
#include "game/foundation/flow/game_state.h"
#include "game/foundation/flow/init_wrapper_item_base.h"
#include "game/foundation/flow/sequence.h"
#include "game/foundation/language/iso_by_language_config.h"
#include "game/register_game_types.h"
#include "game/windows/window_manager.h"
#include "support/test_game.h"

namespace {

/// Counts the requests; none is expected, so each ends at once as a network error.
class CountingHttp final : public device::Http {
 public:
  std::unique_ptr<device::HttpRequest> Get(std::string_view) override {
    ++requests;
    return std::make_unique<Failed>();
  }
  std::unique_ptr<device::HttpRequest> Post(std::string_view url, std::string, std::string_view,
                                            std::vector<std::string>) override {
    return Get(url);
  }
  void Poll() override {}

  int requests = 0;

 private:
  class Failed final : public device::HttpRequest {
   public:
    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
    device::HttpResult Result() const override { return device::HttpResult::NetworkError; }
    int StatusCode() const override { return 0; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    const std::string& Text() const override { return empty_; }
    const std::string& ErrorText() const override { return error_; }

   private:
    std::string empty_;
    std::string error_ = "no request was expected";
  };
};

/// The position of the first line holding `part`, or -1.
int LineOf(const testing_support::TestGame& game, std::string_view part) {
  const auto& lines = game.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

TEST(StartUpContent, BringsTheItemsUpInWavesAndTheFlowToSplashWithoutARequestOrAnError) {
  // The shipped content holds the interface's art and windows as well as the start-up.
  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  // The services outlive the game: its localized texts let go of the string tables as the engine stops.
  CountingHttp http;
  std::unique_ptr<desktop::DataFolder> folder;
  std::unique_ptr<desktop::JsonStringTables> strings;
  desktop::IcuUnicode unicode;
  testing_support::TestGame game;
  std::filesystem::copy(NELVA_CONTENT_DIR, game.Folder() / "content",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  folder = std::make_unique<desktop::DataFolder>(game.DataFolder().string());
  strings = std::make_unique<desktop::JsonStringTables>((game.Folder() / "content" / "strings").string(), "fr_FR.UTF-8");
  desktop::DataFolder& files = *folder;
  desktop::JsonStringTables& tables = *strings;

  engine::Engine& engine = game.Start();
  engine.SetService<device::Files>(&files);
  engine.SetService<device::Http>(&http);
  engine.SetService<device::Localisation>(&tables);
  engine.SetService<device::Unicode>(&unicode);
  game.Load("start");
  game.Frame(10);

  auto* flow = game.Find<nelva::GameFlow>("Managers/GameFlow");
  ASSERT_NE(flow, nullptr);
  const nelva::GameState* state = flow->CurrentState().Get();
  ASSERT_NE(state, nullptr) << "the flow reached no state";
  EXPECT_EQ(state->Name(), "Splash");
  EXPECT_TRUE(state->StateWasLoaded() && state->StateWasInitialized() && state->StateWasStarted());
  EXPECT_FALSE(flow->navigating);

  // The change sequence: five steps that complete themselves (at once or through the next-step event), then two
  // that complete by themselves.
  nelva::Sequence* sequence = flow->changeStateSequence.Get();
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->items().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(sequence->items()[i].Autocomplete(), i >= 5) << "step " << i + 1;
    EXPECT_EQ(sequence->items()[i].State(), nelva::SequenceItem::SequenceState::FINISHED) << "step " << i + 1;
  }

  // The end action also started the window manager on the splash window, whose view is on screen.
  auto manager = nelva::trelvix::window_manager::WindowManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->Initialized);
  ASSERT_NE(manager->CurrentWindow, nullptr) << "the window manager shows no window";
  EXPECT_EQ(manager->CurrentWindow->WindowId->Name(), "SplashWindow");
  EXPECT_TRUE(manager->CurrentWindow->IsActive());

  EXPECT_EQ(http.requests, 0) << "no download address is authored";
  EXPECT_EQ(game.Errors(), 0);

  // The user data comes first: the language item saves as it starts and would otherwise wipe the progress.
  auto* userData = game.Find<nelva::InitWrapperItemBase>("Managers/Startup/UserData");
  ASSERT_NE(userData, nullptr);
  for (const char* item : {"Managers/Startup/Configuration", "Managers/Startup/Language"}) {
    auto* dependent = game.Find<nelva::InitWrapperItemBase>(item);
    ASSERT_NE(dependent, nullptr) << item;
    ASSERT_EQ(dependent->dependences().size(), 1u) << item;
    EXPECT_EQ(dependent->dependences()[0].Get(), userData) << item;
    EXPECT_EQ(dependent->initState, nelva::InitWrapperItemBase::InitState::INITIALIZED) << item;
  }
  const int userDone = LineOf(game, "UserData finished init");
  const int configStarted = LineOf(game, "Configuration started init");
  ASSERT_NE(userDone, -1);
  ASSERT_NE(configStarted, -1);
  EXPECT_LT(userDone, configStarted);
  EXPECT_NE(LineOf(game, "Configuration finished init"), -1);

  const device::FileText saved = files.Read("userData.json");
  ASSERT_EQ(saved.status, device::FileText::Status::Read);
  EXPECT_NE(saved.text.find("\"currentLanguage\": \"fr\""), std::string::npos) << saved.text;
  EXPECT_NE(saved.text.find("\"parserVersion\": 1"), std::string::npos) << saved.text;
  EXPECT_EQ(files.Read("_config.json").status, device::FileText::Status::Read) << "the fallback is kept as the local file";
}

TEST(StartUpContent, EveryLanguageReadsBackFromTheCodeItSaves) {
  // The shipped content holds the interface's art and windows as well as the start-up.
  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  testing_support::TestGame game;
  std::filesystem::copy(NELVA_CONTENT_DIR, game.Folder() / "content",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  game.Start();
  const auto* table = game.Asset<nelva::IsoByLanguageConfig>("IsoByLanguage");
  ASSERT_NE(table, nullptr);
  // A saved code must bring back the language that saved it; Default shares its code and must come after.
  for (const engine::EnumName& name : EnumNames(nelva::IsoByLanguageConfig::Language{})) {
    const auto language = static_cast<nelva::IsoByLanguageConfig::Language>(name.value);
    const std::string iso = table->GetIsoByLanguage(language);
    EXPECT_FALSE(iso.empty()) << name.name << " has no code";
    if (language != nelva::IsoByLanguageConfig::Language::Default) {
      EXPECT_EQ(table->GetLanguageByIso(iso), language) << name.name << " saves '" << iso << "', which reads back otherwise";
    }
  }
}

}  // namespace
