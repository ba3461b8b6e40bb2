/*
 * Fills described objects from content values and writes them back, going through the codec of
 * each field. References and bindings met on the way are only queued; `Resolve` must be called
 * after reading, while the objects read are still at the same addresses. Errors leave as
 * ContentError with the file and line of the value at fault. The rest are the readers and writers
 * for strings, enumerations, float lists and rotations that are not templates.
 */
#include "engine/content/read_context.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cctype>

#include "engine/content/asset_database.h"
#include "engine/content/serializer.h"
#include "engine/core/errors.h"
#include "engine/core/maths.h"

namespace engine {

void ReadContext::Fail(const ContentValue& at, const std::string& message) const { Fail(at.source, at.line, message); }

void ReadContext::Fail(int source, int line, const std::string& message) const {
  // Source 0 is the file given to the constructor; a number that `AddSource` did not return makes
  // `at` throw std::out_of_range.
  throw ContentError(files_.at(source), line, message);
}

// A file already listed gets its old number again. Entries are not removed, so numbers stored in
// values stay valid.
int ReadContext::AddSource(std::string file) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i] == file) return static_cast<int>(i);
  }
  files_.push_back(std::move(file));
  return static_cast<int>(files_.size() - 1);
}

Object* ReadContext::FindObject(const PendingReference& reference) {
  AssetDatabase* assets = AssetDatabase::Current();
  // Without a current database the result is null, which `ResolveReferences` reports as a name
  // that was not found.
  return assets ? assets->Find(reference.path) : nullptr;
}

void ReadContext::Resolve() {
  // Binding may read constants that hold references of their own, so both are repeated until nothing is left.
  while (!references_.empty() || !bindings_.empty()) {
    ResolveReferences();
    // The list is moved out first because a binding may defer another one, and appending to the
    // vector being walked would break the loop. New entries wait for the next round, after their
    // references are resolved.
    auto bindings = std::move(bindings_);
    bindings_.clear();
    for (auto& bind : bindings) bind();
  }
}

void ReadContext::ResolveReferences() {
  auto references = std::move(references_);
  references_.clear();
  for (const PendingReference& reference : references) {
    Object* found = FindObject(reference);
    if (!found) {
      // `expected` is a type name, or already a phrase ("a scene object").
      const bool phrase = reference.expected.starts_with("a ") || reference.expected.starts_with("an ");
      Fail(reference.source, reference.line,
           (reference.isAsset ? "no asset is named \"" : "no object is found at \"") + reference.path + "\" (expected " +
               (phrase              ? ""
                : reference.isAsset ? "the name of an asset of type "
                                    : "an object with ") +
               reference.expected + ")");
    }
    // Finding the name is not enough: an asset of the wrong type would otherwise have its id
    // stored in the slot.
    if (!reference.accepts(found)) {
      Fail(reference.source, reference.line,
           "\"" + reference.path + "\" is " + (found->Type() ? found->Type()->name : "an object") + ", expected " +
               reference.expected);
    }
    *reference.slot = found->Id();
  }
}

// Walks the content, not the type, so a field that the content leaves out keeps the value it had
// before.
void ReadContext::ReadFields(const TypeInfo& type, void* self, const ContentValue& content,
                             std::initializer_list<std::string_view> reserved) {
  for (const auto& [key, value] : content.members) {
    bool skip = false;
    for (std::string_view name : reserved) skip = skip || key == name;
    // Reserved keys are skipped before the lookup, so they pass in strict mode without being
    // fields.
    if (skip) continue;
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      if (mode_ == Mode::Lenient) continue;
      std::string known;
      for (const FieldInfo* candidate : type.AllFields()) known += (known.empty() ? "" : ", ") + candidate->name;
      Fail(value, "unknown field \"" + key + "\" in " + type.name +
                      (known.empty() ? " (it has no fields)" : " (expected one of: " + known + ")"));
    }
    field->codec->read(field->Of(self), value, *this);
  }
}

// Replaces whatever `content` held and writes every field, including those still at their
// defaults.
void WriteContext::WriteFields(const TypeInfo& type, const void* self, ContentValue& content) {
  content = ContentValue::Object();
  for (const FieldInfo* field : type.AllFields()) {
    ContentValue value;
    // The cast is needed because `Of` is given a non-const pointer; the codec takes the field as
    // const again.
    field->codec->write(field->Of(const_cast<void*>(self)), value, *this);
    content.members.emplace_back(field->name, std::move(value));
  }
}

void FailExpected(ReadContext& context, const ContentValue& found, const std::string& expected) {
  std::string what = found.KindName();
  if (found.kind == ContentValue::Kind::Float || found.kind == ContentValue::Kind::Int) {
    what = found.kind == ContentValue::Kind::Int ? std::to_string(found.integer) : fmt::format("{}", found.number);
    // "found 1" for 1.0 would read as if an integer had been refused for an integer.
    if (found.kind == ContentValue::Kind::Float && what.find_first_of(".eEn") == std::string::npos) what += ".0";
  } else if (found.kind == ContentValue::Kind::String) {
    what = "\"" + found.text + "\"";
  }
  context.Fail(found, "expected " + expected + ", found " + what);
}

void Serializer<std::string>::Read(std::string& value, const ContentValue& content, ReadContext& context) {
  // A missing string is written as an empty one; saved data may hold null for it.
  if (content.kind == ContentValue::Kind::Null) {
    value.clear();
    return;
  }
  // Numbers are not converted: 12 without quotes is refused.
  if (content.kind != ContentValue::Kind::String) FailExpected(context, content, Expected());
  value = content.text;
}

// For the names Easy and Hard this gives "one of Easy, Hard (or its number)".
std::string EnumExpected(std::span<const EnumName> names) {
  if (names.empty()) return "an integer";
  std::string list;
  for (const EnumName& name : names) list += (list.empty() ? "" : ", ") + std::string(name.name);
  return "one of " + list + " (or its number)";
}

int ReadEnum(const ContentValue& content, ReadContext& context, std::span<const EnumName> names) {
  if (content.kind == ContentValue::Kind::Int) return static_cast<int>(content.integer);
  if (content.kind == ContentValue::Kind::String) {
    for (const EnumName& name : names) {
      // The name must match exactly, including case; if two entries share a name, the first one
      // wins.
      if (content.text == name.name) return name.value;
    }
  }
  FailExpected(context, content, EnumExpected(names));
}

void ReadFloats(const ContentValue& content, ReadContext& context, std::span<float> values, const std::string& expected) {
  // The colour form is tried only when four values are wanted. Text that does not fit it, such as
  // "#12345", falls through to the list check and fails there with the usual message.
  if (values.size() == 4 && content.kind == ContentValue::Kind::String && !content.text.empty() && content.text[0] == '#' &&
      (content.text.size() == 7 || content.text.size() == 9) &&
      std::all_of(content.text.begin() + 1, content.text.end(), [](unsigned char c) { return std::isxdigit(c); })) {
    // Hex digits only: strtoul alone would also take a sign, blanks or "0x".
    char* end = nullptr;
    unsigned long rgba = std::strtoul(content.text.c_str() + 1, &end, 16);
    if (*end == '\0') {
      // Six digits get full opacity. "#FF8000" becomes 0xFF8000FF, and shifts of 24, 16, 8 and 0
      // give 1, about 0.502, 0 and 1.
      if (content.text.size() == 7) rgba = (rgba << 8) | 0xff;
      for (int i = 0; i < 4; ++i) values[i] = static_cast<float>((rgba >> (24 - 8 * i)) & 0xff) / 255.0f;
      return;
    }
  }
  if (content.kind != ContentValue::Kind::Array || content.items.size() != values.size()) {
    FailExpected(context, content, expected);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The error points at the element's own line. Elements before it have already been stored in
    // `values` by then.
    if (!content.items[i].IsNumber()) FailExpected(context, content.items[i], "a number");
    values[i] = static_cast<float>(content.items[i].number);
  }
}

ContentValue WriteFloats(std::span<const float> values) {
  ContentValue array = ContentValue::Array();
  // Widening to double is exact, so reading back gives the same float, though 0.1f shows as
  // 0.10000000149011612.
  for (float value : values) array.items.push_back(ContentValue::Float(value));
  return array;
}

void Serializer<glm::quat>::Read(glm::quat& value, const ContentValue& content, ReadContext& context) {
  if (content.kind == ContentValue::Kind::Array && content.items.size() == 3) {
    glm::vec3 euler;
    ReadFloats(content, context, std::span<float>(&euler[0], 3), Expected());
    value = maths::Euler(euler);
    return;
  }
  float xyzw[4];
  ReadFloats(content, context, xyzw, Expected());
  // The glm constructor takes w first, while content has it last: [0, 0, 0, 1] is no rotation. The
  // numbers are not normalised.
  value = glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

void Serializer<glm::quat>::Write(const glm::quat& value, ContentValue& content, WriteContext&) {
  const float xyzw[4] = {value.x, value.y, value.z, value.w};
  // Angles are not kept, so a rotation authored as three numbers is written as four.
  content = WriteFloats(xyzw);
}

}  // namespace engine
