#pragma once
// Makes the foundation's types known to content. Each folder registers its own.

namespace nelva {

void RegisterFoundationTypes();

void RegisterEventTypes();
void RegisterCommonTypes();
void RegisterFlowTypes();
void RegisterConfigTypes();
void RegisterLanguageTypes();
void RegisterSoundTypes();
void RegisterDebugTypes();

}  // namespace nelva
