#pragma once
// The window boundary: CP1251 data text to Qt's strings and back.
#include "core/Cp1251.h"

#include <QString>
#include <string>

inline QString FromCp(const std::string& cp1251) {
    return QString::fromStdString(snedaria::Cp1251ToUtf8(cp1251));
}

inline std::string ToCp(const QString& text) {
    return snedaria::Utf8ToCp1251(text.toStdString());
}

// A CP1251 copy of a UTF-8 literal of the source, for comparing with data lines.
inline std::string CpText(const char* utf8) {
    return snedaria::Utf8ToCp1251(utf8);
}
