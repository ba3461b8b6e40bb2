/*
 * Covers opening links, saving pictures to a gallery and keeping photos in a folder of their own.
 * Links are judged by one predicate, and the browser runs headless so that its effect can be read
 * from the log. SavePng hands the work to another thread, WaitUntilIdle waits for it to finish,
 * and the answers are delivered by Poll, or by the engine's frame once the gallery is attached.
 * The listener is an engine object, so it has to live in an object table. Disk trouble is imitated
 * by overriding Write in subclasses of PosixFileSystem.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "desktop/photo_folder.h"
#include "desktop/pictures_gallery.h"
#include "desktop/system_browser.h"
#include "device/log_capture.h"
#include "device/system_links.h"
#include "device/temp_folder.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"

namespace {

TEST(SystemLinks, OpensOnlyWebStoreAndPlainMailAddresses) {
  struct Case {
    const char* url;
    bool opened;
  };
  // Many refused rows differ from an accepted one in a single point. A mail body with a raw space
  // fails where "Hi%20there" passes, and a mail address may carry a subject and a body but no
  // further recipient, whether after a comma or as cc or bcc.
  const Case cases[] = {
      {"https://example.org/nelva-skyvale/licence", true},
      {"http://example.org:8080/a?b=c#d", true},
      {"market://details?id=org.example.nelva", true},
      {"mailto:support@example.org", true},
      {"mailto:support@example.org?subject=Hi%20there&body=Line%0A", true},
      // Anything else, and anything that would smuggle more than it says.
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan#Intent;end", false},
      {"https://", false},
      {"https://-rf.example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\"quoted\"", false},
      {"https://example.org/`reboot`", false},
      {"https://example.org/\nsecond", false},
      {"https://exa mple.org", false},
      {"market://details?id=", false},
      {"market://search?q=games", false},
      {"mailto:", false},
      {"mailto:nobody", false},
      {"mailto:a@b.org?cc=other@b.org", false},
      {"mailto:a@b.org,other@b.org", false},
      {"mailto:a@b.org?subject=a&bcc=other@b.org", false},
      {"mailto:a@b.org?body=two words", false},
  };
  for (const Case& c : cases) EXPECT_EQ(device::IsOpenableLink(c.url), c.opened) << c.url;
}

TEST(SystemLinks, AHeadlessPhoneLogsWhatItWouldOpenAndRefusesTheRestWithAnError) {
  desktop::SystemBrowser browser(/*headless=*/true);
  LogCapture log;
  // Headless, true means that the link was accepted and logged, not that a browser started.
  EXPECT_TRUE(browser.Open("https://example.org/terms"));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors();
  EXPECT_FALSE(browser.Open("https://example.org/$(reboot)x y"));
  EXPECT_NE(log.Errors().find("refused to open"), std::string::npos) << log.Errors();
  ASSERT_FALSE(log.Lines().empty());
  // The accepted link is logged below error level, which is why it is the first captured line
  // although Errors() was still empty after it.
  EXPECT_NE(log.Lines().front().text.find("opening the link https://example.org/terms"), std::string::npos);
}

/// A file system whose writes fail after the first few bytes, as a full disk does.
class FullDisk : public desktop::PosixFileSystem {
 public:
  // The first call stores at most 8 bytes and reports success, a short write that the caller must
  // continue. The next call returns ENOSPC with `written` at 0. The counter belongs to the object,
  // not to a file, so each test needs a fresh disk.
  int Write(int fd, std::string_view data, std::size_t& written) override {
    written = 0;
    if (writes_++ > 0) return ENOSPC;
    return PosixFileSystem::Write(fd, data.substr(0, 8), written);
  }

 private:
  int writes_ = 0;
};

/// A disk that takes its time over every write, as a busy machine's does.
class SlowDisk : public desktop::PosixFileSystem {
 public:
  int Write(int fd, std::string_view data, std::size_t& written) override {
    // The delay is many times the 1/60 s step used below, so an answer within a single frame shows
    // that the frame waited for the save.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return PosixFileSystem::Write(fd, data, written);
  }
};

/// Hears the gallery's answers; an object of the engine's table, as callbacks need.
class Answers : public engine::Object {
 public:
  // On success the message is the path of the saved file; on failure it says what went wrong.
  void Heard(bool saved, const std::string& message) { heard.push_back({saved, message}); }
  std::vector<std::pair<bool, std::string>> heard;
};

engine::Image Picture() {
  engine::Image picture(6, 4);
  for (int y = 0; y < 4; ++y) {
    // Each column adds 0x10 to the second-highest byte, so x = 5 turns 0x3B into 0x8B and the
    // pixel into 0x2F8B5CFF. The largest x does not carry into the next byte.
    for (int x = 0; x < 6; ++x) picture.SetPixel(x, y, 0x2F3B5CFFu + static_cast<std::uint32_t>(x * 0x100000));
  }
  return picture;
}

class GalleryTest : public ::testing::Test {
 protected:
  engine::ObjectTable objects;
  // This initialiser runs when the fixture is constructed, before SetUp installs `objects`, so it
  // holds the table that TearDown has to put back.
  engine::ObjectTable* previous = engine::ObjectTable::Current();
  void SetUp() override { engine::ObjectTable::SetCurrent(&objects); }
  void TearDown() override { engine::ObjectTable::SetCurrent(previous); }
};

TEST_F(GalleryTest, SavesPngOffTheMainThreadAndAnswersAtTheNextPollWithoutOverwriting) {
  TempFolder temp;
  Answers* answers = objects.Add(std::make_unique<Answers>());
  desktop::PicturesGallery gallery(temp.PathOf("Pictures"));
  gallery.SavePng(Picture(), "NV_Screenshot_1", {answers, &Answers::Heard});
  gallery.SavePng(Picture(), "NV_Screenshot_1", {answers, &Answers::Heard});
  gallery.WaitUntilIdle();
  EXPECT_TRUE(answers->heard.empty()) << "answers come only on the main thread, at a poll";
  // This gallery is not attached to an engine, so nothing delivers the answers until Poll is
  // called here.
  gallery.Poll();

  ASSERT_EQ(answers->heard.size(), 2u);
  EXPECT_TRUE(answers->heard[0].first);
  EXPECT_EQ(answers->heard[0].second, temp.PathOf("Pictures/NV_Screenshot_1.png"));
  // Both requests used the same name, so the second file gets "-2" before its extension. The
  // answers keep the order of the requests.
  EXPECT_EQ(answers->heard[1].second, temp.PathOf("Pictures/NV_Screenshot_1-2.png"));
  const engine::DecodedImage decoded = engine::DecodeImageFile(answers->heard[1].second);
  ASSERT_TRUE(decoded) << decoded.error;
  // The last column differs in colour from the first, so a picture saved with its columns mirrored
  // would fail here.
  EXPECT_EQ(decoded.image.Pixel(5, 3), Picture().Pixel(5, 3));
}

TEST_F(GalleryTest, AFailedSaveLeavesNoFileLogsAnErrorAndSaysWhatFailed) {
  TempFolder temp;
  Answers* answers = objects.Add(std::make_unique<Answers>());
  FullDisk disk;
  desktop::PicturesGallery gallery(temp.PathOf("Pictures"), disk);
  LogCapture log;
  gallery.SavePng(Picture(), "photo", {answers, &Answers::Heard});
  gallery.WaitUntilIdle();
  gallery.Poll();

  ASSERT_EQ(answers->heard.size(), 1u);
  EXPECT_FALSE(answers->heard[0].first);
  EXPECT_NE(answers->heard[0].second.find("write failed"), std::string::npos) << answers->heard[0].second;
  EXPECT_NE(log.Errors().find("could not save a picture to the gallery"), std::string::npos) << log.Errors();
  // is_empty throws for a path that does not exist, so this also requires the folder to have been
  // created before the write failed.
  EXPECT_TRUE(std::filesystem::is_empty(temp.PathOf("Pictures"))) << "neither the picture nor its temporary file stays";
}

TEST(Gallery, AttachedToWaitEachFrameItAnswersInTheFrameAfterTheSaveHoweverLongTheSaveTakes) {
  TempFolder temp;
  SlowDisk disk;
  std::filesystem::create_directories(temp.PathOf("content/assets"));
  engine::Engine engine(temp.PathOf("content"));
  // The engine brings its own object table, so the listener is added there and GalleryTest is not
  // needed.
  Answers* answers = engine.objects.Add(std::make_unique<Answers>());
  desktop::PicturesGallery gallery(temp.PathOf("Pictures"), disk);
  gallery.Attach(engine, /*waitEachFrame=*/true);
  gallery.SavePng(Picture(), "photo", {answers, &Answers::Heard});
  engine.Frame(1.0 / 60.0);
  ASSERT_EQ(answers->heard.size(), 1u);
  EXPECT_TRUE(answers->heard[0].first) << answers->heard[0].second;
}

TEST(PhotoFolder, KeepsPhotosInTheirOwnFolderAndListsThemWithTheirTimes) {
  TempFolder temp;
  desktop::PhotoFolder photos(temp.Path());
  EXPECT_FALSE(photos.FolderExists());
  EXPECT_TRUE(photos.List().empty());

  const std::vector<std::uint8_t> bytes = {0xFF, 0xD8, 0x00, 0xFF, 0xD9};
  ASSERT_TRUE(photos.Write("b.jpg", bytes));
  ASSERT_TRUE(photos.Write("a.jpg", bytes));
  EXPECT_EQ(photos.FolderPath(), temp.Path() + "/Screenshots/");
  // The explicit length of 5 matters because the third byte is zero; without it the expected
  // string would end after two bytes.
  EXPECT_EQ(temp.Get("Screenshots/b.jpg"), std::string("\xFF\xD8\x00\xFF\xD9", 5));
  const auto listed = photos.List();
  ASSERT_EQ(listed.size(), 2u);
  for (const auto& entry : listed) EXPECT_GT(entry.createdNanoseconds, 0) << entry.name;

  LogCapture log;
  EXPECT_TRUE(photos.Remove("b.jpg"));
  EXPECT_TRUE(photos.Remove("b.jpg")) << "a photo already gone is no failure";
  // A name that climbs out of the folder is a failure, unlike a photo that is merely absent.
  EXPECT_FALSE(photos.Remove("../userData.json"));
  EXPECT_FALSE(photos.Exists("b.jpg"));
  EXPECT_TRUE(photos.Exists("a.jpg"));
}

}  // namespace
