#pragma once
// Type descriptions. `Describe` lists a type's authored fields and bindable methods once; that one list drives
// loading, cloning a template, writing JSON and binding callback lists and animation events by name.
//
// The fields of an object are read through the address of the object itself, so `Object` must be the first
// base of every described class (interfaces come after it).

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
struct ContentValue;
class ReadContext;
class WriteContext;

/// Reads and writes one C++ type from and to content.
struct Codec {
  std::string (*expected)();  ///< what the content must hold, for error messages ("an integer")
  void (*read)(void* value, const ContentValue& content, ReadContext& context);
  void (*write)(const void* value, ContentValue& content, WriteContext& context);
};

struct FieldInfo {
  std::string name;
  const Codec* codec = nullptr;
  const std::type_info* type = nullptr;  ///< the field's C++ type (animation checks that a bound field is numeric)
  void* (*address)(void* self, const FieldInfo& field) = nullptr;
  alignas(8) unsigned char member[16] = {};  ///< the pointer to member, read back by `address`

  void* Of(void* self) const { return address(self, *this); }
};

/// A method that content can bind by name: callback lists, animation events.
struct MethodInfo {
  std::string name;
  std::vector<const std::type_info*> parameters;
  /// For each parameter, how content gives it as a constant and how to make a value of it; null when it cannot.
  std::vector<const Codec*> parameterCodecs;
  std::vector<std::shared_ptr<void> (*)()> parameterMakers;
  /// `arguments[i]` points at a value of parameter i's type.
  void (*invoke)(void* self, const MethodInfo& method, const void* const* arguments) = nullptr;
  alignas(8) unsigned char function[16] = {};
};

class TypeInfo {
 public:
  std::string name;  ///< the registered full name, or the C++ name until the type is registered
  const std::type_info* cppType = nullptr;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;  ///< own fields, in declared order
  std::vector<MethodInfo> methods;
  Object* (*create)() = nullptr;  ///< null for abstract types and plain records
  bool isObject = false;

  /// The short name: what follows the last dot.
  std::string_view ShortName() const;
  bool IsA(const TypeInfo& other) const;
  /// Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  /// Every method of that name, overloads included: this type's first, in declared order, then its bases'.
  std::vector<const MethodInfo*> FindMethods(std::string_view method) const;
  /// Base fields first, each class's fields in declared order.
  std::vector<const FieldInfo*> AllFields() const;
};

/// The registered types by name. Registration is explicit, one function a subsystem.
class TypeRegistry {
 public:
  static void Add(TypeInfo& type, std::string fullName);
  /// By full name, or by short name when exactly one registered type has it; null when unknown.
  /// `ambiguous` is set when a short name matches several types.
  static const TypeInfo* Find(std::string_view name, bool* ambiguous = nullptr);
  static std::vector<const TypeInfo*> All();
};

std::string Demangle(const std::type_info& type);

}  // namespace engine
