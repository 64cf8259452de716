#pragma once
// The about window: a note on this edition of the cookbook and the credits.
#include "platform/ProgramWindow.h"

class QPlainTextEdit;
class TBitBtn;
class TGifImage;

class TForm10 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    void BitBtn1Click();

    TGifImage* GifImage1;
    QPlainTextEdit* Memo1; // the note: the user may write in it; nothing is kept
    QPlainTextEdit* Memo2; // credits, read-only
    TBitBtn* BitBtn1;
};
