#pragma once
// Makes every type of the game known to content: the engine's own and each game layer's.

namespace nelva {

void RegisterGameTypes();

}  // namespace nelva
