#pragma once
// The error of a form description that cannot be read (shared/FormReader) or
// does not fit the window it describes (FormLoader.h).
#include <string>

#include "Exceptions.h"

// The message names the line.
class EFormError : public Exception {
public:
    EFormError(int line, const std::string& problem);
    int Line() const { return line_; }

private:
    int line_;
};
