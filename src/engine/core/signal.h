#pragma once
// A list of code callbacks, called in the order added. A call works on a snapshot, so that callbacks may add
// and remove others (themselves included) while it runs; callbacks whose owner is gone are skipped.

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Slot = Callback<Args...>;

  void Add(Slot callback) { slots_.push_back(callback); }
  /// Removes the last occurrence of an equal callback; false when there was none.
  bool Remove(const Slot& callback) {
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
      if (*slot == callback) {
        slots_.erase(std::next(slot).base());
        return true;
      }
    }
    return false;
  }
  bool Contains(const Slot& callback) const { return std::find(slots_.begin(), slots_.end(), callback) != slots_.end(); }
  void Clear() { slots_.clear(); }
  bool Empty() const { return slots_.empty(); }
  std::size_t Size() const { return slots_.size(); }

  void operator()(Args... args) const {
    // Up to four callbacks are copied on the stack, so that a common call allocates nothing.
    if (slots_.size() <= 4) {
      std::array<Slot, 4> snapshot;
      const std::size_t count = slots_.size();
      std::copy(slots_.begin(), slots_.end(), snapshot.begin());
      for (std::size_t i = 0; i < count; ++i) snapshot[i](args...);
    } else {
      const std::vector<Slot> snapshot = slots_;
      for (const Slot& slot : snapshot) slot(args...);
    }
  }

 private:
  std::vector<Slot> slots_;
};

}  // namespace engine
