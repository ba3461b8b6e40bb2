#include "game/foundation/common/extension_methods.h"

namespace nelva {

bool ExtensionMethods::HasContent(const engine::AssetReference& reference) { return reference.RuntimeKeyIsValid(); }

}  // namespace nelva
