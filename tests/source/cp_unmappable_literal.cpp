// Must not compile: the check mark has no Windows-1252 byte, and the _cp suffix refuses it
// rather than store its UTF-8 bytes.
#include "objcomuns/cp1252.h"

const char* const kRefused = "feito ✓"_cp;
