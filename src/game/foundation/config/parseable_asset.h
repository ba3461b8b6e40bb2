#pragma once
// A data asset backed by a JSON file: the file is the engine's JSON form of the asset (one member per described
// field, base-class fields first, each class's in declared order). Lives as long as the engine, as every asset does.
//
// Reading is all or nothing: a text that is not a JSON object, or whose values do not fit their fields, throws
// engine::ContentError and leaves the asset exactly as it was, so a damaged file never half-replaces good data.

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"

namespace engine {
template <class T>
class TypeBuilder;
class TypeInfo;
}  // namespace engine

namespace nelva {

class ParseableAsset : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<ParseableAsset>& type);

  /// Called before a configuration is loaded into the asset.
  virtual void Clear() {}

  /// The asset as JSON, pretty-printed, every described field in order.
  std::string ToJson() const;
  engine::ContentValue ToJsonValue() const;

  /// Overwrites the fields whose keys `text` holds; other keys are ignored. `label` names the text in errors.
  void OverwriteFromJson(std::string_view text, const std::string& label);
  void OverwriteFromJson(const engine::ContentValue& value, const std::string& label);
  /// Throws as OverwriteFromJson would, but never changes the asset.
  void CheckJson(const engine::ContentValue& value, const std::string& label);

  int json_version = 0;

 private:
  /// The registered type of the concrete class, whose fields make up the file.
  const engine::TypeInfo& JsonType() const;
  void Restore(const engine::ContentValue& snapshot);
};

}  // namespace nelva
