// Registration of the advertising components.
#pragma once

namespace er {
void RegisterAdsComponents();
}
