// Registration of the menu, memo, report, link and screenshot components.
#pragma once

namespace er {
void RegisterMenusComponents();
}
