#pragma once
// The picture window: one recipe picture, centred, and a button that closes the window.
#include "platform/ProgramWindow.h"

#include <string>

class QLabel;
class TBitBtn;
class TGifImage;

class TViewF : public TProgramWindow {
    Q_OBJECT
public:
    explicit TViewF(QWidget* parent = nullptr);
    void BitBtn1Click();

    // Opens the window on the picture of the recipe `title`; `file` (CP1251) is relative to the
    // current folder. A picture that cannot be loaded leaves the window empty, without a message.
    void ShowPicture(const QString& title, const std::string& file);

    TGifImage* GifImage1;
    TBitBtn* BitBtn1;
    QLabel* Label1; // the picture's path, CP1251 held as the window's text
};
