#include "engine/content/describe.h"

namespace nelva {

void RegisterEnvironmentTypes() {}

}  // namespace nelva
