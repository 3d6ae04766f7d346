/*
 * On Windows switches stdout and stderr to binary mode; elsewhere does nothing.
 */
#include "UntranslatedOutput.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

void WriteOutputUntranslated()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}
