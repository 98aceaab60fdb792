// Entry point that registers the story text components.
#pragma once
namespace er {
void RegisterTextComponents();
}
