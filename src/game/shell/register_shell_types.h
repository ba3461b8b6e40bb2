#pragma once

namespace nelva {

/// Makes the game shell's types known to content: the travel guide, its tabs and badges, and the popups of
/// careers, items and hotspots.
void RegisterShellTypes();

}  // namespace nelva
