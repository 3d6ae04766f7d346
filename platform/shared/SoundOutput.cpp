// The program's one sound output, whichever platform plays it.
#include "SoundOutput.h"

TSoundOutput& TSoundOutput::Instance()
{
    static TSoundOutput output;
    return output;
}
