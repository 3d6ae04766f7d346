#pragma once
// The error classes every failure of the program is reported with. Each one
// carries only its message; handlers catch by class.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    // The whole message: what() ends at the first NUL byte, and a message
    // may quote a text that holds one.
    std::string Message() const { return message_; }

private:
    std::string message_;
};

// Errors raised by the processor (here: by the checked floating-point helpers).
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
