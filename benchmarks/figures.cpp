/*
 * Measures time, heap use and resident memory for the benchmarks. Heap use comes from the global
 * operator new, replaced at the end so that it counts into g_allocations; callers read the count
 * before and after a stretch of work and subtract. Memory is read from Linux's /proc files.
 */
#include "figures.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>

namespace bench {
namespace {

std::size_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would pass for exhausted memory here, so an empty request
  // takes one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count averages the two in the middle: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

std::size_t Allocations() { return g_allocations; }

TempFolder::TempFolder() {
  std::random_device random;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("nelva-bench-" + std::to_string(random()));
  std::filesystem::create_directories(path);
  path_ = path.string();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    // The second field is resident memory in pages; 2500 pages of 4096 bytes make 10240000.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t PeakResidentBytes() {
  std::size_t kilobytes = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "VmHWM: %zu kB", &kilobytes) == 1) break;
    }
    std::fclose(status);
  }
  return kilobytes * 1024;
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::Allocate(size); }
void* operator new[](std::size_t size) { return bench::Allocate(size); }
// Memory comes from malloc above, so each delete form has to hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
