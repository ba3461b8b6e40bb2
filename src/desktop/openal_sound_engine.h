#pragma once
// The desktop's sound engine on OpenAL Soft, with clips decoded by libsndfile. It opens the default output device;
// with none (no sound card, as on build machines) it logs one warning and runs silent: banks are still read and
// answered, and nothing is played. Tests open it on the loopback device, which mixes only when asked to, into
// memory. Made with the phone, attached to each engine that runs on it, and destroyed after that engine.

#include <memory>
#include <string>
#include <vector>

#include "device/sound.h"

namespace engine {
class Engine;
}

namespace desktop {

class OpenAlSoundEngine final : public device::SoundEngine {
 public:
  enum class Output {
    Default,   ///< the system's output device, silent when there is none
    Loopback,  ///< mixed into memory by Render, at 44100 Hz
    None,      ///< silent, as with no sound card
  };

  explicit OpenAlSoundEngine(Output output = Output::Default);
  ~OpenAlSoundEngine() override;
  OpenAlSoundEngine(const OpenAlSoundEngine&) = delete;
  OpenAlSoundEngine& operator=(const OpenAlSoundEngine&) = delete;

  /// Finds banks and clips through the engine's content folders, answers loads at step 1 of each frame, and moves
  /// placed sounds, fades and finished sounds at step 4. Loads still pending from an earlier engine are dropped.
  void Attach(engine::Engine& engine);

  static constexpr int kLoopbackRate = 44100;
  /// Loopback only (empty otherwise): mixes `frames` frames of stereo, left and right interleaved.
  std::vector<float> Render(int frames);

  bool IsAvailable() const override;
  void LoadBank(std::string_view name, engine::Callback<const std::string&, device::SoundResult> done) override;
  void UnloadBank(std::string_view name) override;
  bool IsBankLoaded(std::string_view name) const override;
  device::PlayingId PostEvent(std::string_view event, const engine::SceneObject* object = nullptr) override;
  void StopEvent(std::string_view event, float fadeSeconds = 0) override;
  void StopPlaying(device::PlayingId id, float fadeSeconds = 0) override;
  bool IsPlaying(device::PlayingId id) const override;
  void PauseAll() override;
  void ResumeAll() override;
  void SetState(std::string_view group, std::string_view state) override;
  std::string State(std::string_view group) const override;
  void SetBusMuted(device::SoundBus bus, bool muted) override;
  bool IsBusMuted(device::SoundBus bus) const override;
  void SetListener(engine::Vector3 position, engine::Quaternion rotation) override;

 private:
  struct Impl;
  /// Shared with the engine's per-frame work, which outlives this when the engine does and then does nothing.
  std::shared_ptr<Impl> impl_;
};

}  // namespace desktop
