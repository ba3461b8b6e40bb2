#pragma once
// Counts the heap allocations made between a start and a stop, through the test program's replaced operator new.

void StartCountingAllocations();
int StopCountingAllocations();

/// Counts the allocations made by `work`.
template <class Work>
int AllocationsOf(Work work) {
  StartCountingAllocations();
  work();
  return StopCountingAllocations();
}
