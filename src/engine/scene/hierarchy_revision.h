#pragma once
// A count, across every engine, of the changes to the shape of the hierarchy: which objects are under which, which
// are active and which components they carry, destroyed objects and components included. Whether a component is
// enabled is not part of it. What is built from the hierarchy keeps the count it was built at and builds again
// once it has moved.

#include <cstdint>

namespace engine {

std::uint64_t HierarchyRevision();
/// Moves the count; the scene layer calls it from every writer of the hierarchy's shape.
void HierarchyChanged();

}  // namespace engine
