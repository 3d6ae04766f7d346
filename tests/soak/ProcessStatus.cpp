/*
 * Looks for the line that begins with the name and a colon, then reads the number after it,
 * leaving any unit unread.
 */
#include "ProcessStatus.h"

#include <fstream>
#include <sstream>

long ProcessStatus(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    const std::string key = name + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::istringstream value(line.substr(key.size()));
        long number = -1;
        value >> number;
        return value ? number : -1;
    }
    return -1;
}
