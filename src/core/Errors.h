#pragma once
// The failures a window handler catches at the level of one event. Each carries the text the user
// sees in the standard error box; the program goes on after showing it.
#include <stdexcept>
#include <string>

namespace snedaria {

// Base of every failure that is shown to the user as it stands.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file an operation needs could not be opened, read, written, erased or renamed.
class IoError : public AppError {
public:
    enum class Kind { FileNotFound, PathNotFound, AccessDenied, ReadFault, WriteFault, Other };
    IoError(Kind kind, std::string text) : AppError(std::move(text)), kind_(kind) {}
    Kind kind() const { return kind_; }

    // The standard text for an errno value; `writing` picks "Disk write error" over "Disk read error"
    // for the failures that are neither a missing file nor a refused access.
    static IoError FromErrno(int err, bool writing = false);
    static IoError NotFound() { return IoError(Kind::FileNotFound, "File not found"); }

private:
    Kind kind_;
};

// A text that had to be a whole number and is not: "'%s' is not a valid integer value".
class ConvertError : public AppError {
public:
    explicit ConvertError(const std::string& text);
};

// The whole-number conversion of the windows: leading spaces, an optional sign, then decimal digits
// (or "$"/"0x" and hex digits) up to the end of the text; the value must fit in 32 bits. Anything
// else, the empty text included, raises ConvertError with the text as given.
int StrToInt(const std::string& text);

} // namespace snedaria
