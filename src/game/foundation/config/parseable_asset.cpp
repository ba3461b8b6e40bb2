/*
 * Turns an asset into JSON and back through its described fields, and undoes a read that fails.
 * Both directions take their field list from JsonType, so a snapshot from ToJsonValue covers the
 * fields that a read can change. Restore reads such a snapshot back when the old values must
 * return.
 */
#include "game/foundation/config/parseable_asset.h"

#include "engine/content/describe.h"
#include "engine/content/read_context.h"
#include "engine/core/errors.h"

namespace nelva {

void ParseableAsset::Describe(engine::TypeBuilder<ParseableAsset>& type) {
  type.Base<engine::Asset>().Field("json_version", &ParseableAsset::json_version);
}

// Without a type set, only the fields described by ParseableAsset and its base are read and
// written.
const engine::TypeInfo& ParseableAsset::JsonType() const { return Type() ? *Type() : engine::TypeOf<ParseableAsset>(); }

engine::ContentValue ParseableAsset::ToJsonValue() const {
  engine::ContentValue value;
  engine::WriteContext{}.WriteFields(JsonType(), this, value);
  return value;
}

std::string ParseableAsset::ToJson() const { return engine::WriteJson(ToJsonValue()); }

void ParseableAsset::OverwriteFromJson(std::string_view text, const std::string& label) {
  // Parsing ends before a field is touched, so a syntax error needs no restore.
  OverwriteFromJson(engine::ParseJson(text, label), label);
}

void ParseableAsset::OverwriteFromJson(const engine::ContentValue& value, const std::string& label) {
  if (value.kind != engine::ContentValue::Kind::Object) {
    throw engine::ContentError(label, value.line, "expected a JSON object, found " + value.KindName());
  }
  const engine::ContentValue snapshot = ToJsonValue();
  try {
    engine::ReadContext context(label, engine::ReadContext::Mode::Lenient);
    context.ReadFields(JsonType(), this, value);
    context.Resolve();
  } catch (...) {
    // Earlier fields may already be set: if `json_version` went from 4 to 5 and a later value does
    // not fit, this brings back the 4 before the error goes on.
    Restore(snapshot);
    throw;
  }
}

void ParseableAsset::CheckJson(const engine::ContentValue& value, const std::string& label) {
  const engine::ContentValue snapshot = ToJsonValue();
  // The values really are read into the asset. If that throws, OverwriteFromJson has already
  // restored it, so the next line serves the successful case.
  OverwriteFromJson(value, label);
  Restore(snapshot);
}

void ParseableAsset::Restore(const engine::ContentValue& snapshot) {
  // The snapshot was written from these very fields, so reading it back cannot fail.
  engine::ReadContext context("(restored state of " + Name() + ")", engine::ReadContext::Mode::Lenient);
  context.ReadFields(JsonType(), this, snapshot);
  context.Resolve();
}

}  // namespace nelva
