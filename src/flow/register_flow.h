// Registration of the title and scene-flow components.
#pragma once

namespace er {
void RegisterFlowComponents();
}
