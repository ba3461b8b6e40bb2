/*
 * Looks up described types, their ancestry and their members by name. Member searches follow the
 * `base` links outward from a type, so a derived type's member hides a base's of the same name.
 * The registry maps full names to TypeInfo objects that it does not own, which must therefore
 * outlive their registration.
 */
#include "engine/core/type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace engine {
namespace {

// Built on first call, so types can be registered during static initialisation whatever the order
// of the source files. The transparent comparison lets Find search by string_view without making a
// string.
std::map<std::string, TypeInfo*, std::less<>>& ByName() {
  static std::map<std::string, TypeInfo*, std::less<>> types;
  return types;
}

}  // namespace

std::string_view TypeInfo::ShortName() const {
  std::string_view full = name;
  std::size_t dot = full.rfind('.');
  return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    // Types are compared by address, so a copy of a TypeInfo counts as a different type.
    if (type == &other) return true;
  }
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const FieldInfo& info : type->fields) {
      if (info.name == field) return &info;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const MethodInfo& info : type->methods) {
      if (info.name == method) return &info;
    }
  }
  return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view method) const {
  std::vector<const MethodInfo*> found;
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const MethodInfo& info : type->methods) {
      if (info.name == method) found.push_back(&info);
    }
  }
  return found;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* type = this; type; type = type->base) chain.push_back(type);
  std::vector<const FieldInfo*> all;
  for (auto type = chain.rbegin(); type != chain.rend(); ++type) {
    for (const FieldInfo& field : (*type)->fields) all.push_back(&field);
  }
  return all;
}

void TypeRegistry::Add(TypeInfo& type, std::string fullName) {
  type.name = fullName;
  // Registering a second type under the same name replaces the first.
  ByName()[std::move(fullName)] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name, bool* ambiguous) {
  if (ambiguous) *ambiguous = false;
  auto& types = ByName();
  if (auto found = types.find(name); found != types.end()) return found->second;
  const TypeInfo* match = nullptr;
  for (const auto& [full, type] : types) {
    // With "a.Door" and "b.Door" registered, "Door" is ambiguous and yields null, while "a.Door"
    // was already found above.
    if (type->ShortName() != name) continue;
    if (match && match != type) {  // one type registered under two names is not ambiguous
      if (ambiguous) *ambiguous = true;
      return nullptr;
    }
    match = type;
  }
  return match;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : ByName()) all.push_back(type);
  return all;
}

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free. If it fails, the mangled
  // name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
