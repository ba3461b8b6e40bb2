#include "desktop/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "device/log_capture.h"
#include "device/temp_folder.h"

namespace {

using Status = device::FileText::Status;

enum class Fault { None, MakeFolders, Open, DiskFull, WritesNothing, Sync, Close, Rename, FolderSync };

/// The real file calls, except for the one that the test makes fail. Writes pass at most a few bytes at a
/// time, as a system call may, so that the caller must carry on with the rest.
class FaultyFileSystem : public desktop::PosixFileSystem {
 public:
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

  int MakeFolders(const std::string& path) override {
    return fault_ == Fault::MakeFolders ? EACCES : PosixFileSystem::MakeFolders(path);
  }
  int OpenToWrite(const std::string& path, int& fd) override {
    return fault_ == Fault::Open ? EACCES : PosixFileSystem::OpenToWrite(path, fd);
  }
  int Write(int fd, std::string_view data, std::size_t& written) override {
    written = 0;
    if (fault_ == Fault::WritesNothing) return 0;
    if (fault_ == Fault::DiskFull && writes_ > 0) return ENOSPC;
    ++writes_;
    return PosixFileSystem::Write(fd, data.substr(0, 3), written);
  }
  int Sync(int fd) override { return fault_ == Fault::Sync ? EIO : PosixFileSystem::Sync(fd); }
  int Close(int fd) override {
    int error = PosixFileSystem::Close(fd);
    return fault_ == Fault::Close ? EIO : error;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return fault_ == Fault::Rename ? EXDEV : PosixFileSystem::Rename(from, to);
  }
  int SyncFolder(const std::string& path) override {
    return fault_ == Fault::FolderSync ? EIO : PosixFileSystem::SyncFolder(path);
  }

 private:
  Fault fault_;
  int writes_ = 0;
};

const std::string kOld = "{\"stars\": 3}";
const std::string kNew = "{\"stars\": 4, \"outfit\": \"the blue one\"}";

TEST(DataFolder, AFailedWriteLeavesTheOldFileOrTheNewOneAndSaysWhichStepFailed) {
  struct Case {
    Fault fault;
    std::string step;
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
      desktop::DataFolder folder(temp.Path(), fileSystem);
      LogCapture log;

      EXPECT_FALSE(folder.Write("userData.json", kNew));

      const std::string before = hadOld ? kOld : "<missing>";
      EXPECT_EQ(temp.Get("userData.json"), c.newInPlace ? kNew : before);
      const std::set<std::string> left =
          hadOld || c.newInPlace ? std::set<std::string>{"userData.json"} : std::set<std::string>{};
      EXPECT_EQ(temp.Names(), left) << "the temporary file must go";
      EXPECT_NE(log.Errors().find("userData.json"), std::string::npos) << log.Errors();
      EXPECT_NE(log.Errors().find(c.step + " failed"), std::string::npos) << log.Errors();
    }
  }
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
  EXPECT_EQ(folder.Read("userData.json").status, Status::Missing);
  EXPECT_FALSE(std::filesystem::exists(temp.PathOf("not"))) << "reading must not create the folder";

  // Longer than one read, with a NUL and text that is not ASCII.
  std::string text = std::string("\xc3\xa9t\xc3\xa9\0end", 9) + std::string(200'000, 'x');
  ASSERT_TRUE(folder.Write("userData.json", text));
  device::FileText read = folder.Read("userData.json");
  EXPECT_EQ(read.status, Status::Read);
  EXPECT_EQ(read.text, text);
  EXPECT_EQ(folder.PathOf("userData.json"), temp.PathOf("not/yet/made/userData.json"));

  ASSERT_EQ(mkdir(folder.PathOf("folder.json").c_str(), 0700), 0);
  read = folder.Read("folder.json");
  EXPECT_EQ(read.status, Status::Unreadable);
  EXPECT_FALSE(read.reason.empty());
}

TEST(DataFolder, RefusesNamesThatReachOutsideTheFolder) {
  TempFolder temp;
  desktop::DataFolder folder(temp.PathOf("data"));
  LogCapture log;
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

  EXPECT_EQ(folder.MoveAside("userData.json"), "userData.json.damaged-2");
  EXPECT_EQ(temp.Get("userData.json"), "<missing>");
  EXPECT_EQ(temp.Get("userData.json.damaged-1"), "older damage");
  EXPECT_EQ(temp.Get("userData.json.damaged-2"), "{broken");

  LogCapture log;
  EXPECT_EQ(folder.MoveAside("userData.json"), "");
  EXPECT_NE(log.Errors().find("userData.json"), std::string::npos);
  EXPECT_EQ(temp.Names().size(), 2u);
}

TEST(DataFolder, DefaultPathFollowsTheXdgRules) {
  EXPECT_EQ(desktop::DataFolderPathFor("/data", "/home/kim"), "/data/nelva-skyvale");
  EXPECT_EQ(desktop::DataFolderPathFor("", "/home/kim"), "/home/kim/.local/share/nelva-skyvale");
  EXPECT_EQ(desktop::DataFolderPathFor("relative/data", "/home/kim"), "/home/kim/.local/share/nelva-skyvale");
}

}  // namespace
