#pragma once
// The phone's vibration motor. The game initialises it at start and releases it at quit; it plays no pattern yet,
// so this interface has nothing else. One service a run, reached as `engine.Service<device::Haptics>()` (null in
// runs without one, as in most tests).

namespace device {

class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Both may be called any number of times, in any order; only the first Initialise after a Release counts.
  virtual void Initialise() = 0;
  virtual void Release() = 0;
  virtual bool IsInitialised() const = 0;
};

}  // namespace device
