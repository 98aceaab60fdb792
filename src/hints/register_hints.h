// Registration of the hint components.
#pragma once

namespace er {
void RegisterHintsComponents();
}
