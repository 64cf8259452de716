#pragma once
// The window boundary: CP1251 data text to Qt's strings and back.
#include "core/Cp1251.h"

#include <QList>
#include <QString>
#include <string>

inline QString FromCp(const std::string& cp1251) {
    return QString::fromStdString(snedaria::Cp1251ToUtf8(cp1251));
}

inline std::string ToCp(const QString& text) {
    return snedaria::Utf8ToCp1251(text.toStdString());
}

// The characters of `text` that CP1251 has no place for ("½", "✓"), each once, in the order they
// first come; converting would write them as "?".
inline QString CharactersOutsideCp1251(const QString& text) {
    QString outside;
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c != U'?' && ToCp(one) == "?" && !outside.contains(one))
            outside += one;
    }
    return outside;
}
