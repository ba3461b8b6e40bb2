#pragma once
// The simulated phone's gallery: a folder of PNG files (the user's Pictures folder, or "Pictures" of the data
// folder given with --data-dir). Pictures are encoded and written on one worker thread, in the order given;
// answers are handed to the main thread by `Poll`, once a frame. A failed save is logged as an error there.
// Destroying it waits for the saves still queued. The file system must outlive it.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/file_system.h"
#include "desktop/posix_file_system.h"
#include "device/gallery.h"

namespace engine {
class Engine;
}

namespace desktop {

class PicturesGallery final : public device::Gallery {
 public:
  explicit PicturesGallery(std::string folder);
  PicturesGallery(std::string folder, FileSystem& fileSystem);
  ~PicturesGallery() override;
  PicturesGallery(const PicturesGallery&) = delete;
  PicturesGallery& operator=(const PicturesGallery&) = delete;

  /// Has Poll called at step 1 of every frame. With `waitEachFrame`, each frame first waits for the saves given
  /// so far, so that an answer always comes in the frame after its save whatever the machine's load: for runs
  /// whose frames step a fixed time as fast as they can, which must be the same each time.
  void Attach(engine::Engine& engine, bool waitEachFrame = false);

  void SavePng(engine::Image picture, std::string_view name, engine::Callback<bool, const std::string&> done) override;
  /// Calls back for every save that ended since the last poll.
  void Poll();
  /// Waits until every save given so far has ended (its answer still comes with the next Poll).
  void WaitUntilIdle();

  const std::string& Folder() const { return folder_; }

 private:
  struct Job {
    engine::Image picture;
    std::string name;
    engine::Callback<bool, const std::string&> done;
  };
  struct Answer {
    engine::Callback<bool, const std::string&> done;
    bool saved = false;
    std::string message;
  };

  void Work();
  Answer Save(const Job& job);

  std::string folder_;
  PosixFileSystem posix_;
  FileSystem& fileSystem_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::vector<Answer> answers_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

/// $HOME/Pictures.
std::string DefaultGalleryPath();

}  // namespace desktop
