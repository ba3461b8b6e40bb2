/*
 * Saves pictures as PNG files without holding up the caller. SavePng queues a job, one worker
 * thread encodes and writes it, and Poll runs the callback on the thread that polls. One mutex
 * guards the job queue, the answers and the busy and stopping flags.
 */
#include "desktop/pictures_gallery.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "desktop/safe_write.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace desktop {
namespace {

/// Tries "name.png", then "name-2.png" and on, so that two pictures of one name both stay.
constexpr int kMostSuffixes = 1000;

}  // namespace

PicturesGallery::PicturesGallery(std::string folder) : PicturesGallery(std::move(folder), posix_) {}

// The worker starts inside this initialiser, so its member must stay declared last: the mutex,
// conditions and queues it uses have to exist first.
PicturesGallery::PicturesGallery(std::string folder, FileSystem& fileSystem)
    : folder_(std::move(folder)), fileSystem_(fileSystem), worker_([this] { Work(); }) {}

// Answers that no Poll has collected by now are dropped, and their callbacks never run.
PicturesGallery::~PicturesGallery() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void PicturesGallery::Attach(engine::Engine& engine, bool waitEachFrame) {
  engine.AddPoller([this, waitEachFrame] {
    if (waitEachFrame) WaitUntilIdle();
    Poll();
  });
}

void PicturesGallery::SavePng(engine::Image picture, std::string_view name, engine::Callback<bool, const std::string&> done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(picture), std::string(name), done});
  }
  wake_.notify_one();
}

void PicturesGallery::Poll() {
  std::vector<Answer> answers;
  {
    std::lock_guard lock(mutex_);
    // Swapping the answers out lets callbacks run without the lock, so a callback may call SavePng
    // again.
    answers.swap(answers_);
  }
  for (const Answer& answer : answers) {
    if (!answer.saved) engine::Log::Error("could not save a picture to the gallery: {}", answer.message);
    answer.done(answer.saved, answer.message);
  }
}

void PicturesGallery::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // The queue alone is not enough: a job being written has already left it, and only the busy flag
  // shows it.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PicturesGallery::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means stopping; while jobs remain, the worker goes on even after the
    // stop request.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    Answer answer = Save(job);
    lock.lock();
    // The answer is stored before the busy flag falls, under the same lock, so a Poll right after
    // WaitUntilIdle finds it.
    answers_.push_back(std::move(answer));
    busy_ = false;
    idle_.notify_all();
  }
}

PicturesGallery::Answer PicturesGallery::Save(const Job& job) {
  const std::vector<std::uint8_t> png = engine::EncodePng(job.picture);
  if (png.empty()) return {job.done, false, job.name + ": the picture could not be encoded"};
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  for (int suffix = 1; suffix <= kMostSuffixes; ++suffix) {
    const std::string path = folder_ + "/" + job.name + (suffix == 1 ? "" : "-" + std::to_string(suffix)) + ".png";
    const WriteFailure failure = WriteWholeFile(fileSystem_, folder_, path, bytes, false);
    if (!failure) return {job.done, true, path};
    // Only a name already taken at the rename step leads to another try: with "a.png" and
    // "a-2.png" present, the third pass writes "a-3.png". Other failures end the save at once.
    if (failure.error != EEXIST || failure.step != "rename") {
      return {job.done, false, path + ": " + failure.step + " failed: " + failure.reason};
    }
  }
  return {job.done, false, job.name + ": every name up to -" + std::to_string(kMostSuffixes) + " is taken"};
}

std::string DefaultGalleryPath() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : ".";
  }
  return std::string(home) + "/Pictures";
}

}  // namespace desktop
