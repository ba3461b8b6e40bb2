#pragma once
// Makes the tutorial's guidance known to content: the game's tutorial steps, the dialogue box and the
// interaction states that change what a control does while the tutorial leads.

namespace nelva {

void RegisterGuidanceTypes();

void RegisterTutorialStepTypes();
void RegisterDialogueTypes();
void RegisterInteractionStateTypes();

}  // namespace nelva
