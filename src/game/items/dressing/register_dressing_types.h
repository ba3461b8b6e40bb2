#pragma once
// Makes the dressing's types known to content: units and their plug-ins, presets and their catalogue, the
// dressable entity with its events, preset objects and loading handlers.

namespace nelva {

void RegisterDressingTypes();

}  // namespace nelva
