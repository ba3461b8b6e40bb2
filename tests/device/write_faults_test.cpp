// Every file the game writes (the progress, the configuration, the preferences, a photo, the analytics buffer)
// goes through one file system; each step of a write is made to fail in turn. The file must then be the old one,
// the failure logged, and the same writer must write the next change once the disk works again.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/buffered_analytics_client.h"
#include "desktop/curl_http.h"
#include "desktop/data_folder.h"
#include "desktop/json_preferences.h"
#include "desktop/photo_folder.h"
#include "device/faulty_file_system.h"
#include "device/log_capture.h"
#include "device/temp_folder.h"
#include "game/foundation/config/file_parser.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace {

/// The phone's writers on one data folder, all on the same faulty file system.
struct Writers {
  explicit Writers(const std::string& folder)
      : data(folder, disk), preferences(data), photos(folder, disk), analytics(data, http, Settings(), {}) {
    nelva::RegisterFoundationTypes();
    game.CopyContent(NELVA_CONTENT_DIR, "assets/foundation/config.json");
    game.Start().SetService<device::Files>(&data);
    user = game.Asset<nelva::NelvaTravelUserConfigAsset>("UserConfig");
    analytics.EnableCustomEvents();
  }

  static desktop::AnalyticsSettings Settings() {
    desktop::AnalyticsSettings settings;
    settings.phrase = "WRITE_FAULTS";  // no phrase file of its own to write
    return settings;
  }

  FaultyFileSystem disk;
  desktop::DataFolder data;
  desktop::JsonPreferences preferences;
  desktop::PhotoFolder photos;
  desktop::CurlHttp http;
  desktop::BufferedAnalyticsClient analytics;
  testing_support::TestGame game;
  nelva::NelvaTravelUserConfigAsset* user = nullptr;
};

struct Writer {
  std::string name;
  std::string file;  ///< in the data folder
  std::function<void(Writers&, int change)> write;
};

const std::vector<Writer> kWriters = {
    {"progress", "userData.json",
     [](Writers& w, int change) {
       w.user->lastBundleVersionPlayed = change;
       w.user->SaveData();
     }},
    {"configuration", "_config.json",
     [](Writers&, int change) {
       nelva::FileParser::WriteToFile("_config.json", "{\"json_version\": " + std::to_string(change) + "}");
     }},
    {"preferences", "preferences.json", [](Writers& w, int change) { w.preferences.SetInt("change", change); }},
    {"photo", "Screenshots/photo.png",
     [](Writers& w, int change) {
       const std::vector<std::uint8_t> bytes(100 + change, static_cast<std::uint8_t>(change));
       w.photos.Write("photo.png", bytes);
     }},
    {"analytics buffer", "analytics/buffer",
     [](Writers& w, int change) {
       w.analytics.AddEvent("", "", {{"change", change}});
     }},
};

TEST(WriteFaults, EveryWriterKeepsTheOldFileOnEachFailedStepAndWritesTheNextChange) {
  const std::array faults = {Fault::Open, Fault::DiskFull, Fault::WritesNothing, Fault::Sync, Fault::Rename};
  for (const Writer& writer : kWriters) {
    TempFolder temp;
    Writers writers(temp.Path());
    int change = 1;
    writer.write(writers, change);
    for (Fault fault : faults) {
      SCOPED_TRACE(writer.name + ", fault " + std::to_string(static_cast<int>(fault)));
      const std::string old = temp.Get(writer.file);
      ASSERT_NE(old, "<missing>");
      {
        LogCapture log;
        writers.disk.fault = fault;
        writer.write(writers, ++change);
        EXPECT_EQ(temp.Get(writer.file), old);
        EXPECT_NE(log.Errors().find("failed"), std::string::npos) << "the failure must be logged";
      }
      writers.disk.fault = Fault::None;
      LogCapture log;
      writer.write(writers, ++change);
      EXPECT_NE(temp.Get(writer.file), old) << "the next change must be written";
      EXPECT_EQ(log.Errors(), "");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file is left: " << entry.path();
    }
  }
}

TEST(WriteFaults, RecordsKeptThroughAFailedWriteReachTheNextStart) {
  TempFolder temp;
  {
    Writers writers(temp.Path());
    writers.analytics.AddEvent("", "", {{"n", 1}});
    writers.disk.fault = Fault::DiskFull;
    writers.analytics.AddEvent("", "", {{"n", 2}});
    writers.disk.fault = Fault::None;
    writers.analytics.AddEvent("", "", {{"n", 3}});
  }
  Writers next(temp.Path());
  EXPECT_EQ(next.analytics.BufferedCount(), 3u);
}

}  // namespace
