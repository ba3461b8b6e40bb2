#pragma once
// What a dialogue request carries: who speaks, how the box takes taps and how fast it types, and the text to
// type, which a provider makes from the request's key.

#include <array>
#include <string>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class DialogueManager;

class DialogueDataAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<DialogueDataAsset>& type);

  std::string speakerName;
  int boxId = 0;  ///< carried with the request; no box tells boxes apart
};

class DialogueSettingsAsset : public DescribedAsset {
 public:
  /// Which tap target is live while the box shows: the whole screen, the box, or a button.
  enum class TapsType { Full = 0, Box = 1, Button = 2 };
  /// Where the box shows: along the bottom of the screen, or along its top, clear of the buttons below.
  enum class BoxPlace { Bottom = 0, Top = 1 };

  static void Describe(engine::TypeBuilder<DialogueSettingsAsset>& type);

  float TimeBetweenChar() const { return _timeBetweenChar; }

  TapsType tapsType = TapsType::Full;
  BoxPlace boxPlace = BoxPlace::Bottom;
  float _timeBetweenChar = 0;  ///< seconds per character
};

constexpr std::array<engine::EnumName, 3> EnumNames(DialogueSettingsAsset::TapsType) {
  return {{{"Full", 0}, {"Box", 1}, {"Button", 2}}};
}

constexpr std::array<engine::EnumName, 2> EnumNames(DialogueSettingsAsset::BoxPlace) { return {{{"Bottom", 0}, {"Top", 1}}}; }

class DialogueConfigDataAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<DialogueConfigDataAsset>& type);

  std::string key;         ///< the text to type
  std::string parsedText;  ///< kept for authoring; the box types `key`
};

/// Makes the text of a request: this one types the key itself.
class DialogueConfigDataProviderAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<DialogueConfigDataProviderAsset>& type);

  /// A new config whose key is the given one; the caller destroys it once read.
  virtual engine::Ref<DialogueConfigDataAsset> GetConfigData(const std::string& key, DialogueManager& mgr);

 protected:
  /// A new config, under a name no other config has had, holding `key`.
  engine::Ref<DialogueConfigDataAsset> MakeConfig(const std::string& key);

 private:
  int made_ = 0;
};

}  // namespace nelva
