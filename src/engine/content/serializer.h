/*
 * Picks at compile time how a C++ type is read and written. `CodecOf` wraps the matching
 * `Serializer` in functions on untyped pointers, so that a field list can hold fields of different
 * types side by side. Lists and records call the serializers of their parts, so support nests to
 * any depth. A mismatch in kind or range ends in `FailExpected`, which throws. References are the
 * exception to reading in one pass: they store null and queue the lookup for
 * `ReadContext::Resolve`.
 */
#pragma once
// How each C++ type of a described field is read from and written to content. A type is supported when
// `Serializer<T>` has Expected, Read and Write; plain records are supported through their own `Describe`.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"
#include "engine/content/read_context.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace engine {

// Only declared here, because describe.h, which defines it, includes this header. Code that
// instantiates the serializers for references or records needs that definition.
template <class T>
TypeInfo& TypeOf();

// Left undefined on purpose: a field of an unsupported type fails to compile, and `TypeBuilder`
// can test for support and leave a method parameter's codec null. `Enable` lets a specialisation
// cover a whole family of types.
template <class T, class Enable = void>
struct Serializer;

/// The codec of a field type, made once from its serializer.
template <class T>
const Codec& CodecOf() {
  // One static object per type, so its address can be kept in field descriptions. The untyped
  // pointer given to it must point to a `T`.
  static const Codec codec{&Serializer<T>::Expected,
                           [](void* value, const ContentValue& content, ReadContext& context) {
                             Serializer<T>::Read(*static_cast<T*>(value), content, context);
                           },
                           [](const void* value, ContentValue& content, WriteContext& context) {
                             Serializer<T>::Write(*static_cast<const T*>(value), content, context);
                           }};
  return codec;
}

/// "expected X, found Y" at the value.
[[noreturn]] void FailExpected(ReadContext& context, const ContentValue& found, const std::string& expected);

template <>
struct Serializer<bool> {
  static std::string Expected() { return "true or false"; }
  static void Read(bool& value, const ContentValue& content, ReadContext& context) {
    // Nothing is converted: 0, 1 and "true" are all refused.
    if (content.kind != ContentValue::Kind::Bool) FailExpected(context, content, Expected());
    value = content.boolean;
  }
  static void Write(bool value, ContentValue& content, WriteContext&) { content = ContentValue::Bool(value); }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static std::string Expected() { return "an integer"; }
  static void Read(T& value, const ContentValue& content, ReadContext& context) {
    // The kind decides, not the value: 1.0 is parsed as Float and refused here.
    if (content.kind != ContentValue::Kind::Int) FailExpected(context, content, Expected());
    // The upper bound is compared unsigned so that it also works for 64-bit unsigned types. The
    // test for a positive value comes first because -5 cast to unsigned would be huge and an int8
    // would refuse it. For a uint8, 300 fails with "expected an integer from 0 to 255, found 300".
    if (content.integer < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (content.integer > 0 && static_cast<std::uint64_t>(content.integer) > std::numeric_limits<T>::max())) {
      FailExpected(context, content,
                   "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()));
    }
    value = static_cast<T>(content.integer);
  }
  static void Write(T value, ContentValue& content, WriteContext&) {
    content = ContentValue::Int(static_cast<std::int64_t>(value));
  }
};

template <class T>
struct Serializer<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static std::string Expected() { return "a number"; }
  static void Read(T& value, const ContentValue& content, ReadContext& context) {
    if (!content.IsNumber()) FailExpected(context, content, Expected());
    // `number` is filled for Int too, so 3 and 3.0 read alike.
    value = static_cast<T>(content.number);
  }
  static void Write(T value, ContentValue& content, WriteContext&) { content = ContentValue::Float(value); }
};

template <>
struct Serializer<std::string> {
  static std::string Expected() { return "a string"; }
  static void Read(std::string& value, const ContentValue& content, ReadContext& context);
  static void Write(const std::string& value, ContentValue& content, WriteContext&) { content = ContentValue::String(value); }
};

/// An enumeration reads its number, or the name of a value when its namespace declares
/// `EnumNames(E)` returning a list of {name, value} pairs.
struct EnumName {
  const char* name;
  int value;
};
std::string EnumExpected(std::span<const EnumName> names);
int ReadEnum(const ContentValue& content, ReadContext& context, std::span<const EnumName> names);

template <class E>
struct Serializer<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::span<const EnumName> Names() {
    // The function is found through the enumeration's own namespace, so it must be declared there.
    // Without it the list is empty and only numbers are accepted.
    if constexpr (requires { EnumNames(E{}); }) {
      // Kept static because the returned span does not own the names; a list returned by value
      // would be gone after the call.
      static const auto names = EnumNames(E{});
      return names;
    } else {
      return {};
    }
  }
  static std::string Expected() { return EnumExpected(Names()); }
  static void Read(E& value, const ContentValue& content, ReadContext& context) {
    value = static_cast<E>(ReadEnum(content, context, Names()));
  }
  static void Write(E value, ContentValue& content, WriteContext&) {
    // Written as a number even when names exist, so renaming a value keeps written content
    // readable, but renumbering changes its meaning.
    content = ContentValue::Int(static_cast<std::int64_t>(value));
  }
};

void ReadFloats(const ContentValue& content, ReadContext& context, std::span<float> values, const std::string& expected);
ContentValue WriteFloats(std::span<const float> values);

template <glm::length_t N>
struct Serializer<glm::vec<N, float, glm::defaultp>> {
  using Vector = glm::vec<N, float, glm::defaultp>;
  static std::string Expected() {
    return N == 4 ? "a list of 4 numbers, or a colour as \"#RRGGBB\" or \"#RRGGBBAA\""
                  : "a list of " + std::to_string(N) + " numbers";
  }
  static void Read(Vector& value, const ContentValue& content, ReadContext& context) {
    // The span covers all components from the first one on, which relies on glm storing them next
    // to each other.
    ReadFloats(content, context, std::span<float>(&value[0], N), Expected());
  }
  static void Write(const Vector& value, ContentValue& content, WriteContext&) {
    content = WriteFloats(std::span<const float>(&value[0], N));
  }
};

/// A rotation: Euler angles in degrees [x, y, z] (applied about z, then x, then y), or a quaternion [x, y, z, w].
template <>
struct Serializer<glm::quat> {
  static std::string Expected() { return "Euler angles [x, y, z] in degrees, or a quaternion [x, y, z, w]"; }
  static void Read(glm::quat& value, const ContentValue& content, ReadContext& context);
  static void Write(const glm::quat& value, ContentValue& content, WriteContext&);
};

template <class T>
struct Serializer<std::vector<T>> {
  // The text is built from the element's, so a list of vec3 asks for "a list of a list of 3
  // numbers".
  static std::string Expected() { return "a list of " + Serializer<T>::Expected(); }
  static void Read(std::vector<T>& value, const ContentValue& content, ReadContext& context) {
    if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
    // Sized first, so that references into the elements stay valid until they are resolved.
    value.clear();
    // Old elements are cleared first, so each record starts from its defaults and not from what
    // stood at that index. The list must not be resized again before `Resolve`, as queued
    // references point into it.
    value.resize(content.items.size());
    for (std::size_t i = 0; i < value.size(); ++i) Serializer<T>::Read(value[i], content.items[i], context);
  }
  static void Write(const std::vector<T>& value, ContentValue& content, WriteContext& context) {
    content = ContentValue::Array();
    for (const T& item : value) {
      ContentValue element;
      Serializer<T>::Write(item, element, context);
      content.items.push_back(std::move(element));
    }
  }
};

template <class T>
struct Serializer<Ref<T>> {
  // Decides the wording of errors and is passed along with the queued reference. `T` must be a
  // complete type here.
  static constexpr bool kIsAsset = std::is_base_of_v<Asset, T>;
  static std::string Expected() {
    return kIsAsset ? "the name of an asset of type " + TypeOf<T>().name : "the path of an object with " + TypeOf<T>().name;
  }
  static void Read(Ref<T>& value, const ContentValue& content, ReadContext& context) {
    // Cleared first, so the reference is null until it is resolved and no old target survives an
    // empty value.
    value = nullptr;
    // Null and an empty string both mean no reference, and nothing is queued for them.
    if (content.kind == ContentValue::Kind::Null || (content.kind == ContentValue::Kind::String && content.text.empty())) {
      return;
    }
    if (content.kind != ContentValue::Kind::String) FailExpected(context, content, Expected());
    // Queues the address of the id inside `value`, so `value` must neither move nor be destroyed
    // before `Resolve`. The dynamic_cast also accepts types derived from `T`. The scope is taken
    // now because it may have changed by the time references are resolved.
    context.DeferReference({&value.IdForLoading(), content.text, content.source, content.line,
                            [](Object* found) { return dynamic_cast<T*>(found) != nullptr; }, TypeOf<T>().name, kIsAsset,
                            context.Scope()});
  }
  static void Write(const Ref<T>& value, ContentValue& content, WriteContext&) {
    T* object = value.Get();
    // A reference without an object is written as null, which `Read` takes as no reference.
    content = object ? ContentValue::String(object->Name()) : ContentValue{};
  }
};

/// A plain record (not an object) with its own `static void Describe(TypeBuilder<T>&)`.
template <class T>
concept DescribedRecord = !std::is_base_of_v<Object, T> && requires {
  &T::Describe;
};

template <DescribedRecord T>
struct Serializer<T> {
  static std::string Expected() { return "an object with the fields of " + TypeOf<T>().name; }
  static void Read(T& value, const ContentValue& content, ReadContext& context) {
    if (content.kind != ContentValue::Kind::Object) FailExpected(context, content, Expected());
    // No keys are reserved, so in strict mode each member must be a field of the record. Fields
    // not given keep their current values.
    context.ReadFields(TypeOf<T>(), &value, content);
  }
  static void Write(const T& value, ContentValue& content, WriteContext& context) {
    context.WriteFields(TypeOf<T>(), &value, content);
  }
};

}  // namespace engine
