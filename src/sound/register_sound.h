// Entry point that registers the sound folder's component types.
#pragma once
namespace er {
void RegisterSoundComponents();
}
