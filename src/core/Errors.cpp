#include "core/Errors.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace snedaria {

IoError IoError::FromErrno(int err, bool writing) {
    switch (err) {
    case ENOENT:
        return IoError(Kind::FileNotFound, "File not found");
    case ENOTDIR:
        return IoError(Kind::PathNotFound, "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return IoError(Kind::AccessDenied, "File access denied");
    case ENAMETOOLONG:
        return IoError(Kind::PathNotFound, "File name too long");
    case ELOOP:
        // A loop of links is there, and no missing file: whoever takes a missing file for an empty
        // one must not take this for it.
        return IoError(Kind::Other, "Too many symbolic links");
    case EMFILE:
    case ENFILE:
        return IoError(Kind::Other, "Too many open files");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return IoError(Kind::WriteFault, "Disk write error");
    case EIO:
    default:
        if (writing)
            return IoError(Kind::WriteFault, "Disk write error");
        return IoError(Kind::ReadFault, "Disk read error");
    }
}

std::string ErrorMessage(const std::exception& e) {
    const auto* io = dynamic_cast<const IoError*>(&e);
    return io ? io->Message() : std::string(e.what());
}

ConvertError::ConvertError(const std::string& text)
    : AppError("'" + text + "' is not a valid integer value") {}

int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    std::size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        char c = text[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : 99;
        if (d >= base)
            throw ConvertError(text);
        value = value * base + d;
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw ConvertError(text);
    }
    if (digits == 0)
        throw ConvertError(text);
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        throw ConvertError(text);
    return static_cast<int>(value);
}

} // namespace snedaria
