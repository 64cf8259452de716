#include "app/OpeningWindow.h"

#include "app/Forms.h"
#include "core/AppState.h"
#include "library/TipsWindow.h"
#include "platform/BitBtn.h"
#include "platform/ImageControl.h"
#include "platform/RotatedCaption.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QEvent>

using snedaria::App;

TForm20::TForm20(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Снедария"), TFrame::None, 350, 390) {
    Image1 = new TImage(this);
    Image1->setGeometry(0, 0, 350, 390);
    Image1->SetStretch(true);
    Image1->SetPicture(ResourceImage("opening"));

    MyLabelRotate1 = new TMyLabelRotate(this);
    MyLabelRotate1->setGeometry(252, 96, 90, 250);
    MyLabelRotate1->SetCaption(QStringLiteral("Дисковая версия"));
    MyLabelRotate1->setFont(PixelFont("AG_Futura", 27, true));
    MyLabelRotate1->SetTextColor(QColor(0x00, 0xFF, 0x00));
    LabelStyle style;
    style.Angle = 90;
    style.AStyle3D = TStyle3D::A3dShadowed;
    style.AHShadeOffSet = 2;
    style.AVShadeOffSet = 2;
    MyLabelRotate1->SetLabelStyle(style);

    BitBtn1 = new TBitBtn(this, QStringLiteral("Вперед"));
    BitBtn1->setGeometry(226, 352, 116, 30);
    BitBtn1->SetGlyph("g-forward");
    BitBtn1->SetGlyphRight(true);
    BitBtn1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, &TForm20::BitBtn1Click);
    InstallWindowKeys(this, BitBtn1, {BitBtn1});
}

void TForm20::FormActivate() {
    BitBtn1->setVisible(!App().SplashPending);
}

void TForm20::BitBtn1Click() {
    if (App().TipsAfterSplash) {
        OpenWindow(Form5);
        App().TipsAfterSplash = false;
    }
    close();
}
