#pragma once
// The did-you-know window: a cooking tip picked at random from the cooking secrets, beside a
// picture that changes every two seconds. It is shown once a run, after the opening window.
#include "platform/ProgramWindow.h"

#include <set>

class QTimer;
class TBitBtn;
class TMemo;
class TFxImage;
class TFxLabel;

class TForm5 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate(); // at creation and on every activation: picks and shows a tip
    void FormActivate() override { FormCreate(); }
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();

    TFxLabel* FxLabel1;
    TFxImage* Image1;
    TMemo* Memo1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    QTimer* Timer1;

    int TipPictureTick = 0;
    int ShownPicture = 0;          // the number of the picture in Image1, 0 before the first
    std::set<int> MissingPictures; // the pictures reported as not loadable, not tried again

protected:
    // The picture changes while the window is shown: a hidden window has no picture to change, and
    // a picture missing from the data folder is not reported for a window nobody sees.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PickTip();
    void LoadPicture();
};
