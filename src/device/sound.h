#pragma once
// The phone's sound engine, driven by events: banks (content/sounds/banks/NAME.bank.json, see docs/sound.md) name
// the events that the game posts by name, each on one of three buses (effects, music, voice), optionally placed on
// a scene object. One service a run, made by the platform and reached as `engine.Service<device::SoundEngine>()`
// (null in runs without one, as in most tests). It lives as long as the game.
//
// Everything is called on the main thread. A bank's answer never comes inside LoadBank: it comes on the main thread
// at step 1 of a later frame, through a callback that is skipped when its owner is gone.
//
// With no sound card the service says so once in the log and then plays nothing: banks still load and answer as
// they would, posted events get playing ids, and the game goes on in silence.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/maths.h"

namespace engine {
class SceneObject;
}

namespace device {

/// How a bank load ended.
enum class SoundResult {
  Success,    ///< the bank's events can be posted (also when it was loaded already)
  NotFound,   ///< there is no such bank file
  Invalid,    ///< the bank file is broken, or one of its clips is missing or unreadable; the log says where
  Cancelled,  ///< the bank was unloaded before its load finished
};

enum class SoundBus { Effects, Music, Voice };

/// One sound started by PostEvent; 0 is none (an unknown event).
using PlayingId = std::uint32_t;

class SoundEngine {
 public:
  virtual ~SoundEngine() = default;

  /// False when there is no sound card: every call still works, and nothing is heard.
  virtual bool IsAvailable() const = 0;

  /// Loads a bank by name. `done` hears the bank's name and how the load ended, in a later frame.
  virtual void LoadBank(std::string_view name, engine::Callback<const std::string&, SoundResult> done) = 0;
  /// Stops the bank's sounds and forgets its events; unloading a bank that is not loaded does nothing.
  virtual void UnloadBank(std::string_view name) = 0;
  virtual bool IsBankLoaded(std::string_view name) const = 0;

  /// Starts an event of a loaded bank. A 3D event is placed on `object` and follows it every frame; without an
  /// object, or for a 2D event, it plays where the listener is. When the object is destroyed, a looping sound
  /// on it stops and a one-shot plays out where the object was. An unknown event is a warning (once a name) and
  /// returns 0.
  virtual PlayingId PostEvent(std::string_view event, const engine::SceneObject* object = nullptr) = 0;
  /// Stops every sound of an event, or one sound, fading out over `fadeSeconds` (0: at once).
  virtual void StopEvent(std::string_view event, float fadeSeconds = 0) = 0;
  virtual void StopPlaying(PlayingId id, float fadeSeconds = 0) = 0;
  /// Whether a sound is still heard (or paused); false for 0, for a finished sound and with no sound card.
  virtual bool IsPlaying(PlayingId id) const = 0;

  /// Holds every sound where it is, for the app's pause, and lets them go on. Events posted while paused start
  /// on the resume.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;

  /// Sets the state of a state group (the music's mood, say). Music events that switch on the group cross-fade
  /// to the state's clip; those posted later start on it.
  virtual void SetState(std::string_view group, std::string_view state) = 0;
  virtual std::string State(std::string_view group) const = 0;

  /// Silences a bus or lets it be heard, at once, for the sounds playing and those to come.
  virtual void SetBusMuted(SoundBus bus, bool muted) = 0;
  virtual bool IsBusMuted(SoundBus bus) const = 0;

  /// Where the ears are, in world space: usually the camera's pose, set every frame.
  virtual void SetListener(engine::Vector3 position, engine::Quaternion rotation) = 0;
};

}  // namespace device
