// Entry point that registers the platform's own component types (audio sources).
#pragma once
namespace er {
void RegisterPlatformComponents();
}
