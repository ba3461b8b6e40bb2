// Sound recipes: layers of synthesised tones and noise, or a line spoken by the speech synthesiser, turned into
// samples. docs/sound.md describes the format.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nelva::sounds {

/// A mistake in a recipe; what() is "file: /json/pointer: message".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Mono samples from -1 to 1.
struct Sound {
  std::vector<float> samples;
  int rate = 44100;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

struct Options {
  /// The English string table that voice recipes with a "string" key read.
  std::string stringsFile;
  /// The speech synthesiser's program.
  std::string speaker = "espeak-ng";
};

/// Throws RecipeError for a recipe that cannot be built; `file` names it in errors.
Sound BuildSound(std::string_view recipeText, const std::string& file, const Options& options);
Sound LoadRecipe(const std::string& path, const Options& options);

/// Writes Ogg Vorbis; throws std::runtime_error when the file cannot be written.
void WriteOgg(const Sound& sound, const std::string& path);

}  // namespace nelva::sounds
