#pragma once
// What a character wears: preset identifiers in wearing order, feature identifiers, a skin colour, and whether the
// player controls it. The data's lists are shared on purpose: `CopyTo` and the `PopulateWith...` calls hand over
// the list objects themselves, so that a change through one definition shows in every definition that shares them.
// The skin colour may be null.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/items/catalogue/color_game_item.h"

namespace nelva {

/// A list of identifiers that several definitions may share; never null.
using SharedStringList = std::shared_ptr<std::vector<std::string>>;

}  // namespace nelva

namespace engine {

/// Content writes a shared list as a plain list; reading always makes a list of the definition's own.
template <>
struct Serializer<nelva::SharedStringList> {
  static std::string Expected() { return Serializer<std::vector<std::string>>::Expected(); }
  static void Read(nelva::SharedStringList& value, const ContentValue& content, ReadContext& context) {
    value = std::make_shared<std::vector<std::string>>();
    Serializer<std::vector<std::string>>::Read(*value, content, context);
  }
  static void Write(const nelva::SharedStringList& value, ContentValue& content, WriteContext& context) {
    Serializer<std::vector<std::string>>::Write(value ? *value : std::vector<std::string>{}, content, context);
  }
};

}  // namespace engine

namespace nelva {

class CharacterDefinitionAsset : public DescribedAsset {
 public:
  enum class CharacterType { AI = 0, PLAYER_CONTROLLED = 1 };

  /// A plain record stored inside the definition.
  class CharacterDefinitionData {
   public:
    static void Describe(engine::TypeBuilder<CharacterDefinitionData>& type);

    /// Preset identifiers in wearing order: the shared list itself.
    std::vector<std::string>& Presets() const { return *_presets; }
    std::vector<std::string>& Features() const { return *_features; }
    engine::Ref<ColorGameItem> SkinColor() const { return _skinColor; }
    void SkinColor(engine::Ref<ColorGameItem> value) { _skinColor = value; }

    /// Each replaces the field by the given list object (not a copy).
    void PopulateWithPresets(SharedStringList presets);
    void PopulateWithFeatures(SharedStringList features);
    void PopulateSkinColor(engine::Ref<ColorGameItem> color);

    SharedStringList _presets = std::make_shared<std::vector<std::string>>();
    SharedStringList _features = std::make_shared<std::vector<std::string>>();
    engine::Ref<ColorGameItem> _skinColor;
  };

  static void Describe(engine::TypeBuilder<CharacterDefinitionAsset>& type);

  CharacterDefinitionData& Data() { return _data; }
  const CharacterDefinitionData& Data() const { return _data; }
  CharacterType characterType() const { return _charType; }
  void characterType(CharacterType value) { _charType = value; }

  /// Copies the kind and the three data references into the other definition: both then share the lists.
  void CopyTo(CharacterDefinitionAsset& placeToCopy) const;

  CharacterDefinitionData _data;
  CharacterType _charType = CharacterType::AI;
};

constexpr std::array<engine::EnumName, 2> EnumNames(CharacterDefinitionAsset::CharacterType) {
  return {{{"AI", 0}, {"PLAYER_CONTROLLED", 1}}};
}

}  // namespace nelva
