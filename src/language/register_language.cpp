// Registers the language controller.
#include "language/register_language.h"

#include "language/localization_controller.h"

namespace er {
void RegisterLanguageComponents() { LocalizationController::Register(); }
}  // namespace er
