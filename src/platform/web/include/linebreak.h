// Line-break opportunities for the browser build, with libunibreak's interface: its sources are not in the
// Debian mirror these builds fetch from, so the page uses this smaller rule set over utf8proc's character data.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char utf8_t;

#define LINEBREAK_MUSTBREAK 0
#define LINEBREAK_ALLOWBREAK 1
#define LINEBREAK_NOBREAK 2
#define LINEBREAK_INSIDEACHAR 3

void init_linebreak(void);
// brks[i] says whether a line may end after the character whose last byte is at i (INSIDEACHAR elsewhere).
void set_linebreaks_utf8(const utf8_t* s, size_t len, const char* lang, char* brks);

#ifdef __cplusplus
}
#endif
