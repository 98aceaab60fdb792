// The app leaving the screen (focus lost, minimised, sent to the background) and coming back, as a phone reports
// it: sound pauses and the game clock stops, then both go on, and the ads SDK hears of each move.
#pragma once

namespace er {

// Both are idempotent: a second report of the same state changes nothing.
void AppToBackground();
void AppToForeground();
bool AppInBackground();

}  // namespace er
