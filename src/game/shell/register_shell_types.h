#pragma once
// Makes the game shell's types known to content: the entry's permission flow and start-up screen requests, the
// HUD menu and the back key, the small components that screens are assembled from, the travel guide with its tabs
// and badges, the popups of careers, items and hotspots, photos and the album, and the parental gate.

namespace nelva {

void RegisterShellTypes();

void RegisterEntryTypes();
void RegisterHudTypes();
void RegisterScreenTypes();
void RegisterGuideTypes();
void RegisterCareerPopupTypes();
void RegisterEnvironmentsTabTypes();
void RegisterHotspotPopupTypes();
void RegisterPhotosTypes();
void RegisterGateTypes();

}  // namespace nelva
