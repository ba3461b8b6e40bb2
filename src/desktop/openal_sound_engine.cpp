/*
 * Plays named sound events through OpenAL, from banks described in JSON. LoadBank checks a bank
 * and starts decoding its clips on a worker; AnswerLoads, polled by the engine in a later frame,
 * turns the samples into buffers, registers the events and calls back. PostEvent then either
 * changes the mix or starts a voice, and Update, run late in each frame, moves voices, advances
 * fades and drops finished ones. All of this state sits in Impl, which the engine's callbacks
 * reach through a weak pointer, and Attach has to come before the first LoadBank. With no device,
 * banks still load and settings are still kept, but no voice is made.
 */
#include "desktop/openal_sound_engine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <nlohmann/json.hpp>
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace desktop {
namespace {

using device::PlayingId;
using device::SoundBus;
using device::SoundResult;
using engine::Vector3;
using nlohmann::json;

using BankCallback = engine::Callback<const std::string&, SoundResult>;

/// Why a bank cannot be read; what() is said in the log after the bank's file.
struct BankError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A clip decoded to 16-bit samples, ready for a buffer.
struct Decoded {
  // Interleaved, one short per channel per frame; stays empty when the clip is only checked.
  std::vector<short> samples;
  int channels = 1;
  int rate = 44100;
};

/// What posting an event does: play its clips, or change a setting of the mix (the settings' mute switches and
/// the music's mood are events too, so that content alone decides what a setting or a moment does).
enum class EventAction { Play, Mute, Unmute, State, Pause, Resume };

/// One event as its bank describes it; clips are resolved file paths.
struct EventRecipe {
  // Decides which of the other fields count: the mix actions use the bus or the state pair and
  // leave the rest at their defaults.
  EventAction action = EventAction::Play;
  std::string stateGroup, stateValue;  ///< a "state" event: the group it sets and its new state
  SoundBus bus = SoundBus::Effects;
  std::vector<std::string> clips;
  bool loop = false;
  float volume = 1;
  // Half-width of the random pitch range around 1: 0.1 gives pitches from 0.9 to 1.1.
  float pitchVariation = 0;
  bool placed = false;  ///< 3D: follows its object and fades with distance
  float nearDistance = 1, farDistance = 20;
  std::string switchGroup;  ///< music: the state group whose state picks the clips
  // Clip files by state; a state with an empty list is a deliberate silence, while a state not in
  // the table falls back to the plain clips.
  std::map<std::string, std::vector<std::string>, std::less<>> stateClips;
  // Seconds that the cross-fade takes when the state changes; 0 cuts straight over.
  float switchFade = 1;
};

struct BankRecipe {
  std::map<std::string, EventRecipe, std::less<>> events;
  std::vector<std::string> files;  ///< every clip file, once
};

// Anything but a string becomes empty text and is refused like an unknown name, so an event that
// leaves "bus" out is an error rather than taking a default.
SoundBus ReadBus(const json& value) {
  const std::string bus = value.is_string() ? value.get<std::string>() : std::string();
  if (bus == "effects") return SoundBus::Effects;
  if (bus == "music") return SoundBus::Music;
  if (bus == "voice") return SoundBus::Voice;
  throw BankError("\"bus\" should be \"effects\", \"music\" or \"voice\"");
}

// Both limits are allowed values, and a missing key gives the fallback unchecked. For "volume",
// called with 0 and 1, a value of 1 passes and 1.5 throws.
float ReadNumber(const json& event, const char* key, float fallback, float least, float most) {
  if (!event.contains(key)) return fallback;
  const json& value = event[key];
  if (!value.is_number() || value.get<float>() < least || value.get<float>() > most)
    throw BankError(fmt::format("\"{}\" should be a number from {} to {}", key, least, most));
  return value.get<float>();
}

/// Reads an event that changes the mix instead of playing: `{"action": "mute", "bus": "music"}` (or "unmute"),
/// `{"action": "pause", "bus": "voice"}` (or "resume"), `{"action": "state", "group": "Music", "state": "Home"}`.
EventRecipe ReadAction(const json& event, const std::set<std::string>& busKeys, const std::set<std::string>& stateKeys) {
  // The caller has already made sure that "action" is there; operator[] on a const json must not
  // be given a missing key.
  const std::string action = event["action"].is_string() ? event["action"].get<std::string>() : std::string();
  EventRecipe recipe;
  if (action == "mute" || action == "unmute") {
    recipe.action = action == "mute" ? EventAction::Mute : EventAction::Unmute;
  } else if (action == "pause" || action == "resume") {
    recipe.action = action == "pause" ? EventAction::Pause : EventAction::Resume;
  } else if (action == "state") {
    recipe.action = EventAction::State;
  } else {
    throw BankError("\"action\" should be \"mute\", \"unmute\", \"pause\", \"resume\" or \"state\"");
  }
  // The action settles which keys are allowed, so a "group" on a "mute" event is reported instead
  // of being ignored.
  const std::set<std::string>& keys = recipe.action == EventAction::State ? stateKeys : busKeys;
  for (const auto& [key, unused] : event.items()) {
    if (!keys.contains(key)) throw BankError(fmt::format("unknown key \"{}\" for the action \"{}\"", key, action));
  }
  if (recipe.action != EventAction::State) {
    recipe.bus = ReadBus(event.value("bus", json()));
    return recipe;
  }
  if (!event.contains("group") || !event["group"].is_string() || event["group"].get<std::string>().empty() ||
      !event.contains("state") || !event["state"].is_string())
    throw BankError("a \"state\" action needs a \"group\" name and a \"state\"");
  recipe.stateGroup = event["group"].get<std::string>();
  recipe.stateValue = event["state"].get<std::string>();
  return recipe;
}

/// Reads a bank file and checks it whole; clip names become files through `resolve`.
template <class Resolve>
BankRecipe ReadBank(const std::string& path, const Resolve& resolve) {
  // A file that cannot be opened leaves the text empty, which then fails as "is not JSON".
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  json root = json::parse(text.str(), nullptr, false);
  if (root.is_discarded()) throw BankError("is not JSON");
  if (!root.is_object() || !root.contains("events") || !root["events"].is_object()) throw BankError("needs an object \"events\"");
  for (const auto& [key, unused] : root.items()) {
    if (key != "events") throw BankError(fmt::format("unknown key \"{}\"", key));
  }
  BankRecipe bank;
  // A set, so that a clip shared by several events or states is decoded and buffered once.
  std::set<std::string> files;
  // Resolves the names of one list and notes each file for the bank. An empty list is accepted
  // here; whether the event has anything to play is judged at its end.
  auto clipList = [&](const json& value, const std::string& where) {
    if (!value.is_array()) throw BankError(where + " should be a list of sound names");
    std::vector<std::string> clips;
    for (const json& name : value) {
      if (!name.is_string() || name.get<std::string>().empty()) throw BankError(where + " should be a list of sound names");
      clips.push_back(resolve(name.get<std::string>()));
      files.insert(clips.back());
    }
    return clips;
  };
  static const std::set<std::string> kKeys{"bus", "clips", "loop", "volume", "pitchVariation", "3d", "distance", "switch"};
  static const std::set<std::string> kBusActionKeys{"action", "bus"};
  static const std::set<std::string> kStateActionKeys{"action", "group", "state"};
  for (const auto& [name, event] : root["events"].items()) {
    try {
      if (!event.is_object()) throw BankError("should be an object");
      if (event.contains("action")) {
        // Skips the key and clip checks below, which would refuse an action event for having no
        // clips.
        bank.events.emplace(name, ReadAction(event, kBusActionKeys, kStateActionKeys));
        continue;
      }
      for (const auto& [key, unused] : event.items()) {
        if (!kKeys.contains(key)) throw BankError(fmt::format("unknown key \"{}\"", key));
      }
      EventRecipe recipe;
      recipe.bus = ReadBus(event.value("bus", json()));
      if (event.contains("clips")) recipe.clips = clipList(event["clips"], "\"clips\"");
      // A value that is not a boolean makes nlohmann throw its own type error, which the catch
      // below turns into a BankError naming the event.
      recipe.loop = event.value("loop", false);
      recipe.volume = ReadNumber(event, "volume", 1, 0, 1);
      recipe.pitchVariation = ReadNumber(event, "pitchVariation", 0, 0, 0.5f);
      recipe.placed = event.value("3d", false);
      if (event.contains("distance")) {
        const json& distance = event["distance"];
        // The order of the tests matters: size and types are checked before the numbers are read.
        // With near above 0 and far above near, the linear fade has a range that is not zero.
        if (!distance.is_array() || distance.size() != 2 || !distance[0].is_number() || !distance[1].is_number() ||
            !(distance[0].get<float>() > 0) || !(distance[1].get<float>() > distance[0].get<float>()))
          throw BankError("\"distance\" should be [near, far] in metres, far beyond near");
        recipe.nearDistance = distance[0].get<float>();
        recipe.farDistance = distance[1].get<float>();
      }
      if (event.contains("switch")) {
        const json& table = event["switch"];
        if (!table.is_object() || !table.contains("group") || !table["group"].is_string() || !table.contains("states") ||
            !table["states"].is_object())
          throw BankError("\"switch\" needs a \"group\" name and a \"states\" table");
        recipe.switchGroup = table["group"].get<std::string>();
        recipe.switchFade = ReadNumber(table, "fade", 1, 0, 30);
        for (const auto& [state, clips] : table["states"].items())
          recipe.stateClips[state] = clipList(clips, "state \"" + state + "\"");
      }
      // A state table with an entry counts even if that entry's list is empty, so an event can be
      // silent in some states.
      if (recipe.clips.empty() && recipe.stateClips.empty()) throw BankError("has no clips");
      bank.events.emplace(name, std::move(recipe));
    } catch (const std::exception& error) {
      // nlohmann's own type errors read "[json.exception...] type must be boolean": say where.
      throw BankError(fmt::format("event \"{}\": {}", name, error.what()));
    }
  }
  bank.files.assign(files.begin(), files.end());
  return bank;
}

/// Decodes a clip; with `decode` false only checks that it opens as a sound file.
Decoded DecodeClip(const std::string& path, bool decode) {
  // libsndfile wants the format field zeroed before a file is opened for reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    throw BankError(std::filesystem::exists(path) ? fmt::format("the clip {} cannot be read: {}", path, sf_strerror(nullptr))
                                                  : fmt::format("the clip {} is missing", path));
  }
  Decoded decoded;
  // The buffers made later are mono or stereo, so the count is capped at two; info.channels still
  // gives the layout of what is read.
  decoded.channels = std::min(info.channels, 2);
  decoded.rate = info.samplerate;
  if (decode) {
    std::vector<short> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_short(file, frames.data(), info.frames);
    // Fewer frames may be read than the header promises; the cut keeps the unread tail from
    // playing as silence. The count is in frames, hence the multiplication by channels.
    frames.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    if (info.channels <= 2) {
      decoded.samples = std::move(frames);
    } else {
      // More than two channels: the first two are kept.
      for (sf_count_t frame = 0; frame < read; ++frame) {
        // With six channels, frame 2 starts at sample 12, so samples 12 and 13 are kept.
        decoded.samples.push_back(frames[static_cast<std::size_t>(frame * info.channels)]);
        decoded.samples.push_back(frames[static_cast<std::size_t>(frame * info.channels + 1)]);
      }
    }
  }
  sf_close(file);
  return decoded;
}

/// OpenAL is right-handed with -z forward; the engine is left-handed with +z forward.
void ToAl(Vector3 v, ALfloat* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

// Holds the whole state of the sound engine. Voices point at entries of the events map and sources
// use buffers owned by banks, so the order of removal is fixed: stop the voices, drop or replace
// the events, release the fading sources, then delete the buffers.
struct OpenAlSoundEngine::Impl {
  // Owns its buffers, and lists the events that are currently its own; a name taken over by a
  // later bank is struck from the list. With no context the buffers map stays empty.
  struct Bank {
    std::vector<std::string> events;
    std::map<std::string, ALuint> buffers;  ///< by file
  };
  // A recipe with its files turned into buffers. The buffer ids are borrowed from the bank, not
  // owned.
  struct Event {
    EventRecipe recipe;
    std::string bank;
    std::vector<ALuint> clips;
    std::map<std::string, std::vector<ALuint>, std::less<>> stateClips;
  };
  // A request waiting for its answer. Failures found at once are stored in it as well, so that
  // success and failure reach the caller by the same path.
  struct PendingLoad {
    std::string name;
    BankCallback done;
    std::uint64_t frame = 0;  ///< the frame it was asked in; answered in a later one
    SoundResult result = SoundResult::Success;
    std::string problem;
    BankRecipe recipe;
    // Valid only when the bank file was read without error; a bank already loaded, missing or
    // malformed has nothing to decode.
    std::future<std::map<std::string, Decoded>> decoding;
    bool cancelled = false;
  };
  /// A source fading out after its voice moved on (stopped with a fade, or switched to another state's clip).
  struct Fading {
    ALuint source = 0;
    SoundBus bus = SoundBus::Effects;
    float gain = 0;  ///< with its event's volume and bus
    // Gain lost per second, fixed when the fade begins.
    float perSecond = 0;
  };
  struct Voice {
    PlayingId id = 0;
    // Points into the events map, whose entries stay put while others come and go; the voice has
    // to be stopped before its own entry is erased or overwritten.
    const Event* event = nullptr;
    std::string eventName;
    ALuint source = 0;  ///< 0 while a music state has no clip
    // The list the clip was picked from, kept so that SetState can tell whether a new state really
    // changes the music.
    std::vector<ALuint> playingClips;
    engine::Ref<engine::SceneObject> object;
    bool onObject = false;
    // The fade factor runs from 0 to 1 and only rises here; fading out is handed to a Fading
    // entry.
    float fade = 1, fadePerSecond = 0;
    // Marks the voice for RemoveStopped, so that loops over the voices can stop some without
    // upsetting their iteration.
    bool stopping = false;
    bool held = false;  ///< paused by a "pause" event until a "resume" one
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Set for loopback output; without it Render returns nothing.
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  engine::Engine* engine = nullptr;
  std::map<std::string, Bank, std::less<>> banks;
  std::map<std::string, Event, std::less<>> events;
  std::vector<std::unique_ptr<PendingLoad>> pending;
  std::vector<Voice> voices;
  std::vector<Fading> fading;
  // Kept by group even when no loaded event uses the group, so a state set early applies to music
  // posted later.
  std::map<std::string, std::string, std::less<>> states;
  std::set<std::string, std::less<>> warnedEvents;
  // Indexed by the value of SoundBus.
  bool muted[3] = {false, false, false};
  // The pause of everything, separate from the hold on a single voice; a source sounds only when
  // neither applies.
  bool paused = false;
  bool warnedSources = false;
  // Starts at 1 because 0 is what PostEvent returns for an unknown event.
  PlayingId nextId = 1;
  // A fixed seed: the same sequence of sounds draws the same clips and pitches in each run.
  std::mt19937 random{20260101};

  bool Audible() const { return context != nullptr; }

  float BusGain(SoundBus bus) const { return muted[static_cast<int>(bus)] ? 0.0f : 1.0f; }

  // The gain is the product of the event's volume, the fade and the bus: 0.8 at half fade gives
  // 0.4, or 0 when muted. The fade itself is left alone, so unmuting restores the right level.
  void ApplyGain(const Voice& voice) {
    if (voice.source)
      alSourcef(voice.source, AL_GAIN, voice.event->recipe.volume * voice.fade * BusGain(voice.event->recipe.bus));
  }

  // The plain clips serve when there is no switch group, when its state has not been set, or when
  // the table lacks that state. The reference points into the event, so it lasts as long as the
  // event does.
  const std::vector<ALuint>& ClipsFor(const Event& event) const {
    if (!event.recipe.switchGroup.empty()) {
      auto state = states.find(event.recipe.switchGroup);
      if (state != states.end()) {
        auto clips = event.stateClips.find(state->second);
        if (clips != event.stateClips.end()) return clips->second;
      }
    }
    return event.clips;
  }

  /// Starts a source on one of `clips` for the voice; none when the list is empty or no source can be had.
  ALuint StartSource(const Voice& voice, const std::vector<ALuint>& clips, float fade) {
    if (clips.empty()) return 0;
    ALuint source = 0;
    // Clears any earlier error, so that the check below sees the one from alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      // Said once in the life of the sound engine; otherwise a crowded scene would fill the log.
      if (!warnedSources) engine::Log::Warning("sound: too many sounds at once; {} is not played", voice.eventName);
      warnedSources = true;
      return 0;
    }
    const EventRecipe& recipe = voice.event->recipe;
    // Both ends are included, hence size minus one; the empty list, for which that would wrap
    // round, has returned above.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    std::uniform_real_distribution<float> pitch(1 - recipe.pitchVariation, 1 + recipe.pitchVariation);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clips[pick(random)]));
    alSourcei(source, AL_LOOPING, recipe.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, recipe.pitchVariation > 0 ? pitch(random) : 1.0f);
    alSourcef(source, AL_GAIN, recipe.volume * fade * BusGain(recipe.bus));
    if (voice.onObject) {
      alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
      // Under the linear clamped model the gain falls in a straight line from near to far: with 1
      // and 20, a sound 10.5 away is at 1 - 9.5 / 19 = 0.5.
      alSourcef(source, AL_REFERENCE_DISTANCE, recipe.nearDistance);
      alSourcef(source, AL_MAX_DISTANCE, recipe.farDistance);
      alSourcef(source, AL_ROLLOFF_FACTOR, 1);
      if (const engine::SceneObject* object = voice.object.Get()) {
        ALfloat position[3];
        ToAl(object->Position(), position);
        alSourcefv(source, AL_POSITION, position);
      }
    } else {
      // Heard where the listener is, whatever its pose.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0, 0, 0);
      // No roll-off, so distance plays no part in the gain.
      alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    // A source made during a pause or a hold is left unstarted; ResumeAll or Hold plays it later.
    // Until then its state is not AL_STOPPED, so Update does not take it for finished.
    if (!paused && !voice.held) alSourcePlay(source);
    return source;
  }

  // Accepts 0, so callers need not check whether a voice has a source.
  void Release(ALuint source) {
    if (!source) return;
    alSourceStop(source);
    alDeleteSources(1, &source);
  }

  /// Ends a voice, fading its source out over `seconds`.
  void Stop(Voice& voice, float seconds) {
    // Fading needs Update to carry it on, so a paused, held or silent voice is cut at once
    // instead. The voice stays in the list, marked, until RemoveStopped is called.
    const EventRecipe& recipe = voice.event->recipe;
    const float gain = recipe.volume * voice.fade * BusGain(recipe.bus);
    if (voice.source && seconds > 0 && !paused && !voice.held && gain > 0) {
      // The source now belongs to the fading list. From a gain of 0.8 over 2 seconds it loses 0.4
      // a second.
      fading.push_back({voice.source, recipe.bus, gain, gain / seconds});
    } else {
      Release(voice.source);
    }
    voice.source = 0;
    voice.stopping = true;
  }

  // Called after a loop over the voices, not within one, because erasing would invalidate the
  // loop's iterators.
  void RemoveStopped() {
    std::erase_if(voices, [](const Voice& voice) { return voice.stopping; });
  }

  // Answers loads asked for in another frame, so a callback does not run inside LoadBank itself.
  void AnswerLoads() {
    if (pending.empty()) return;
    // Due loads are moved out before any callback runs: a callback may ask for another bank, which
    // appends to pending and would break a loop over it.
    std::vector<std::unique_ptr<PendingLoad>> due;
    for (auto& load : pending) {
      if (load->frame != engine->time.frameCount) due.push_back(std::move(load));
    }
    std::erase(pending, nullptr);
    for (auto& load : due) {
      std::map<std::string, Decoded> decoded;
      if (load->decoding.valid()) {
        try {
          // Blocks until the worker is done, and rethrows a clip's BankError here on the engine's
          // thread.
          decoded = load->decoding.get();
        } catch (const BankError& error) {
          load->result = SoundResult::Invalid;
          load->problem = error.what();
        }
      }
      // Looked at after the worker has been collected, and it overrides both success and failure.
      // If the same bank was asked for twice, the first answer installs it and the second is a
      // plain success.
      if (load->cancelled) {
        load->result = SoundResult::Cancelled;
      } else if (load->result == SoundResult::Success && !banks.contains(load->name)) {
        Install(*load, decoded);
      }
      if (!load->problem.empty()) engine::Log::Warning("sound: the bank {} cannot be loaded: {}", load->name, load->problem);
      load->done(load->name, load->result);
    }
  }

  // Makes the OpenAL buffers first and then the events that refer to them. The bank is entered
  // even with no context, so it counts as loaded in silence too.
  void Install(PendingLoad& load, std::map<std::string, Decoded>& decoded) {
    Bank& bank = banks[load.name];
    for (auto& [file, clip] : decoded) {
      if (!Audible()) break;
      ALuint buffer = 0;
      alGenBuffers(1, &buffer);
      // The size is in bytes, whereas samples counts shorts over all channels.
      alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                   static_cast<ALsizei>(clip.samples.size() * sizeof(short)), clip.rate);
      bank.buffers[file] = buffer;
    }
    // Files without a buffer are left out, so with no context each event ends up with empty lists.
    auto buffersOf = [&](const std::vector<std::string>& files) {
      std::vector<ALuint> buffers;
      for (const std::string& file : files) {
        if (auto found = bank.buffers.find(file); found != bank.buffers.end()) buffers.push_back(found->second);
      }
      return buffers;
    };
    for (auto& [name, recipe] : load.recipe.events) {
      if (auto existing = events.find(name); existing != events.end()) {
        engine::Log::Warning("sound: the event {} of bank {} is also in bank {}; the later one plays", name, load.name,
                             existing->second.bank);
        // The entry is about to be overwritten in place, and voices still playing it point at it,
        // so they are stopped and removed first.
        StopEventVoices(name, 0);
        RemoveStopped();
        // Taken off the earlier bank's list; otherwise unloading that bank would erase the event
        // that now belongs to this one.
        std::erase(banks[existing->second.bank].events, name);
      }
      Event event{recipe, load.name, buffersOf(recipe.clips), {}};
      for (auto& [state, files] : recipe.stateClips) event.stateClips[state] = buffersOf(files);
      events.insert_or_assign(name, std::move(event));
      bank.events.push_back(name);
    }
  }

  /// A "pause" or "resume" event: the bus's sounds posted on `object` (every one of the bus, posted on none).
  void Hold(SoundBus bus, const engine::SceneObject* object, bool hold) {
    // The flag is set even on a voice without a source, so that a clip started later by a state
    // change respects it. Voices already in the wanted condition are skipped.
    for (Voice& voice : voices) {
      if (voice.stopping || voice.event->recipe.bus != bus || (object && voice.object.Get() != object)) continue;
      if (voice.held == hold) continue;
      voice.held = hold;
      if (!voice.source) continue;
      if (hold) {
        alSourcePause(voice.source);
      } else if (!paused) {
        alSourcePlay(voice.source);
      }
    }
  }

  // Leaves the stopped voices in the list, so callers follow it with RemoveStopped.
  void StopEventVoices(std::string_view name, float seconds) {
    for (Voice& voice : voices) {
      if (voice.eventName == name && !voice.stopping) Stop(voice, seconds);
    }
  }

  /// Step 4: placed sounds follow their objects, fades move on, finished sounds go.
  void Update() {
    // Nothing moves on while paused, which is why Stop and PauseAll do not leave sources fading
    // then.
    const float seconds = engine->time.unscaledDeltaTime;
    if (!Audible() || paused) return;
    for (Voice& voice : voices) {
      if (voice.stopping) continue;
      if (voice.onObject) {
        if (const engine::SceneObject* object = voice.object.Get()) {
          ALfloat position[3];
          ToAl(object->Position(), position);
          if (voice.source) alSourcefv(voice.source, AL_POSITION, position);
        } else if (voice.event->recipe.loop) {
          // A loop whose object is gone would play for ever, so it is stopped; a one-shot plays
          // out at the last position it was given.
          Stop(voice, 0);
          continue;
        }
      }
      if (voice.fadePerSecond > 0) {
        // Held at 1, so a long frame cannot overshoot: 0.9 with a rate of 2 a second over 0.1 s
        // gives 1, not 1.1.
        voice.fade = std::min(1.0f, voice.fade + voice.fadePerSecond * seconds);
        if (voice.fade >= 1) voice.fadePerSecond = 0;
        ApplyGain(voice);
      }
      // Voices without a source are kept: they are music waiting for a state with a clip.
      if (voice.source && !voice.event->recipe.loop) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Stop(voice, 0);
      }
    }
    RemoveStopped();
    // Runs down the sources whose voices have let go of them. At 0.4 a second, a gain of 0.8 is
    // released after 2 seconds.
    for (Fading& fade : fading) {
      fade.gain -= fade.perSecond * seconds;
      if (fade.gain <= 0) {
        Release(fade.source);
        fade.source = 0;
      } else {
        alSourcef(fade.source, AL_GAIN, fade.gain);
      }
    }
    std::erase_if(fading, [](const Fading& fade) { return fade.source == 0; });
  }
};

// Opens the device and context for the chosen output. Either both are set afterwards or neither
// is, so that a null context alone can stand for silence.
OpenAlSoundEngine::OpenAlSoundEngine(Output output) : impl_(std::make_shared<Impl>()) {
  Impl& self = *impl_;
  if (output == Output::Default) {
    self.device = alcOpenDevice(nullptr);
  } else if (output == Output::Loopback && alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    // Extension functions are looked up by name at run time, and the opener is checked for null
    // before it is called.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    self.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    self.device = openLoopback ? openLoopback(nullptr) : nullptr;
  }
  if (self.device) {
    // Pairs of name and value ended by 0. A loopback device has no hardware to take a format from,
    // so it is fixed as stereo floats, the layout that Render allocates for.
    const ALCint loopbackAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    self.context = alcCreateContext(self.device, output == Output::Loopback ? loopbackAttributes : nullptr);
    if (self.context && alcMakeContextCurrent(self.context)) {
      // Clamped, so that a sound nearer than its near distance gets no louder and one beyond its
      // far distance stays silent.
      alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    } else {
      if (self.context) alcDestroyContext(self.context);
      self.context = nullptr;
      alcCloseDevice(self.device);
      self.device = nullptr;
    }
  }
  if (output != Output::None && !self.context) engine::Log::Warning("sound: no sound card: the game plays on in silence");
}

// Waits for the workers but does not call the callbacks of unanswered loads. Sources go before
// buffers, because OpenAL refuses to delete a buffer that a source still uses.
OpenAlSoundEngine::~OpenAlSoundEngine() {
  Impl& self = *impl_;
  for (auto& load : self.pending) {
    if (load->decoding.valid()) load->decoding.wait();
  }
  if (!self.context) return;
  for (Impl::Voice& voice : self.voices) self.Release(voice.source);
  for (Impl::Fading& fade : self.fading) self.Release(fade.source);
  for (auto& [name, bank] : self.banks) {
    for (auto& [file, buffer] : bank.buffers) alDeleteBuffers(1, &buffer);
  }
  // The context must not be current when it is destroyed, and another one that has become current
  // since is left alone.
  if (alcGetCurrentContext() == self.context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(self.context);
  alcCloseDevice(self.device);
}

// Loads asked for through an earlier engine are waited for and dropped without an answer, since
// their frame numbers belong to that engine's count. Banks already installed stay.
void OpenAlSoundEngine::Attach(engine::Engine& engine) {
  Impl& self = *impl_;
  for (auto& load : self.pending) {
    if (load->decoding.valid()) load->decoding.wait();
  }
  self.pending.clear();
  self.engine = &engine;
  // The engine cannot forget its per-frame work: once this is gone, or attached to another engine, it does nothing.
  auto attachedTo = [weak = std::weak_ptr<Impl>(impl_), &engine] {
    std::shared_ptr<Impl> self = weak.lock();
    return self && self->engine == &engine ? self : nullptr;
  };
  engine.AddPoller([attachedTo] {
    if (std::shared_ptr<Impl> self = attachedTo()) self->AnswerLoads();
  });
  engine.AddLateFrameWork([attachedTo] {
    if (std::shared_ptr<Impl> self = attachedTo()) self->Update();
  });
}

// Mixes the next frames of a loopback device into interleaved stereo, two floats a frame: 100
// frames give 200 values. Other outputs, and a count of zero or less, give an empty list.
std::vector<float> OpenAlSoundEngine::Render(int frames) {
  if (!impl_->renderSamples || !impl_->context || frames <= 0) return {};
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  impl_->renderSamples(impl_->device, samples.data(), frames);
  return samples;
}

bool OpenAlSoundEngine::IsAvailable() const { return impl_->Audible(); }

// Settles at once whether the bank is there and well formed, but leaves the answer to AnswerLoads.
// Nothing is installed until then, so events of the bank cannot be posted straight after this
// call.
void OpenAlSoundEngine::LoadBank(std::string_view name, engine::Callback<const std::string&, device::SoundResult> done) {
  Impl& self = *impl_;
  if (!self.engine) {
    engine::Log::Error("sound: the bank {} is asked for before the sound engine is attached to an engine", name);
    return;
  }
  auto load = std::make_unique<Impl::PendingLoad>();
  load->name = std::string(name);
  load->done = done;
  // The frame of asking, which AnswerLoads compares with the current one to hold the answer back.
  load->frame = self.engine->time.frameCount;
  const engine::AssetDatabase& assets = self.engine->assets;
  const std::string path = assets.FilePath("sounds/banks/" + load->name + ".bank.json");
  if (self.banks.contains(name)) {
    // Loaded already: answered as a success, without reading it again.
  } else if (!std::filesystem::is_regular_file(path)) {
    load->result = SoundResult::NotFound;
    load->problem = fmt::format("there is no file {}", path);
  } else {
    try {
      // The bank file is small and read here; its clips are decoded on a worker until the answer is due.
      load->recipe = ReadBank(path, [&](const std::string& clip) { return assets.FilePath("sounds/" + clip + ".ogg"); });
      // The worker gets copies of the file list and the flag and makes no OpenAL call, so it
      // shares no state with the engine's thread. With no context the clips are only opened, which
      // still reports missing or unreadable ones.
      load->decoding = std::async(std::launch::async, [files = load->recipe.files, decode = self.Audible()] {
        std::map<std::string, Decoded> decoded;
        for (const std::string& file : files) decoded[file] = DecodeClip(file, decode);
        return decoded;
      });
    } catch (const BankError& error) {
      load->result = SoundResult::Invalid;
      load->problem = fmt::format("{}: {}", path, error.what());
    }
  }
  self.pending.push_back(std::move(load));
}

// Also cancels loads of this bank that are still waiting; their callbacks are told Cancelled when
// due. That happens even if the bank is not loaded.
void OpenAlSoundEngine::UnloadBank(std::string_view name) {
  Impl& self = *impl_;
  for (auto& load : self.pending) {
    if (load->name == name) load->cancelled = true;
  }
  auto bank = self.banks.find(name);
  if (bank == self.banks.end()) return;
  for (const std::string& event : bank->second.events) {
    for (Impl::Voice& voice : self.voices) {
      // Stopped without a fade, and before the event is erased, as Stop reads the recipe through
      // the voice's pointer.
      if (voice.eventName == event && !voice.stopping) self.Stop(voice, 0);
    }
    self.events.erase(event);
  }
  self.RemoveStopped();
  // A fading source may still hold one of the bank's buffers.
  for (Impl::Fading& fade : self.fading) self.Release(fade.source);
  self.fading.clear();
  for (auto& [file, buffer] : bank->second.buffers) alDeleteBuffers(1, &buffer);
  self.banks.erase(bank);
}

// Stays false between LoadBank and the frame in which the load is answered.
bool OpenAlSoundEngine::IsBankLoaded(std::string_view name) const { return impl_->banks.contains(name); }

// Returns 0 for an unknown event and a fresh id for a known one, even if nothing can be heard;
// IsPlaying then says false for that id.
device::PlayingId OpenAlSoundEngine::PostEvent(std::string_view name, const engine::SceneObject* object) {
  Impl& self = *impl_;
  auto found = self.events.find(name);
  if (found == self.events.end()) {
    // Emplace succeeds the first time a name is seen, so each unknown event is reported once.
    if (self.warnedEvents.emplace(name).second)
      engine::Log::Warning("sound: no loaded bank has the event \"{}\"; it is not played", name);
    return 0;
  }
  const PlayingId id = self.nextId++;
  // A setting is kept with no sound card too, as SetBusMuted and SetState keep it.
  switch (found->second.recipe.action) {
    case EventAction::Play: break;
    case EventAction::Mute:
    case EventAction::Unmute: SetBusMuted(found->second.recipe.bus, found->second.recipe.action == EventAction::Mute); return id;
    case EventAction::State: SetState(found->second.recipe.stateGroup, found->second.recipe.stateValue); return id;
    case EventAction::Pause:
    case EventAction::Resume:
      self.Hold(found->second.recipe.bus, object, found->second.recipe.action == EventAction::Pause);
      return id;
  }
  if (!self.Audible()) return id;
  Impl::Voice voice;
  voice.id = id;
  voice.event = &found->second;
  voice.eventName = found->first;
  // A placed event posted on no object is heard at the listener instead.
  voice.onObject = found->second.recipe.placed && object != nullptr;
  // Kept for sounds that are not placed too, because a pause event picks out voices by their
  // object.
  voice.object = object;
  voice.playingClips = self.ClipsFor(found->second);
  voice.source = self.StartSource(voice, voice.playingClips, 1);
  // A sound that nothing can play is over at once, except music waiting for a state with a clip.
  if (!voice.source && found->second.recipe.switchGroup.empty()) return id;
  self.voices.push_back(std::move(voice));
  return id;
}

void OpenAlSoundEngine::StopEvent(std::string_view event, float fadeSeconds) {
  impl_->StopEventVoices(event, fadeSeconds);
  impl_->RemoveStopped();
}

// An id that is unknown or already over matches no voice, and the call does nothing.
void OpenAlSoundEngine::StopPlaying(device::PlayingId id, float fadeSeconds) {
  for (Impl::Voice& voice : impl_->voices) {
    if (voice.id == id && !voice.stopping) impl_->Stop(voice, fadeSeconds);
  }
  impl_->RemoveStopped();
}

bool OpenAlSoundEngine::IsPlaying(device::PlayingId id) const {
  return id != 0 && std::any_of(impl_->voices.begin(), impl_->voices.end(),
                                [id](const Impl::Voice& voice) { return voice.id == id && !voice.stopping; });
}

// A second call changes nothing. Sounds already on their way out are dropped rather than paused,
// since no voice is left to resume them.
void OpenAlSoundEngine::PauseAll() {
  Impl& self = *impl_;
  if (self.paused) return;
  self.paused = true;
  for (Impl::Voice& voice : self.voices) {
    if (voice.source) alSourcePause(voice.source);
  }
  for (Impl::Fading& fade : self.fading) self.Release(fade.source);
  self.fading.clear();
}

// Voices held by a pause event stay silent until their own resume. Sources created during the
// pause are started here for the first time.
void OpenAlSoundEngine::ResumeAll() {
  Impl& self = *impl_;
  if (!self.paused) return;
  self.paused = false;
  for (Impl::Voice& voice : self.voices) {
    if (voice.source && !voice.held) alSourcePlay(voice.source);
  }
}

// Records the state, then moves music that is already playing over to its new clips. Voices stay
// the same through the change, so ids handed out earlier remain good.
void OpenAlSoundEngine::SetState(std::string_view group, std::string_view state) {
  Impl& self = *impl_;
  self.states[std::string(group)] = std::string(state);
  for (Impl::Voice& voice : self.voices) {
    const EventRecipe& recipe = voice.event->recipe;
    if (voice.stopping || recipe.switchGroup != group) continue;
    const std::vector<ALuint>& clips = self.ClipsFor(*voice.event);
    // Two states that share the same clips run on without a restart, as does setting the same
    // state again.
    if (clips == voice.playingClips) continue;
    const float fade = recipe.switchFade;
    if (voice.source && fade > 0 && !self.paused) {
      const float gain = recipe.volume * voice.fade * self.BusGain(recipe.bus);
      // The old source leaves at its present level while the new one rises from 0. With a fade of
      // 2 seconds and a volume of 0.8, one falls and the other rises by 0.4 a second.
      self.fading.push_back({voice.source, recipe.bus, gain, gain / fade});
    } else {
      self.Release(voice.source);
    }
    voice.playingClips = clips;
    voice.fade = fade > 0 ? 0.0f : 1.0f;
    // The rate is the inverse of the duration: a fade of 4 seconds adds 0.25 a second.
    voice.fadePerSecond = fade > 0 ? 1 / fade : 0;
    // May give 0 when the new state has no clip; the voice then waits silently for the next
    // change.
    voice.source = self.StartSource(voice, clips, voice.fade);
  }
}

// A group that has not been set gives an empty string.
std::string OpenAlSoundEngine::State(std::string_view group) const {
  auto found = impl_->states.find(group);
  return found == impl_->states.end() ? std::string() : found->second;
}

// Voices on the bus go on playing at gain 0, so unmuting brings music back where it has got to,
// not at its start.
void OpenAlSoundEngine::SetBusMuted(device::SoundBus bus, bool muted) {
  Impl& self = *impl_;
  self.muted[static_cast<int>(bus)] = muted;
  for (const Impl::Voice& voice : self.voices) {
    if (voice.event->recipe.bus == bus) self.ApplyGain(voice);
  }
  // Sounds fading out on a bus just muted are not heard again.
  if (muted) {
    for (Impl::Fading& fade : self.fading) {
      // Zero marks the entry for the erase below, which cannot be done inside the loop.
      if (fade.bus == bus) self.Release(fade.source), fade.source = 0;
    }
    std::erase_if(self.fading, [](const Impl::Fading& fade) { return fade.source == 0; });
  }
}

bool OpenAlSoundEngine::IsBusMuted(device::SoundBus bus) const { return impl_->muted[static_cast<int>(bus)]; }

void OpenAlSoundEngine::SetListener(engine::Vector3 position, engine::Quaternion rotation) {
  if (!impl_->Audible()) return;
  ALfloat at[3], orientation[6];
  ToAl(position, at);
  // AL_ORIENTATION takes six numbers: the forward direction, then the up direction. Both are the
  // engine's axes turned by the rotation, then converted by ToAl like the position.
  ToAl(rotation * Vector3(0, 0, 1), orientation);
  ToAl(rotation * Vector3(0, 1, 0), orientation + 3);
  alListenerfv(AL_POSITION, at);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace desktop
