#include "engine/content/describe.h"

namespace nelva {

void RegisterWorldObjectsTypes() {}

}  // namespace nelva
