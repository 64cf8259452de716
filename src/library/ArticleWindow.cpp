#include "library/ArticleWindow.h"

#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/PrintQueue.h"
#include "core/ScratchFile.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QEvent>
#include <QLabel>
#include <QShowEvent>

using snedaria::App;

TForm4::TForm4(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Снедария"), TFrame::Dialog, 477, 357) {
    Label1 = new QLabel(this);
    Label1->setGeometry(13, 6, 460, 30);
    Label1->setFont(PixelFont("AG_Helvetica", 24, true));
    GifImage2 = new TGifImage(this);
    GifImage2->setGeometry(0, 38, 474, 78);
    GifImage2->SetStretch(true);
    Bevel1 = new TBevel(this);
    Bevel1->setGeometry(0, 38, 474, 78);
    Memo1 = new TMemo(this);
    Memo1->setAccessibleName(QStringLiteral("Текст статьи"));
    Memo1->setGeometry(0, 115, 474, 206);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn1 = new TBitBtn(this, QStringLiteral("Ok"), TBitBtnKind::bkOK);
    BitBtn1->setAccessibleName(QStringLiteral("ОК"));
    BitBtn1->setGeometry(0, 326, 100, 28);
    BitBtn2 = new TBitBtn(this, QStringLiteral("В печать"));
    BitBtn2->SetGlyph("g-queue");
    BitBtn2->setGeometry(109, 326, 110, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    InstallWindowKeys(this, BitBtn1, {BitBtn1});
    FormCreate();
}

// The banner is decoded when the window is first shown, not while the program starts: a banner
// that cannot be shown leaves its place empty and says nothing, so nobody can tell the difference.
void TForm4::FormCreate() {
    bannerWanted_ = true;
}

void TForm4::showEvent(QShowEvent* event) {
    if (bannerWanted_) {
        bannerWanted_ = false;
        GifImage2->SetGifFileName(App().DataRoot + snedaria::layout::kArticleBanner);
    }
    TProgramWindow::showEvent(event);
}

void TForm4::FormActivate() {
    RunEvent([this] {
        const auto& collection = App().ActiveCollection;
        Memo1->SetColors(ToQColor(collection.ListColor), ToQColor(collection.TextColor));
        Label1->setText(FromCp(App().ActiveArticleTitle));
        Memo1->SetLines(snedaria::ThroughScratchFile(
            App().ScratchFile(), snedaria::ArticleText(collection.File, App().ActiveArticleTitle)));
    });
}

void TForm4::BitBtn2Click() {
    QueueForPrinting(ToCp(Label1->text()), App().ActiveCollection.File);
}

void TForm4::BitBtn1Click() {
    close();
}
