#pragma once
// The slide-film window. Its creation also registers the program's fonts, since it is prepared
// after the windows that use them are created but before any of them is shown.
#include <QWidget>

#include <string>

class TBitBtn;

class TFilm_f : public QWidget {
    Q_OBJECT
public:
    explicit TFilm_f(QWidget* parent = nullptr);
    void FormCreate();
    void BitBtn1Click();

    TBitBtn* BitBtn1;
};

namespace snedaria {

// Registers the five font files of the folder "font" (relative to the current folder) in their
// order; each one the window system refuses is reported with "Немогу зарегестрировать шрифт " and the
// family in double quotes, and the next one is tried.
void RegisterFonts();

// The message for a refused font, in CP1251.
std::string FontFailureMessage(const std::string& family);

} // namespace snedaria
