/*
 * Checks that DataFolder replaces files whole, reports failures without flooding the log, and
 * keeps to its own folder. Most tests work in a TempFolder and compare its contents afterwards;
 * FaultyFileSystem makes one chosen step of a write fail, and LogCapture shows what was told about
 * it. A write goes to a temporary file that is synced, closed and renamed over the old one, so a
 * reader finds either the old text or the new.
 */
#include "desktop/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "device/faulty_file_system.h"
#include "device/log_capture.h"
#include "device/temp_folder.h"

namespace {

using Status = device::FileText::Status;

const std::string kOld = "{\"stars\": 3}";
// These 38 bytes need at least 13 writes, since FaultyFileSystem passes on at most 3 at a time. A
// full disk therefore strikes after a first piece is already written.
const std::string kNew = "{\"stars\": 4, \"outfit\": \"the blue one\"}";

TEST(DataFolder, AFailedWriteLeavesTheOldFileOrTheNewOneAndSaysWhichStepFailed) {
  struct Case {
    Fault fault;
    std::string step;
    // True only for the folder sync, the one step that comes after the rename: the write reports
    // failure although the new text is already in place.
    bool newInPlace;
  };
  const Case cases[] = {
      {Fault::MakeFolders, "creating the folder", false},
      {Fault::Open, "open", false},
      {Fault::DiskFull, "write", false},
      {Fault::WritesNothing, "write", false},
      {Fault::Sync, "sync", false},
      {Fault::Close, "close", false},
      {Fault::Rename, "rename", false},
      {Fault::FolderSync, "folder sync", true},
  };
  for (const Case& c : cases) {
    for (bool hadOld : {true, false}) {
      SCOPED_TRACE(c.step + (hadOld ? " over an old file" : " of a new file"));
      TempFolder temp;
      if (hadOld) temp.Put("userData.json", kOld);
      FaultyFileSystem fileSystem(c.fault);
      // Built anew for each case, because a folder that meets the same reason again logs a
      // warning, and the checks below look for an error.
      desktop::DataFolder folder(temp.Path(), fileSystem);
      LogCapture log;

      EXPECT_FALSE(folder.Write("userData.json", kNew));

      const std::string before = hadOld ? kOld : "<missing>";
      EXPECT_EQ(temp.Get("userData.json"), c.newInPlace ? kNew : before);
      // With no old file and no rename, nothing at all may be left behind.
      const std::set<std::string> left =
          hadOld || c.newInPlace ? std::set<std::string>{"userData.json"} : std::set<std::string>{};
      EXPECT_EQ(temp.Names(), left) << "the temporary file must go";
      EXPECT_NE(log.Errors().find("userData.json"), std::string::npos) << log.Errors();
      EXPECT_NE(log.Errors().find(c.step + " failed"), std::string::npos) << log.Errors();
    }
  }
}

TEST(DataFolder, AFailureThatLastsIsOneErrorAcrossItsFoldersUntilAWriteSucceeds) {
  TempFolder temp;
  FaultyFileSystem fileSystem(Fault::Open);
  desktop::DataFolder folder(temp.Path(), fileSystem);
  // Built from the other folder and sharing its record of the last failure, so a lasting fault is
  // told once for both.
  desktop::DataFolder inside(folder, "analytics");
  LogCapture log;
  const auto count = [&log](engine::LogLevel level) {
    return std::ranges::count_if(log.Lines(), [level](const LogCapture::Line& line) { return line.level == level; });
  };

  EXPECT_FALSE(folder.Write("userData.json", kNew));
  EXPECT_FALSE(inside.Write("buffer", kNew));
  EXPECT_FALSE(folder.Write("userData.json", kNew));
  // Three failed writes for one reason: the first is the error, the other two are warnings.
  EXPECT_EQ(count(engine::LogLevel::Error), 1) << log.Errors();
  EXPECT_EQ(count(engine::LogLevel::Warning), 2);

  fileSystem.fault = Fault::Sync;  // another reason is told again
  EXPECT_FALSE(folder.Write("userData.json", kNew));
  EXPECT_EQ(count(engine::LogLevel::Error), 2) << log.Errors();

  fileSystem.fault = Fault::None;
  // A success in the inner folder also clears the record for the outer one, which the last write
  // relies on.
  EXPECT_TRUE(inside.Write("buffer", kNew));
  EXPECT_EQ(temp.Get("analytics/buffer"), kNew);
  fileSystem.fault = Fault::Sync;  // after a success, the same reason is news
  EXPECT_FALSE(folder.Write("userData.json", kNew));
  EXPECT_EQ(count(engine::LogLevel::Error), 3) << log.Errors();
}

TEST(DataFolder, WritesInPiecesUntilEverythingIsWritten) {
  TempFolder temp;
  temp.Put("userData.json", kOld);
  FaultyFileSystem fileSystem(Fault::None);
  desktop::DataFolder folder(temp.Path(), fileSystem);

  EXPECT_TRUE(folder.Write("userData.json", kNew));
  EXPECT_EQ(temp.Get("userData.json"), kNew);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"userData.json"});
}

TEST(DataFolder, ReadsBackExactlyWhatWasWrittenAndTellsMissingFromUnreadable) {
  TempFolder temp;
  desktop::DataFolder folder(temp.PathOf("not/yet/made"));
  // A folder that does not exist yet counts as a missing file, not as an unreadable one.
  EXPECT_EQ(folder.Read("userData.json").status, Status::Missing);
  EXPECT_FALSE(std::filesystem::exists(temp.PathOf("not"))) << "reading must not create the folder";

  // Longer than one read, with a NUL and text that is not ASCII.
  std::string text = std::string("\xc3\xa9t\xc3\xa9\0end", 9) + std::string(200'000, 'x');
  // The length of 9 given above keeps the bytes after the NUL, where a plain literal would end.
  // This write must also create the three missing folders.
  ASSERT_TRUE(folder.Write("userData.json", text));
  device::FileText read = folder.Read("userData.json");
  EXPECT_EQ(read.status, Status::Read);
  EXPECT_EQ(read.text, text);
  EXPECT_EQ(folder.PathOf("userData.json"), temp.PathOf("not/yet/made/userData.json"));

  // A folder under the file's name exists but cannot be read as a file, so it must not pass for
  // Missing, which a caller could take for a first start.
  ASSERT_EQ(mkdir(folder.PathOf("folder.json").c_str(), 0700), 0);
  read = folder.Read("folder.json");
  EXPECT_EQ(read.status, Status::Unreadable);
  EXPECT_FALSE(read.reason.empty());
}

TEST(DataFolder, RefusesNamesThatReachOutsideTheFolder) {
  TempFolder temp;
  desktop::DataFolder folder(temp.PathOf("data"));
  LogCapture log;
  // A name must be a single plain file name: a separator, the parent folder and an empty name are
  // refused by all three calls.
  for (std::string name : {"../escaped", "a/b", "..", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(folder.Write(name, kNew));
    EXPECT_EQ(folder.Read(name).status, Status::Unreadable);
    EXPECT_EQ(folder.MoveAside(name), "");
  }
  EXPECT_EQ(temp.Names(), std::set<std::string>{});
  EXPECT_FALSE(log.Errors().empty());
}

TEST(DataFolder, MovesADamagedFileAsideWithoutReplacingEarlierOnes) {
  TempFolder temp;
  temp.Put("userData.json", "{broken");
  temp.Put("userData.json.damaged-1", "older damage");
  desktop::DataFolder folder(temp.Path());

  // The number 1 is taken, so the file gets 2 and the older damage is kept.
  EXPECT_EQ(folder.MoveAside("userData.json"), "userData.json.damaged-2");
  EXPECT_EQ(temp.Get("userData.json"), "<missing>");
  EXPECT_EQ(temp.Get("userData.json.damaged-1"), "older damage");
  EXPECT_EQ(temp.Get("userData.json.damaged-2"), "{broken");

  LogCapture log;
  // The file has already been moved, so there is nothing to set aside: the empty name reports
  // that, with an error in the log.
  EXPECT_EQ(folder.MoveAside("userData.json"), "");
  EXPECT_NE(log.Errors().find("userData.json"), std::string::npos);
  EXPECT_EQ(temp.Names().size(), 2u);
}

TEST(DataFolder, DefaultPathFollowsTheXdgRules) {
  EXPECT_EQ(desktop::DataFolderPathFor("/data", "/home/kim"), "/data/nelva-skyvale");
  EXPECT_EQ(desktop::DataFolderPathFor("", "/home/kim"), "/home/kim/.local/share/nelva-skyvale");
  // A relative path in the first argument is ignored as if it were empty, and the home folder is
  // used.
  EXPECT_EQ(desktop::DataFolderPathFor("relative/data", "/home/kim"), "/home/kim/.local/share/nelva-skyvale");
}

}  // namespace
