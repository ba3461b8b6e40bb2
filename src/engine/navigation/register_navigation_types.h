#pragma once
// Registers the navigation components under their content names. Called once from RegisterEngineTypes.

namespace engine {

void RegisterNavigationTypes();

}  // namespace engine
