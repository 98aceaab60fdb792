// Registers every component type of the game, once, before any scene is loaded.
#pragma once
namespace er {
void RegisterGame();
}
