#pragma once
// Content forms of the scene types. A scene handle exists only while the engine runs, so content can hold no
// scene: it reads null (no scene) and writes null. A load mode reads "Single" or "Additive" (or its number).
// Include this wherever a scene or a load mode is a described field or a bindable parameter.

#include <array>

#include "engine/content/serializer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {

constexpr std::array<EnumName, 2> EnumNames(LoadSceneMode) { return {{{"Single", 0}, {"Additive", 1}}}; }

template <>
struct Serializer<Scene> {
  static std::string Expected() { return "null (a scene exists only at run time)"; }
  static void Read(Scene& value, const ContentValue& content, ReadContext& context) {
    if (content.kind != ContentValue::Kind::Null) FailExpected(context, content, Expected());
    value = Scene{};
  }
  static void Write(const Scene&, ContentValue& content, WriteContext&) { content = ContentValue{}; }
};

}  // namespace engine
