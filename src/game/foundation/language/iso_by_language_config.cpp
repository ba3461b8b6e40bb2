/*
 * Translates between languages and ISO codes by scanning the authored table from the front, so the
 * order of entries decides between duplicates.
 */
#include "game/foundation/language/iso_by_language_config.h"

#include "engine/content/describe.h"

namespace nelva {

void IsoByLanguageConfig::IsoByLanguage::Describe(engine::TypeBuilder<IsoByLanguage>& type) {
  type.Field("m_Language", &IsoByLanguage::m_Language).Field("m_IsoCode", &IsoByLanguage::m_IsoCode);
}

void IsoByLanguageConfig::Describe(engine::TypeBuilder<IsoByLanguageConfig>& type) {
  type.Base<DescribedAsset>().Field("isoConfig", &IsoByLanguageConfig::isoConfig);
}

std::string IsoByLanguageConfig::GetIsoByLanguage(Language language) const {
  for (const IsoByLanguage& entry : isoConfig) {
    if (entry.m_Language == language) return entry.m_IsoCode;
  }
  return {};
}

IsoByLanguageConfig::Language IsoByLanguageConfig::GetLanguageByIso(std::string_view iso) const {
  // Folds a missing code into Default: if no entry has "xx", this gives Default where
  // FindLanguageByIso gives nullopt.
  return FindLanguageByIso(iso).value_or(Language::Default);
}

std::optional<IsoByLanguageConfig::Language> IsoByLanguageConfig::FindLanguageByIso(std::string_view iso) const {
  for (const IsoByLanguage& entry : isoConfig) {
    // The comparison is exact, case included: "EN" does not find an entry "en".
    if (entry.m_IsoCode == iso) return entry.m_Language;
  }
  return std::nullopt;
}

std::string_view NameOf(IsoByLanguageConfig::Language language) {
  for (const engine::EnumName& name : EnumNames(language)) {
    // Matches by value, not by position, so a number outside the enumeration reaches the fallback
    // text below.
    if (name.value == static_cast<int>(language)) return name.name;
  }
  return "(not a language)";
}

}  // namespace nelva
