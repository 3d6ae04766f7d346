#pragma once
// Standard output and standard error written as they are: on Windows,
// whose C runtime turns "\n" into "\r\n" by default, as well as elsewhere,
// so that the drivers print the same bytes on every system.
void WriteOutputUntranslated();
