#pragma once
// Measured programs run as child processes of this one, so that each starts cold and its peak memory is its own.

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  bool ok = false;
  double readySeconds = 0;  ///< from the start of the process to its first line on standard output
  double peakBytes = 0;     ///< the child's peak resident memory, as it said when it ended
  std::string output;       ///< everything it wrote on standard output
};

/// Runs this program again with `arguments` and waits for it to end.
ChildRun RunChild(const std::vector<std::string>& arguments);
/// For the child: tells the parent it is ready (its first frame is drawn).
void SayReady();
/// For the child, as it ends: tells the parent its peak memory. (The parent cannot ask the system: a child spawned
/// from it is counted with the parent's memory until it starts its own program.)
void SayPeak();

}  // namespace bench
