#pragma once
// A child's hands: a play script of random inputs (taps, double taps, drags, pinches, twists, the back key,
// pauses, walking and turning the phone, waits and now and then a relaunch) at random moments, made from a seed,
// so that the same seed plays the same run. It ends by reaching the menu as a player would (pointing the phone at
// the floor, then pressing the way on, or back) and launching the game once more, which must find its saved
// progress whole and get there again. The game must be allowed the camera for the menu to be reached. Run by
// `nelva --random-player INPUTS --seed N`; docs/scripts.md tells more.

#include <cstdint>
#include <string>

namespace desktop {

/// The script's text: `inputs` random inputs for a screen of `width` by `height` logical pixels.
std::string RandomPlayerScript(std::uint64_t seed, long inputs, int width, int height);

}  // namespace desktop
