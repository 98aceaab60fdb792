// Entry point that registers the language controller.
#pragma once
namespace er {
void RegisterLanguageComponents();
}
