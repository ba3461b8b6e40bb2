#include "event_test_support.h"

#include <cstdlib>
#include <new>

#include "game/foundation/register_foundation_types.h"

namespace {

thread_local std::size_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace event_tests {

void RegisterTestTypes() {
  nelva::RegisterFoundationTypes();
  engine::Register<Target>("Test.Target");
}

std::size_t Allocations() { return g_allocations; }

}  // namespace event_tests
