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

// A file an operation needs could not be opened, read, written, erased or renamed. what() is the
// standard text ("File not found"); About() is the line naming the file, shown under it.
class IoError : public AppError {
public:
    enum class Kind { FileNotFound, PathNotFound, AccessDenied, ReadFault, WriteFault, TooLarge, Other };
    IoError(Kind kind, std::string text, std::string about = {})
        : AppError(std::move(text)), kind_(kind), about_(std::move(about)) {}
    Kind kind() const { return kind_; }
    const std::string& About() const { return about_; }
    // The standard text with the file named on a second line, as the error box shows it.
    std::string Message() const { return about_.empty() ? what() : std::string(what()) + "\n" + about_; }

    // The standard text for an errno value; `writing` picks "Disk write error" over "Disk read error"
    // for the failures that are neither a missing file nor a refused access.
    static IoError FromErrno(int err, bool writing = false);
    static IoError NotFound() { return IoError(Kind::FileNotFound, "File not found"); }

private:
    Kind kind_;
    std::string about_;
};

// What the standard error box shows for a failure: an IoError's standard text with the file named
// on a second line (Message()), any other failure's what(). CP1251, like every text of the windows;
// the data tool prints the same text.
std::string ErrorMessage(const std::exception& e);

// A file name from a line of a data file that would lead outside the data folder (an absolute name,
// a drive letter, or more ".." than folders). The text names the file the line stands in.
class DataNameError : public AppError {
public:
    using AppError::AppError;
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
