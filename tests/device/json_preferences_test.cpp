/*
 * Exercises the preference store against a real temporary folder. Most checks write through one
 * JsonPreferences and then build another on the same DataFolder, so the values read back come from
 * disk rather than from memory. Inner braces end the first store, or a log capture, before the
 * next step begins. Damage is planted by writing the file before a store is constructed, and
 * failed saves come from a file system whose rename can be switched off.
 */
#include "desktop/json_preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

#include "desktop/data_folder.h"
#include "device/log_capture.h"
#include "device/temp_folder.h"

namespace {

TEST(JsonPreferences, EveryChangeIsOnDiskAtOnceWithItsKind) {
  TempFolder temp;
  desktop::DataFolder folder(temp.Path());
  {
    desktop::JsonPreferences preferences(folder);
    preferences.SetInt("stars", -42);
    preferences.SetFloat("volume", 0.1f);
    preferences.SetString("name", "Zoë");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }
  desktop::JsonPreferences reloaded(folder);
  EXPECT_EQ(reloaded.GetInt("stars", 7), -42);
  // The fallback 7 differs from the stored value, so a lost key cannot pass for a hit. The
  // comparison is exact, so the text on disk must carry enough digits to restore the same float.
  EXPECT_EQ(reloaded.GetFloat("volume", 7), 0.1f);
  EXPECT_EQ(reloaded.GetString("name", "x"), "Zoë");
  EXPECT_FALSE(reloaded.HasKey("gone"));
  EXPECT_TRUE(reloaded.HasKey("stars"));

  // A key read as another kind gives the fallback, but an int widens to a float.
  EXPECT_EQ(reloaded.GetInt("name", 7), 7);
  EXPECT_EQ(reloaded.GetString("stars", "x"), "x");
  EXPECT_EQ(reloaded.GetInt("volume", 7), 7);
  EXPECT_EQ(reloaded.GetFloat("stars", 7), -42.0f);
  EXPECT_EQ(reloaded.GetInt("gone", 7), 7);
}

TEST(JsonPreferences, KeepsLimitsExactAndRefusesWhatItCannotWriteBack) {
  TempFolder temp;
  desktop::DataFolder folder(temp.Path());
  {
    desktop::JsonPreferences preferences(folder);
    preferences.SetInt("low", std::numeric_limits<int>::min());
    preferences.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    preferences.SetFloat("whole", 2.0f);
    preferences.SetFloat("volume", 0.5f);
    // Capture begins after the valid writes, so the count of 2 below stands for one line per
    // refused value. JSON has no number form for infinity or NaN, and the earlier 0.5 must survive
    // both attempts.
    LogCapture log;
    preferences.SetFloat("volume", std::numeric_limits<float>::infinity());
    preferences.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Lines().size(), 2u);
  }
  desktop::JsonPreferences reloaded(folder);
  EXPECT_EQ(reloaded.GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(reloaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_EQ(reloaded.GetInt("whole", 7), 7) << "a whole float must stay a float";
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.5f);
}

TEST(JsonPreferences, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // The texts differ in what is wrong: nothing at all, an unclosed object, a root that is no
  // object, kinds the store does not hold, and numbers out of range. 3000000000 exceeds the int
  // maximum of 2147483647, and 1e300 exceeds the float maximum of about 3.4e38.
  const std::string damaged[] = {
      "",
      "{\"stars\": 3",
      "[1, 2]",
      "{\"stars\": [3]}",
      "{\"stars\": null}",
      "{\"stars\": true}",
      "{\"stars\": 3000000000}",
      "{\"stars\": 1e300}",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    TempFolder temp;
    temp.Put("preferences.json", text);
    desktop::DataFolder folder(temp.Path());
    LogCapture log;

    desktop::JsonPreferences preferences(folder);
    EXPECT_FALSE(preferences.HasKey("stars"));
    EXPECT_NE(log.Errors().find("preferences.json"), std::string::npos);
    EXPECT_EQ(temp.Get("preferences.json.damaged-1"), text);

    preferences.SetInt("stars", 1);
    // This second store reads the file while `preferences` is still alive, so SetInt must already
    // have written it.
    EXPECT_EQ(desktop::JsonPreferences(folder).GetInt("stars"), 1);
    EXPECT_EQ(temp.Get("preferences.json.damaged-1"), text);
  }
}

TEST(JsonPreferences, SaveTriesAgainAfterAFailedWrite) {
  /// Fails every rename while `failing` is set.
  struct FlakyFileSystem : desktop::PosixFileSystem {
    bool failing = true;
    int Rename(const std::string& from, const std::string& to) override {
      // A nonzero errno value reports the failure; every other operation still reaches the real
      // disk.
      return failing ? EIO : PosixFileSystem::Rename(from, to);
    }
  };
  TempFolder temp;
  FlakyFileSystem fileSystem;
  desktop::DataFolder folder(temp.Path(), fileSystem);
  desktop::JsonPreferences preferences(folder);
  {
    LogCapture log;
    preferences.SetInt("stars", 5);
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_FALSE(preferences.Save());
  }
  EXPECT_EQ(preferences.GetInt("stars"), 5) << "the change must be kept for the next save";

  fileSystem.failing = false;
  // No setter runs between the failure and this call, so the store itself must remember that the 5
  // has not reached the disk.
  EXPECT_TRUE(preferences.Save());
  EXPECT_EQ(desktop::JsonPreferences(folder).GetInt("stars"), 5);
}

}  // namespace
