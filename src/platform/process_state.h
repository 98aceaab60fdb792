// Process-wide state of the game, listed so that tests can bring a process back to its start values.
#pragma once

#include <functional>

namespace er {

// Each folder registers how to reset the statics it owns to their program-start values.
void OnProcessReset(std::function<void()> reset);
// Tears down the engine (scenes, kept objects, routines, tweens) and resets every registered static.
void ResetProcess();

}  // namespace er
