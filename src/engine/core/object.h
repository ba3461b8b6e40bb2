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

  /// `Current()->Find(id)`, or null when no table is current. The current table's slots are kept where this finds
  /// them without going through the table, since every `Ref` and callback resolves through here.
  static Object* FindCurrent(ObjectId id) noexcept {
    if (id.index >= currentView_.count) return nullptr;
    const Slot& slot = currentView_.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  /// Whether `object` is the live occupant of `id` in the current table. A caller that kept the object's pointer
  /// beside its id calls it without waiting for the lookup.
  static bool HoldsCurrent(ObjectId id, const Object* object) noexcept {
    if (id.index >= currentView_.count) return false;
    const Slot& slot = currentView_.slots[id.index];
    // Both tests in one branch: the raise of an event runs through here once a listener.
    return (slot.generation == id.generation) & (slot.object == object);
  }

  /// Deletes the object now; every id of it then finds nothing.
  void Remove(ObjectId id);
  /// Deletes every object, newest first.
  void Clear();
  std::size_t Count() const { return slots_.size() - 1 - free_.size(); }

  /// The table of the running engine; refs resolve against it.
  static ObjectTable* Current() { return current_; }
  static void SetCurrent(ObjectTable* table) {
    current_ = table;
    UpdateCurrentView();
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  struct View {
    const Slot* slots;
    std::size_t count;
  };
  void Insert(std::unique_ptr<Object> object, const TypeInfo* type);
  static void UpdateCurrentView() { currentView_ = current_ ? View{current_->slots_.data(), current_->slots_.size()} : View{}; }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  static inline ObjectTable* current_ = nullptr;
  static inline View currentView_{nullptr, 0};
};

}  // namespace engine
