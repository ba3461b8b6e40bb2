/*
 * Stores objects in reusable slots and raises a slot's generation on removal, so ids of the former
 * occupant stop matching.
 */
#include "engine/core/object.h"

namespace engine {

// Slot 0 is a filler that stays empty, which lets index 0 mean null.
ObjectTable::ObjectTable() : slots_(1) {}

ObjectTable::~ObjectTable() {
  Clear();
  if (current_ == this) SetCurrent(nullptr);
}

void ObjectTable::Insert(std::unique_ptr<Object> object, const TypeInfo* type) {
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    // Growing can move the slots, and the view would still point at the old storage.
    if (current_ == this) UpdateCurrentView();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = slots_[index];
  object->id_ = {index, slot.generation};
  if (type) object->type_ = type;
  slot.object = object.release();
}

void ObjectTable::Remove(ObjectId id) {
  if (!Find(id)) return;
  Slot& slot = slots_[id.index];
  Object* object = slot.object;
  slot.object = nullptr;
  // Done before the delete, so a destructor looking up its own id finds nothing. After {3, 1} is
  // removed, the slot's next object gets {3, 2}.
  ++slot.generation;
  free_.push_back(id.index);
  delete object;
}

void ObjectTable::Clear() {
  for (std::size_t i = slots_.size(); i-- > 1;) {
    if (slots_[i].object) Remove({static_cast<std::uint32_t>(i), slots_[i].generation});
  }
}

}  // namespace engine

#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace engine {

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError("a reference to " + Demangle(type) + " is null (never set, or its object is gone)");
}

}  // namespace engine
