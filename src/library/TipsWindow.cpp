#include "library/TipsWindow.h"

#include "controls/EffectControls.h"
#include "core/AppState.h"
#include "core/Random.h"
#include "core/ScratchFile.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/Memo.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QEvent>
#include <QTimer>

#include <string>

using snedaria::App;

namespace {
constexpr QColor kTeal(0x00, 0x80, 0x80);
} // namespace

TForm5::TForm5(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("А знаете ли вы"), TFrame::NoTitleButtons, 538, 322) {
    FxLabel1 = new TFxLabel(this, QStringLiteral("А знаете ли вы, что "));
    FxLabel1->setGeometry(150, 6, 238, 34);
    FxLabel1->setFont(PixelFont("AG_Helvetica", 21));
    FxLabel1->SetFontColor(kTeal);
    FxLabel1->SetBevelOuter(TPanelBevel::bvNone);

    Image1 = new TFxImage(this);
    Image1->setGeometry(0, 69, 193, 244);
    Image1->SetEffect(35);
    Image1->SetBoxWidth(7);
    Image1->SetPicture(ResourceImage("tips"));

    Memo1 = new TMemo(this);
    Memo1->setAccessibleName(QStringLiteral("Совет"));
    Memo1->setGeometry(200, 45, 335, 276);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(PixelFont("System", 13, true));
    Memo1->SetColors(kTeal, QColor(0xFF, 0xFF, 0x00));
    Memo1->setReadOnly(true);
    ShowCaretWhenFocused(Memo1);

    BitBtn1 = new TBitBtn(this, QStringLiteral("Дальше"));
    BitBtn1->setGeometry(19, 45, 120, 26);
    BitBtn1->SetGlyph("g-forward");
    BitBtn1->SetGlyphRight(true);
    BitBtn1->setFont(PixelFont("System", 13, true));
    BitBtn1->setStyleSheet(QStringLiteral("color: navy;"));

    BitBtn2 = new TBitBtn(this, QStringLiteral("Ok"), TBitBtnKind::bkOK);
    BitBtn2->setAccessibleName(QStringLiteral("ОК"));
    BitBtn2->setGeometry(19, 291, 120, 26);
    BitBtn2->setFont(PixelFont("System", 13, true));
    BitBtn2->setStyleSheet(QStringLiteral("color: red;"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm5::Timer1Timer);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm5::BitBtn2Click);
    InstallWindowKeys(this, BitBtn2, {BitBtn2});

    FormCreate();
}

void TForm5::showEvent(QShowEvent* event) {
    Timer1->start();
    TProgramWindow::showEvent(event);
}

void TForm5::hideEvent(QHideEvent* event) {
    Timer1->stop();
    TProgramWindow::hideEvent(event);
}

void TForm5::FormCreate() {
    RunEvent([this] { PickTip(); });
}

void TForm5::BitBtn1Click() {
    RunEvent([this] { PickTip(); });
}

void TForm5::BitBtn2Click() {
    close();
}

// Tips are the articles 1 to TipCount - 1: the file ends with a separator that opens none. With
// fewer than two separators there is no tip, and the memo is left empty instead of drawing for ever.
void TForm5::PickTip() {
    const int tips = App().TipCount - 1;
    if (tips < 1) {
        Memo1->SetLines({});
        return;
    }
    const int n = snedaria::RandomBetween(1, tips);
    auto text = snedaria::ArticleAfterSeparator(App().DataRoot + snedaria::layout::kTipsFile, n);
    Memo1->SetLines(snedaria::ThroughScratchFile(App().ScratchFile(), std::move(text)));
}

// A picture on the first tick and on every second tick after it, shown or not. The count moves on
// before the picture is loaded, so that a missing picture does not hold it back and come up again
// at every tick.
void TForm5::Timer1Timer() {
    bool load = TipPictureTick == 0;
    if (++TipPictureTick == 3) {
        TipPictureTick = 1;
        load = true;
    }
    if (load)
        RunEvent([this] { LoadPicture(); });
}

// A picture that cannot be loaded is reported the first time only; the previous picture stays.
void TForm5::LoadPicture() {
    const int r = snedaria::RandomBetween(1, snedaria::layout::kTipPictureCount);
    if (MissingPictures.contains(r))
        return;
    QImage picture;
    try {
        picture = LoadPictureFile(App().DataRoot + snedaria::layout::TipPictureName(r));
    } catch (...) {
        MissingPictures.insert(r);
        throw;
    }
    Image1->SetPicture(picture);
    ShownPicture = r;
}
