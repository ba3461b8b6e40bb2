#pragma once
// Describing a type: its base, its authored fields and the methods that content may bind by name.
//
//   void Sequence::Describe(TypeBuilder<Sequence>& type) {
//     type.Base<Component>()
//         .Field("_items", &Sequence::_items)
//         .Method("Run", &Sequence::Run);
//   }
//
// and, once, in the subsystem's registration function: `Register<Sequence>("com.ZEK.Sequence.Sequence")`.

#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/content/serializer.h"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = &TypeOf<B>();
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo& field = info_.fields.emplace_back();
    field.name = name;
    field.codec = &CodecOf<M>();
    field.type = &typeid(M);
    static_assert(sizeof(member) <= sizeof(field.member));
    std::memcpy(field.member, &member, sizeof(member));
    field.address = [](void* self, const FieldInfo& info) -> void* {
      M C::*stored;
      std::memcpy(&stored, info.member, sizeof(stored));
      return &(static_cast<T*>(self)->*stored);
    };
    return *this;
  }

  /// A field reached through an accessor, for members that are not plain data members (a tuple's element).
  template <class M>
  TypeBuilder& Field(const char* name, M& (*access)(T&)) {
    FieldInfo& field = info_.fields.emplace_back();
    field.name = name;
    field.codec = &CodecOf<M>();
    field.type = &typeid(M);
    static_assert(sizeof(access) <= sizeof(field.member));
    std::memcpy(field.member, &access, sizeof(access));
    field.address = [](void* self, const FieldInfo& info) -> void* {
      M& (*stored)(T&);
      std::memcpy(&stored, info.member, sizeof(stored));
      return &stored(*static_cast<T*>(self));
    };
    return *this;
  }

  template <class R, class C, class... P>
  TypeBuilder& Method(const char* name, R (C::*method)(P...)) {
    return Bind<R (C::*)(P...), P...>(name, method);
  }
  template <class R, class C, class... P>
  TypeBuilder& Method(const char* name, R (C::*method)(P...) const) {
    return Bind<R (C::*)(P...) const, P...>(name, method);
  }

 private:
  template <class F, class... P>
  TypeBuilder& Bind(const char* name, F method) {
    MethodInfo& info = info_.methods.emplace_back();
    info.name = name;
    info.parameters = {&typeid(std::decay_t<P>)...};
    info.parameterCodecs = {CodecIfAny<std::decay_t<P>>()...};
    info.parameterMakers = {MakerIfAny<std::decay_t<P>>()...};
    static_assert(sizeof(method) <= sizeof(info.function));
    std::memcpy(info.function, &method, sizeof(method));
    info.invoke = [](void* self, const MethodInfo& bound, const void* const* arguments) {
      F stored;
      std::memcpy(&stored, bound.function, sizeof(stored));
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (static_cast<T*>(self)->*stored)(*static_cast<const std::decay_t<P>*>(arguments[I])...);
      }
      (std::index_sequence_for<P...>{});
    };
    return *this;
  }

  template <class P>
  static const Codec* CodecIfAny() {
    if constexpr (requires { Serializer<P>::Expected(); }) {
      return &CodecOf<P>();
    } else {
      return nullptr;
    }
  }
  template <class P>
  static auto MakerIfAny() -> std::shared_ptr<void> (*)() {
    if constexpr (std::is_default_constructible_v<P>) {
      return []() -> std::shared_ptr<void> { return std::make_shared<P>(); };
    } else {
      return nullptr;
    }
  }

  TypeInfo& info_;
};

/// The description of T, made on first use from `T::Describe`.
template <class T>
TypeInfo& TypeOf() {
  static TypeInfo& info = []() -> TypeInfo& {
    static TypeInfo made;
    made.cppType = &typeid(T);
    made.name = Demangle(typeid(T));
    made.isObject = std::is_base_of_v<Object, T>;
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      made.create = []() -> Object* { return new T(); };
    }
    if constexpr (requires { &T::Describe; }) {
      TypeBuilder<T> builder(made);
      T::Describe(builder);
    }
    return made;
  }();
  return info;
}

/// Makes T known to content under its full dotted name.
template <class T>
void Register(std::string_view fullName) {
  TypeRegistry::Add(TypeOf<T>(), std::string(fullName));
}

/// Use for an overloaded method: `type.Method("ChangeState", Overload<Ref<GameState>>(&GameFlow::ChangeState))`.
/// The parameters are fixed by the class, so that only the overload with exactly these parameters matches (a
/// function template's pack would be extended by deduction and match every overload).
template <class... P>
struct OverloadOf {
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(P...)) const {
    return method;
  }
};
template <class... P>
inline constexpr OverloadOf<P...> Overload{};

}  // namespace engine
