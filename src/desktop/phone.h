#pragma once
// The simulated phone: the desktop's implementations of the device services, made for one run and handed to
// the engine. Destroyed after the engine, since the game's objects use the services until they are gone.

#include <memory>
#include <string>

#include "desktop/options.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine
namespace device {
class Files;
class Preferences;
class Http;
class Localisation;
class Unicode;
class Tracking;
class PhotoFiles;
class SystemLinks;
class DeviceInfo;
}  // namespace device

namespace desktop {

class OpenAlSoundEngine;
class PhoneSystem;
class DesktopHaptics;
class SimulatedTracking;
class WheelFingers;
class BufferedAnalyticsClient;
class DataFolder;
class PlacardVideoAds;
class SimulatedAppList;
class SimulatedStore;
class PicturesGallery;

class Phone {
 public:
  explicit Phone(const Options& options);
  ~Phone();

  /// Hands the services to the engine and has the HTTP client, tracking and the gesture recognisers (the
  /// engine's GestureSet, fed the mouse's finger and the wheel's two) polled every frame.
  void Attach(engine::Engine& engine);
  /// Has the camera picture (the simulated room) drawn behind everything the renderer draws from then on.
  void ShowCameraPicture(engine::Renderer& renderer);

  device::Files& Files();
  /// The system dialog, the settings page and the permissions they remember.
  PhoneSystem& System() { return *system_; }
  const std::string& DataFolder() const { return dataFolder_; }

 private:
  /// A headless run steps a fixed time a frame as fast as it can, so the workers' answers are waited for.
  bool headless_;
  std::string dataFolder_;
  std::unique_ptr<desktop::DataFolder> files_;
  std::unique_ptr<device::Preferences> preferences_;
  std::unique_ptr<device::Http> http_;
  std::unique_ptr<device::Localisation> localisation_;
  std::unique_ptr<device::Unicode> unicode_;
  std::unique_ptr<SimulatedTracking> tracking_;
  std::unique_ptr<OpenAlSoundEngine> sound_;
  std::unique_ptr<DesktopHaptics> haptics_;
  std::unique_ptr<WheelFingers> wheelFingers_;
  std::unique_ptr<PhoneSystem> system_;
  std::unique_ptr<BufferedAnalyticsClient> analytics_;
  std::unique_ptr<PlacardVideoAds> videoAds_;
  std::unique_ptr<SimulatedAppList> apps_;
  std::unique_ptr<device::PhotoFiles> photos_;
  std::unique_ptr<PicturesGallery> gallery_;
  std::unique_ptr<device::SystemLinks> links_;
  std::unique_ptr<device::DeviceInfo> deviceInfo_;
  std::unique_ptr<SimulatedStore> store_;
};

}  // namespace desktop
