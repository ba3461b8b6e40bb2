/*
 * Builds a mono sound from a JSON recipe and writes it as Ogg Vorbis. BuildSound parses the text
 * and wraps it in a Value, which the readers walk down, checking ranges and naming the place of a
 * fault. A "synth" recipe sizes one mix buffer from its layers, and MixLayer then renders each
 * into a buffer of its own and adds that to the mix. A "voice" recipe runs an external speech
 * program instead and reads back its WAV file. Both end in Normalise, so layer volumes matter only
 * relative to each other.
 */
#include "recipe.h"

#include <nlohmann/json.hpp>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

extern char** environ;

namespace nelva::sounds {
namespace {

using nlohmann::json;

constexpr double kTau = 2 * std::numbers::pi;

/// A value of the recipe with where it is, so that every complaint names its place.
class Value {
 public:
  Value(const std::string& file, const json& value, std::string pointer)
      : file_(&file), value_(&value), pointer_(std::move(pointer)) {}

  // The place reads like "/layers/0/note", grown by At and Items on the way down; the root's empty
  // pointer is shown as "/".
  [[noreturn]] void Fail(const std::string& message) const {
    throw RecipeError(*file_ + ": " + (pointer_.empty() ? "/" : pointer_) + ": " + message);
  }
  const json& Raw() const { return *value_; }

  bool Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }
  // The Has test must come first, because operator[] on a const JSON object may not be given a
  // missing key.
  Value At(const std::string& key) const {
    if (!Has(key)) Fail("needs \"" + key + "\"");
    return {*file_, (*value_)[key], pointer_ + "/" + key};
  }
  std::vector<Value> Items() const {
    if (!value_->is_array()) Fail("should be a list");
    std::vector<Value> items;
    for (std::size_t i = 0; i < value_->size(); ++i) items.emplace_back(*file_, (*value_)[i], pointer_ + "/" + std::to_string(i));
    return items;
  }
  /// A misspelt key would otherwise be dropped without a word.
  void Only(std::initializer_list<const char*> keys) const {
    if (!value_->is_object()) Fail("should be an object");
    for (const auto& [key, unused] : value_->items()) {
      if (std::none_of(keys.begin(), keys.end(), [&name = key](const char* allowed) { return name == allowed; }))
        Value(*file_, unused, pointer_ + "/" + key).Fail("unknown key \"" + key + "\"");
    }
  }
  // Both bounds are allowed values.
  double Number(double least, double most) const {
    if (!value_->is_number() || value_->get<double>() < least || value_->get<double>() > most)
      Fail("should be a number from " + Short(least) + " to " + Short(most));
    return value_->get<double>();
  }
  // The fallback is returned as it stands; the range applies only to a value the recipe gives.
  double Number(const std::string& key, double fallback, double least, double most) const {
    return Has(key) ? At(key).Number(least, most) : fallback;
  }
  bool Flag(const std::string& key, bool fallback) const {
    if (!Has(key)) return fallback;
    Value flag = At(key);
    if (!flag.Raw().is_boolean()) flag.Fail("should be true or false");
    return flag.Raw().get<bool>();
  }
  std::string Text() const {
    if (!value_->is_string()) Fail("should be a string");
    return value_->get<std::string>();
  }
  std::string Text(const std::string& key, const std::string& fallback) const { return Has(key) ? At(key).Text() : fallback; }

 private:
  // A stream prints 0.5 where std::to_string would give 0.500000.
  static std::string Short(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
  }

  // Not owned: the file name and the parsed JSON must outlive this Value and those made from it.
  const std::string* file_;
  const json* value_;
  std::string pointer_;
};

/// A pitch: a note name ("A4", "C#5", "Bb3") or a frequency in Hz.
double ReadPitch(const Value& value) {
  if (value.Raw().is_number()) return value.Number(1, 20000);
  const std::string name = value.Text();
  // Semitones above C, indexed from the letter A, because octave numbers change at C and not at A.
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::size_t at = 0;
  if (name.empty() || name[0] < 'A' || name[0] > 'G') value.Fail("should be a note such as \"C4\" or \"F#5\", or Hz");
  int semitone = kSemitones[name[0] - 'A'];
  ++at;
  // The at++ inside the test steps past the accidental, so that the octave digit is next.
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one character, the octave, may be left, so "C", "C10" and "C4x" all fail here.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') value.Fail("should be a note such as \"C4\" or \"F#5\", or Hz");
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

enum class Wave { Sine, Triangle, Square, Saw, Noise };

Wave ReadWave(const Value& value) {
  const std::string wave = value.Text();
  if (wave == "sine") return Wave::Sine;
  if (wave == "triangle") return Wave::Triangle;
  if (wave == "square") return Wave::Square;
  if (wave == "saw") return Wave::Saw;
  if (wave == "noise") return Wave::Noise;
  value.Fail("should be \"sine\", \"triangle\", \"square\", \"saw\" or \"noise\"");
}

struct Envelope {
  double attack = 0.005, decay = 0, sustain = 1, release = 0.05;

  /// The level at `t` seconds into a note of `length` seconds; the release ends with the note.
  double At(double t, double length) const {
    // A release longer than the note is cut to the note's length.
    const double release = std::min(this->release, length);
    double level = sustain;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1 - (1 - sustain) * (t - attack) / decay;
    }
    const double untilEnd = length - t;
    if (untilEnd < release) level *= std::max(0.0, untilEnd / release);
    return level;
  }
};

Envelope ReadEnvelope(const Value& value) {
  value.Only({"attack", "decay", "sustain", "release"});
  Envelope envelope;
  // Attack and release are divisors in At, so a recipe's 0 becomes one millisecond.
  envelope.attack = std::max(0.001, value.Number("attack", envelope.attack, 0, 30));
  envelope.decay = value.Number("decay", envelope.decay, 0, 30);
  envelope.sustain = value.Number("sustain", envelope.sustain, 0, 1);
  envelope.release = std::max(0.001, value.Number("release", envelope.release, 0, 30));
  return envelope;
}

/// A second-order filter (the usual audio cookbook's), its cutoff gliding from `from` to `to` over the layer.
struct Filter {
  enum class Kind { LowPass, HighPass, BandPass } kind = Kind::LowPass;
  double from = 1000, to = 1000, q = 0.707;

  // Works in place, one sample at a time, with the coefficients recomputed for each because the
  // cutoff moves.
  void Apply(std::vector<float>& samples, int rate) const {
    // The last two inputs and outputs. The inputs are kept apart because the loop overwrites them
    // in the buffer.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const double count = static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The glide is even in pitch, not in Hz: from 400 to 1600, the halfway cutoff is 400 * 4^0.5
      // = 800. The cap holds it below half the sample rate, beyond which the formulas no longer
      // describe the wanted filter.
      const double cutoff = std::min(from * std::pow(to / from, static_cast<double>(i) / count), rate * 0.45);
      const double w = kTau * cutoff / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
      double b0, b1, b2;
      if (kind == Kind::LowPass) {
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      } else if (kind == Kind::HighPass) {
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      } else {
        b0 = alpha, b1 = 0, b2 = -alpha;
      }
      const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
      const double x = samples[i];
      const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
      // The order matters: the older value must be saved before the newer one replaces it.
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      samples[i] = static_cast<float>(y);
    }
  }
};

Filter ReadFilter(const Value& value) {
  value.Only({"type", "frequency", "to", "q"});
  Filter filter;
  const Value type = value.At("type");
  const std::string kind = type.Text();
  if (kind == "lowpass") {
    filter.kind = Filter::Kind::LowPass;
  } else if (kind == "highpass") {
    filter.kind = Filter::Kind::HighPass;
  } else if (kind == "bandpass") {
    filter.kind = Filter::Kind::BandPass;
  } else {
    type.Fail("should be \"lowpass\", \"highpass\" or \"bandpass\"");
  }
  filter.from = value.At("frequency").Number(10, 20000);
  // Without "to" the ratio in Apply is 1, and the cutoff stays put.
  filter.to = value.Number("to", filter.from, 10, 20000);
  filter.q = value.Number("q", filter.q, 0.1, 30);
  return filter;
}

/// A slow wobble: of pitch in semitones (vibrato) or of level as a fraction (tremolo).
struct Wobble {
  double rate = 0, depth = 0;
};

// The least rate is above 0, so MixLayer can take a rate of 0 to mean that there is no wobble. The
// caller sets the greatest depth, in its own unit.
Wobble ReadWobble(const Value& value, double most) {
  value.Only({"rate", "depth"});
  return {value.At("rate").Number(0.01, 50), value.At("depth").Number(0, most)};
}

/// One note of a layer: when it starts in the layer, how long it lasts and the pitches sounding together.
struct Note {
  double start = 0, length = 0;
  std::vector<double> pitches;
};

std::vector<double> ReadChord(const Value& value) {
  std::vector<double> pitches;
  if (value.Raw().is_array()) {
    for (const Value& item : value.Items()) pitches.push_back(ReadPitch(item));
  } else {
    pitches.push_back(ReadPitch(value));
  }
  return pitches;
}

/// One sample of a wave at `phase` (0 to 1), which moves on by `step` a sample.
double Oscillate(Wave wave, double phase, double step, std::mt19937& noise) {
  // PolyBLEP takes the corners off square and saw waves, which would otherwise alias into a harsh buzz.
  auto blep = [step](double t) {
    if (t < step) {
      t /= step;
      return t + t - t * t - 1;
    }
    if (t > 1 - step) {
      t = (t - 1) / step;
      return t * t + t + t + 1;
    }
    return 0.0;
  };
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * phase);
    // Runs from -1 at phase 0 to 1 at 0.5 and back; it has no jump, so it needs no correction.
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    // Two jumps a cycle: up at phase 0, and down at 0.5, which the half-cycle shift moves to 0 for
    // blep. At phase 0 the sum is 1 - 1 = 0, midway through the jump.
    case Wave::Square: return (phase < 0.5 ? 1.0 : -1.0) + blep(phase) - blep(std::fmod(phase + 0.5, 1.0));
    // The saw falls at the wrap, so the correction is subtracted: phase 0 gives -1 + 1 = 0.
    case Wave::Saw: return 2 * phase - 1 - blep(phase);
    case Wave::Noise: return std::uniform_real_distribution<double>(-1, 1)(noise);
  }
  return 0;
}

/// Renders one layer into the mix, wrapping past the end when the sound loops.
void MixLayer(const Value& layer, std::vector<float>& mix, int rate, bool loop, std::uint32_t seed) {
  layer.Only({"wave", "start", "length", "note", "to", "chord", "sequence", "volume", "envelope", "filter", "vibrato", "tremolo",
              "repeat", "seed"});
  const Wave wave = ReadWave(layer.At("wave"));
  const double start = layer.Number("start", 0, 0, 3600);
  const double volume = layer.Number("volume", 0.5, 0, 1);
  const Envelope envelope = layer.Has("envelope") ? ReadEnvelope(layer.At("envelope")) : Envelope{};
  const bool filtered = layer.Has("filter");
  const Filter filter = filtered ? ReadFilter(layer.At("filter")) : Filter{};
  const Wobble vibrato = layer.Has("vibrato") ? ReadWobble(layer.At("vibrato"), 12) : Wobble{};
  const Wobble tremolo = layer.Has("tremolo") ? ReadWobble(layer.At("tremolo"), 1) : Wobble{};

  std::vector<Note> notes;
  if (layer.Has("sequence")) {
    const Value sequence = layer.At("sequence");
    sequence.Only({"bpm", "beats", "gate", "notes"});
    // Seconds a step: at 120 bpm with beats 0.5, 60 / 120 * 0.5 = 0.25.
    const double step = 60 / sequence.At("bpm").Number(20, 1000) * sequence.Number("beats", 1, 0.0625, 16);
    // The part of a note's last step that sounds; the rest of it is a gap before the next note.
    const double gate = sequence.Number("gate", 0.9, 0.05, 1);
    const std::vector<Value> items = sequence.At("notes").Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].Raw() == "-" || items[i].Raw() == "~") continue;  // a rest, or a step of a held note
      // "~" holds the note before for one more step.
      std::size_t held = 1;
      while (i + held < items.size() && items[i + held].Raw() == "~") ++held;
      // "x" is a hit of a noise layer, which has no pitch.
      std::vector<double> pitches = items[i].Raw() == "x" ? std::vector<double>{440} : ReadChord(items[i]);
      // Starts count list positions, rests and holds included, so skipped items still take up
      // their time. With steps of 0.25 and a gate of 0.9, a note followed by two "~" lasts (3 - 1
      // + 0.9) * 0.25 = 0.725 seconds.
      notes.push_back({static_cast<double>(i) * step, (static_cast<double>(held) - 1 + gate) * step, std::move(pitches)});
    }
  } else {
    const double length = layer.At("length").Number(0.001, 3600);
    // A noise layer may leave out its pitch; the number only lets the rendering loop run once, as
    // noise ignores frequency.
    std::vector<double> pitches{440};
    if (layer.Has("chord")) {
      pitches = ReadChord(layer.At("chord"));
    } else if (layer.Has("note")) {
      pitches = {ReadPitch(layer.At("note"))};
    } else if (wave != Wave::Noise) {
      layer.Fail("needs a \"note\", a \"chord\" or a \"sequence\"");
    }
    notes.push_back({0, length, pitches});
  }
  // A ratio rather than a target: from 440 to 880 it is 2, and the other pitches of a chord or
  // sequence rise by the same octave, keeping their intervals.
  const double glide = layer.Has("to") ? ReadPitch(layer.At("to")) / notes.front().pitches.front() : 1;

  // Repeats: the same notes again every so often, each time moved by the next of the semitones listed.
  int times = 1;
  double every = 0;
  // Used in turn and then again from the start: with 0, 4 and 7, the fourth time is back at 0.
  std::vector<double> transpose{0};
  if (layer.Has("repeat")) {
    const Value repeat = layer.At("repeat");
    repeat.Only({"count", "every", "semitones"});
    times = static_cast<int>(repeat.At("count").Number(1, 1000));
    every = repeat.At("every").Number(0.001, 3600);
    if (repeat.Has("semitones")) {
      transpose.clear();
      for (const Value& item : repeat.At("semitones").Items()) transpose.push_back(item.Number(-48, 48));
      if (transpose.empty()) repeat.At("semitones").Fail("should list at least one number");
    }
  }

  double span = 0;
  // The buffer must reach the end of the last repeat: notes ending at 0.9, three times every 1
  // second, need 0.9 + 1 * 2 = 2.9 seconds. The extra sample below leaves room for rounding.
  for (const Note& note : notes) span = std::max(span, note.start + note.length);
  span += every * (times - 1);
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(span * rate)) + 1, 0.0f);
  // Made once for the layer, so repeated hits go on through one stream and differ from each other,
  // while the same seed gives the same noise on the next run.
  std::mt19937 noise(static_cast<std::uint32_t>(layer.Number("seed", seed, 0, 4294967295.0)));
  for (int time = 0; time < times; ++time) {
    const double shift = std::pow(2.0, transpose[static_cast<std::size_t>(time) % transpose.size()] / 12);
    for (const Note& note : notes) {
      const auto first = static_cast<std::size_t>((note.start + every * time) * rate);
      const auto count = static_cast<std::size_t>(note.length * rate);
      for (double pitch : note.pitches) {
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
          const double t = static_cast<double>(i) / rate;
          // The glide starts afresh with each note and is even in pitch; with a ratio of 2, a 440
          // Hz note is at about 622 Hz halfway.
          double frequency = pitch * shift * std::pow(glide, t / note.length);
          // Depth is the swing to either side: half a semitone takes 440 Hz up to about 453.
          if (vibrato.rate > 0) frequency *= std::pow(2.0, vibrato.depth * std::sin(kTau * vibrato.rate * t) / 12);
          // Half a cycle a sample is the highest frequency the rate can hold, and the widest step
          // that blep allows.
          const double step = std::min(frequency / rate, 0.5);
          const double value = Oscillate(wave, phase, step, noise) * envelope.At(t, note.length);
          // Dividing by the root of the number of pitches keeps a chord about as loud as a single
          // note: four pitches each sound at half level.
          samples[first + i] += static_cast<float>(value / std::sqrt(static_cast<double>(note.pitches.size())));
          // The phase is added up step by step, not computed from t, so that glide and vibrato
          // bend the pitch without jumps in the wave.
          phase = std::fmod(phase + step, 1.0);
        }
      }
    }
  }
  // Filtering after all the notes are in place makes one sweep of the cutoff span the whole layer,
  // repeats included.
  if (filtered) filter.Apply(samples, rate);
  const auto offset = static_cast<std::size_t>(start * rate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double level = volume;
    // Starts at full level and dips to 1 - depth halfway through each cycle, timed from the
    // layer's start and not from each note.
    if (tremolo.rate > 0) level *= 1 - tremolo.depth * (0.5 - 0.5 * std::cos(kTau * tremolo.rate * i / rate));
    std::size_t at = offset + i;
    // In a loop, the tail sounds over the beginning: with a mix of 44100 samples, position 50000
    // lands on 5900. Otherwise the tail is cut off.
    if (at >= mix.size()) {
      if (!loop || mix.empty()) break;
      at %= mix.size();
    }
    mix[at] += static_cast<float>(samples[i] * level);
  }
}

// Gives Synthesise a length for the mix before any layer is rendered. The release needs no extra
// time, since it lies within the note.
double LayerEnd(const Value& layer) {
  const double start = layer.Raw().value("start", 0.0);
  double length = layer.Raw().value("length", 0.0);
  if (layer.Raw().contains("sequence")) {
    const json& sequence = layer.Raw()["sequence"];
    const double bpm = sequence.value("bpm", 120.0), beats = sequence.value("beats", 1.0);
    // Counts whole steps, including the gap after the last note: eight steps of 0.25 seconds make
    // 2.
    length = sequence.contains("notes") && sequence["notes"].is_array() ? 60 / bpm * beats * sequence["notes"].size() : 0;
  }
  if (layer.Raw().contains("repeat")) {
    const json& repeat = layer.Raw()["repeat"];
    length += repeat.value("every", 0.0) * (repeat.value("count", 1.0) - 1);
  }
  return start + length;
}

/// Scales the whole sound so that its loudest sample is `peak`.
void Normalise(Sound& sound, double peak) {
  float loudest = 0;
  for (float sample : sound.samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0) return;
  const auto scale = static_cast<float>(peak / loudest);
  for (float& sample : sound.samples) sample *= scale;
}

Sound Synthesise(const Value& recipe) {
  recipe.Only({"kind", "rate", "length", "loop", "peak", "layers"});
  Sound sound;
  sound.rate = static_cast<int>(recipe.Number("rate", 44100, 8000, 96000));
  const bool loop = recipe.Flag("loop", false);
  const std::vector<Value> layers = recipe.At("layers").Items();
  if (layers.empty()) recipe.At("layers").Fail("should list at least one layer");
  double length = 0;
  for (const Value& layer : layers) length = std::max(length, LayerEnd(layer));
  // The recipe's own length wins over the layers' and may cut them short.
  length = recipe.Number("length", length, 0.001, 600);
  if (loop && !recipe.Has("length")) recipe.Fail("a loop needs its \"length\", where it starts again");
  // Starts at zero because layers are added to it, and its size is also the point where a loop
  // wraps.
  sound.samples.assign(static_cast<std::size_t>(std::round(length * sound.rate)), 0.0f);
  std::uint32_t seed = 1;
  // Default seeds count up by layer, so two noise layers differ. Inserting a layer changes the
  // noise of those after it, unless they set "seed".
  for (const Value& layer : layers) MixLayer(layer, sound.samples, sound.rate, loop, seed++);
  Normalise(sound, recipe.Number("peak", 0.8, 0.01, 1));
  return sound;
}

/// Runs the speech synthesiser into a temporary WAV file and reads it back.
Sound Speak(const Value& recipe, const Options& options) {
  recipe.Only({"kind", "text", "string", "voice", "speed", "pitch", "peak"});
  std::string text;
  if (recipe.Has("text")) {
    text = recipe.At("text").Text();
  } else {
    const Value key = recipe.At("string");
    std::ifstream file(options.stringsFile);
    // With exceptions off, a file that is absent or malformed gives a discarded value, which the
    // next test reports at the recipe's "string".
    const json strings = json::parse(file, nullptr, false);
    if (options.stringsFile.empty() || strings.is_discarded() || !strings.is_object())
      key.Fail("needs the English string table (--strings), which cannot be read");
    if (!strings.contains(key.Text()) || !strings[key.Text()].is_string())
      key.Fail("the string table has no \"" + key.Text() + "\"");
    text = strings[key.Text()].get<std::string>();
  }
  if (text.empty()) recipe.Fail("has nothing to say");
  const std::string voice = recipe.Text("voice", "en-gb");
  const std::string speed = std::to_string(static_cast<int>(recipe.Number("speed", 150, 80, 400)));
  const std::string pitch = std::to_string(static_cast<int>(recipe.Number("pitch", 60, 0, 99)));

  char pattern[] = "/tmp/nelva_voice_XXXXXX";
  // mkstemp writes the real name over the Xs, so the pattern must be a writable array. Only the
  // name is needed, as the speech program opens the file itself.
  const int descriptor = mkstemp(pattern);
  if (descriptor < 0) throw RecipeError("cannot make a temporary file for the voice");
  close(descriptor);
  const std::string wav = pattern;
  // No shell is involved, so quotes and spaces in the text need no escaping. By the usual
  // convention "--" ends the options, so a text may begin with a dash.
  std::vector<std::string> arguments{options.speaker, "-v", voice, "-s", speed, "-p", pitch, "-w", wav, "--", text};
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These point into the strings of arguments, which must stay unchanged until the child has been
  // started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = -1;
  // The status stays -1 if the program cannot be started. Waiting matters, since the WAV file is
  // complete only once the child has ended.
  if (posix_spawnp(&child, options.speaker.c_str(), nullptr, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);

  Sound sound;
  SF_INFO info{};
  SNDFILE* file = status == 0 ? sf_open(wav.c_str(), SFM_READ, &info) : nullptr;
  if (file) {
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    sound.rate = info.samplerate;
    // Frames are interleaved, so stepping by the channel count keeps the first channel: samples 0,
    // 2, 4 of a stereo file.
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels)) sound.samples.push_back(frames[i]);
  }
  // Removed before the check below, which throws, so that a failed run leaves no file behind.
  std::filesystem::remove(wav);
  // No samples covers every way to fail: not started, a bad exit status, an unreadable file or an
  // empty one.
  if (sound.samples.empty()) recipe.Fail("the speech synthesiser " + options.speaker + " did not speak (is it installed?)");
  Normalise(sound, recipe.Number("peak", 0.8, 0.01, 1));
  return sound;
}

}  // namespace

Sound BuildSound(std::string_view recipeText, const std::string& file, const Options& options) {
  const json root = json::parse(recipeText, nullptr, false);
  if (root.is_discarded()) throw RecipeError(file + ": is not JSON");
  // Points into root, which therefore has to live until the sound is built.
  const Value recipe(file, root, "");
  if (!root.is_object()) recipe.Fail("should be an object");
  const std::string kind = recipe.Text("kind", "synth");
  if (kind == "synth") return Synthesise(recipe);
  if (kind == "voice") return Speak(recipe, options);
  // Only a "kind" that is present can get here, because the default matches above. Fail does not
  // return, so no value is needed.
  recipe.At("kind").Fail("should be \"synth\" or \"voice\"");
}

// The path is also the file name that BuildSound puts in its messages.
Sound LoadRecipe(const std::string& path, const Options& options) {
  std::ifstream file(path);
  if (!file) throw RecipeError(path + ": cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return BuildSound(text.str(), path, options);
}

void WriteOgg(const Sound& sound, const std::string& path) {
  SF_INFO info{};
  info.samplerate = sound.rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error(path + ": cannot be written: " + sf_strerror(nullptr));
  // Quality 0.5 of 1: small files in which a child's ear hears no difference.
  double quality = 0.5;
  // Must be set before the first samples are written.
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  const sf_count_t written = sf_writef_float(file, sound.samples.data(), static_cast<sf_count_t>(sound.samples.size()));
  // Closing writes out what the encoder still holds, so an error may show only now. It also comes
  // before the throw, so that the handle is released either way.
  const int closed = sf_close(file);
  if (written != static_cast<sf_count_t>(sound.samples.size()) || closed != 0)
    throw std::runtime_error(path + ": cannot be written");
}

}  // namespace nelva::sounds
