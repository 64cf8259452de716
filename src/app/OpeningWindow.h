#pragma once
// The opening window: a full-window picture with the caption "Дисковая версия" turned on it, and the
// button "Вперед", which leads to the did-you-know window the first time.
#include "platform/ProgramWindow.h"

class TBitBtn;
class TImage;
class TMyLabelRotate;

class TForm20 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);

    void FormActivate() override;
    void BitBtn1Click();

    TImage* Image1;
    TMyLabelRotate* MyLabelRotate1;
    TBitBtn* BitBtn1;
};
