#pragma once
// The simulated phone's app store: a store address (market://details?id=APP) opened from the game puts the
// game in the background, as the store's page would, and the app is installed at once, so that coming back
// (resuming) finds it on the phone. Every other address goes on to the phone's own links.

#include "device/system_links.h"

namespace engine {
class Engine;
}

namespace desktop {

class SimulatedAppList;

class SimulatedStore final : public device::SystemLinks {
 public:
  SimulatedStore(device::SystemLinks& links, SimulatedAppList& apps) : links_(links), apps_(apps) {}

  void Attach(engine::Engine& engine) { engine_ = &engine; }
  bool Open(std::string_view url) override;

 private:
  device::SystemLinks& links_;
  SimulatedAppList& apps_;
  engine::Engine* engine_ = nullptr;
};

}  // namespace desktop
