#pragma once
// The simulated phone has no vibration motor: haptics only remembers whether the game initialised it.

#include "device/haptics.h"

namespace desktop {

class DesktopHaptics final : public device::Haptics {
 public:
  void Initialise() override { initialised_ = true; }
  void Release() override { initialised_ = false; }
  bool IsInitialised() const override { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace desktop
