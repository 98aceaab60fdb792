// Entry point that registers the lock components of all 24 locks.
#pragma once
namespace er {
void RegisterLocksComponents();
}
