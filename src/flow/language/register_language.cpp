// Registers the language controller.
#include "flow/language/register_language.h"

#include "flow/language/localization_controller.h"

namespace er {
void RegisterLanguageComponents() { LocalizationController::Register(); }
}  // namespace er
