#pragma once
// The picture window: one recipe picture, centred, and a button that closes the window. The recipe
// display sets its caption and the picture's path (kept in the hidden Label1) before opening it.
#include "platform/ProgramWindow.h"

class QLabel;
class TBitBtn;
class TGifImage;

class TViewF : public TProgramWindow {
    Q_OBJECT
public:
    explicit TViewF(QWidget* parent = nullptr);
    void BitBtn1Click();

    TGifImage* GifImage1;
    TBitBtn* BitBtn1;
    QLabel* Label1; // the picture's path, CP1251 held as the window's text
};
