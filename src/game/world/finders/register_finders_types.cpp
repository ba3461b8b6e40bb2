#include "engine/content/describe.h"

namespace nelva {

void RegisterFinderTypes() {}

}  // namespace nelva
