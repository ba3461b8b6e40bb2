#pragma once
// The phone's picture gallery, where the player keeps pictures outside the game. Saving encodes and writes on a
// worker thread, so that a frame never waits for it; the answer comes on the main thread at step 1 of a later
// frame, through a callback that is skipped when its owner is gone. One service a run, reached as
// `engine.Service<device::Gallery>()` (null in runs without one, as in most tests). It lives as long as the game
// and finishes the saves it was given before it goes.

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/render/image.h"

namespace device {

class Gallery {
 public:
  virtual ~Gallery() = default;

  /// Saves `picture` as `name`.png in the gallery, written as safely as the saved progress (a temporary file,
  /// synced, renamed over). `done` hears whether it was saved and a message: the file's path, or what failed.
  /// A name already in the gallery gets a suffix; nothing there is overwritten.
  virtual void SavePng(engine::Image picture, std::string_view name, engine::Callback<bool, const std::string&> done) = 0;
};

}  // namespace device
