#pragma once
// The opening window: a full-window picture with the caption "Дисковая версия" turned on it, and the
// button "Вперед", which leads to the did-you-know window the first time.
#include <QWidget>

class TBitBtn;
class TImage;
class TMyLabelRotate;

class TForm20 : public QWidget {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);

    void FormActivate();
    void BitBtn1Click();

    TImage* Image1;
    TMyLabelRotate* MyLabelRotate1;
    TBitBtn* BitBtn1;

protected:
    void changeEvent(QEvent* event) override;
};
