#pragma once
// Every engine-owned thing (scene objects, components, assets) is an Object. The running engine owns them all in
// one table; everybody else points at them through `Ref`, which reads as null once the object is gone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeInfo;

/// A slot of the object table and the generation of its occupant. Index 0 is never used, so {} is null.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return index != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  ObjectId Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The registered type of this object's class (set when the engine creates it from its type).
  const TypeInfo* Type() const { return type_; }

  /// A name for logs: the path of a scene object or component, the name of an asset.
  virtual std::string DebugName() const { return name_; }

 private:
  friend class ObjectTable;
  ObjectId id_;
  std::string name_;
  const TypeInfo* type_ = nullptr;
};

/// Owns every object of one running engine. Lookups are checked: a stale id finds nothing.
class ObjectTable {
 public:
  ObjectTable();
  ~ObjectTable();

  /// Takes ownership and gives the object its id.
  template <class T>
  T* Add(std::unique_ptr<T> object, const TypeInfo* type = nullptr) {
    T* raw = object.get();
    Insert(std::move(object), type);
    return raw;
  }

  Object* Find(ObjectId id) const noexcept {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

  /// Deletes the object now; every id of it then finds nothing.
  void Remove(ObjectId id);
  /// Deletes every object, newest first.
  void Clear();
  std::size_t Count() const { return slots_.size() - 1 - free_.size(); }

  /// The table of the running engine; refs resolve against it.
  static ObjectTable* Current() { return current_; }
  static void SetCurrent(ObjectTable* table) { current_ = table; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  void Insert(std::unique_ptr<Object> object, const TypeInfo* type);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  static inline ObjectTable* current_ = nullptr;
};

}  // namespace engine
