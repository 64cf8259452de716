#pragma once
// The article window: the title, a banner, and the text of the article chosen in the collection
// window, in the collection's colours; "В печать" puts the article into the print queue.
#include "platform/ProgramWindow.h"

class QLabel;
class TBevel;
class TBitBtn;
class TGifImage;
class TMemo;

class TForm4 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void BitBtn2Click();
    void BitBtn1Click();

    QLabel* Label1;
    TGifImage* GifImage2;
    TBevel* Bevel1;
    TMemo* Memo1; // the user may type into it; nothing is kept
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool bannerWanted_ = false;
};
