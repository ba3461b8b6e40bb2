#pragma once
// Now and then, while a character idles, plays one of its break-idle animations (a stretch, a look around): after
// each `idleDuration` it rolls a chance of `breakPosibility` percent, and on a hit sets a random break's trigger
// and waits out that break's duration and then one more `idleDuration` before the next roll. With `autoRun` it
// starts whenever it is enabled; it stops when disabled. At most one routine runs. The animator may be null: the
// rolls then go on and nothing is played. An empty list never breaks.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace nelva {

class BreakIdleSystem : public engine::Component {
 public:
  class BreakIdleData {
   public:
    static void Describe(engine::TypeBuilder<BreakIdleData>& type);
    std::string trigger;  ///< the animator trigger
    float duration = 0;   ///< seconds
  };

  static void Describe(engine::TypeBuilder<BreakIdleSystem>& type);

  /// Starts the routine again from its first wait.
  void BreakIdleActive();
  void BreakIdleDeactive();
  void StopBreakIdleRoutine();
  /// A break idle drawn uniformly; null when the list is empty.
  const BreakIdleData* GetRandomBreakIdle();
  bool IsRunning() const { return c.has_value(); }

  float idleDuration = 1;  ///< seconds
  std::vector<BreakIdleData> breakIdles;
  bool autoRun = false;
  std::optional<engine::RoutineHandle> c;  ///< the running routine
  engine::Ref<engine::Animator> anim;
  float breakPosibility = 0;  ///< percent chance per roll
  bool isDoingBreakIdle = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine BreakIdleRoutine();
};

}  // namespace nelva
