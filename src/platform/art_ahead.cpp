// The one listener slot for pictures wanted ahead.
#include "platform/art_ahead.h"

namespace er {

namespace {
ArtAhead* g_listener = nullptr;
}

ArtAhead* Ahead() { return g_listener; }
void SetArtAhead(ArtAhead* listener) { g_listener = listener; }

}  // namespace er
