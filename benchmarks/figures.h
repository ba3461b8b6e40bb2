#pragma once
// What the benchmark program measures with: figures, medians, the heap allocation count and the resident memory.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Figure {
  std::string name;
  double value;
  double limit;
};
using Figures = std::vector<Figure>;

struct Settings {
  int rounds = 21;           ///< alternated rounds of each timed pair
  long iterations = 200000;  ///< raises a round
  int trips = 200;           ///< trips through all destinations for the memory figure
  bool verbose = false;      ///< times and counts on standard error
};

double Median(std::vector<double> values);
double Seconds(Clock::time_point since);

/// Heap allocations made so far by this program (its operator new counts them).
std::size_t Allocations();
/// The resident memory of this process now, in bytes.
std::size_t ResidentBytes();
/// The most resident memory this process has had since it started its program, in bytes.
std::size_t PeakResidentBytes();

}  // namespace bench

namespace bench {

/// A fresh folder under the system's temporary one, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bench
