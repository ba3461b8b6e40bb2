#include "engine/content/describe.h"

namespace nelva {

void RegisterGestureTypes() {}

}  // namespace nelva
