#pragma once
// The game's languages and the ISO code of each, as the string tables name them. An authored asset, read for the
// whole run; its table lists every language, Default included.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/serializer.h"
#include "game/foundation/common/described_asset.h"

namespace nelva {

class IsoByLanguageConfig : public DescribedAsset {
 public:
  /// Saved by ISO code, never by number; `Mexican` and `Hiindi` are reached only when the player picks them.
  enum class Language {
    Default = 0,
    English = 1,
    Spanish = 2,
    Mexican = 3,
    German = 4,
    Italian = 5,
    French = 6,
    Brazilian = 7,
    Turkish = 8,
    Russian = 9,
    ChineseSimplified = 10,
    ChineseTraditional = 11,
    Japanese = 12,
    Korean = 13,
    Hiindi = 14,
    Arabic = 15,
    Indonesian = 16,
    Polish = 17,
  };

  struct IsoByLanguage {
    static void Describe(engine::TypeBuilder<IsoByLanguage>& type);

    Language m_Language = Language::Default;
    std::string m_IsoCode;
  };

  static void Describe(engine::TypeBuilder<IsoByLanguageConfig>& type);

  /// The code of the first entry for `language`; empty when none lists it.
  std::string GetIsoByLanguage(Language language) const;
  /// The language of the first entry whose code is exactly `iso`; Default when none has it.
  Language GetLanguageByIso(std::string_view iso) const;
  /// The same, telling "listed as Default" apart from "not listed".
  std::optional<Language> FindLanguageByIso(std::string_view iso) const;

  std::vector<IsoByLanguage> isoConfig;
};

constexpr std::array<engine::EnumName, 18> EnumNames(IsoByLanguageConfig::Language) {
  return {{{"Default", 0},
           {"English", 1},
           {"Spanish", 2},
           {"Mexican", 3},
           {"German", 4},
           {"Italian", 5},
           {"French", 6},
           {"Brazilian", 7},
           {"Turkish", 8},
           {"Russian", 9},
           {"ChineseSimplified", 10},
           {"ChineseTraditional", 11},
           {"Japanese", 12},
           {"Korean", 13},
           {"Hiindi", 14},
           {"Arabic", 15},
           {"Indonesian", 16},
           {"Polish", 17}}};
}

/// The enumerator's name, for logs.
std::string_view NameOf(IsoByLanguageConfig::Language language);

}  // namespace nelva
