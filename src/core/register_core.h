// Entry point that registers the stage core's component types.
#pragma once
namespace er {
void RegisterCoreComponents();
}
