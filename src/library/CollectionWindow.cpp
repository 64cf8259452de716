#include "library/CollectionWindow.h"

#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/ScratchFile.h"
#include "core/Text.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Outline.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QEvent>
#include <QLabel>

using snedaria::App;

TForm2::TForm2(QWidget* parent) : TProgramWindow(parent, QStringLiteral("Снедария"), TFrame::None, 453, 331) {
    GifImage1 = new TGifImage(this);
    GifImage1->setGeometry(0, 0, 457, 337);
    GifImage1->SetStretch(true);

    Label1 = new QLabel(QStringLiteral("Минуточку..."), this);
    Label1->setFont(PixelFont("AG_Helvetica", 32));
    Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label1->setGeometry(134, 90, 260, 44);
    Label1->hide();

    Outline1 = new TOutline(this);
    Outline1->setAccessibleName(QStringLiteral("Статьи"));
    ChooseBySpace(Outline1, ItemClick::Single);
    Outline1->setGeometry(72, 178, 314, 103);
    Outline1->SetItemHeight(18);
    Outline1->setRootIsDecorated(false);
    Outline1->setIndentation(4);

    MediaPlayer1 = std::make_unique<TMediaPlayer>();

    BitBtn2 = new TBitBtn(this, QString());
    BitBtn2->setGeometry(6, 294, 27, 27);
    BitBtn2->SetGlyph("g-list");
    BitBtn2->setToolTip(QStringLiteral("Показать или убрать список"));
    BitBtn2->setAccessibleName(QStringLiteral("Список статей"));
    BitBtn1 = new TBitBtn(this, QStringLiteral("Ok"), TBitBtnKind::bkOK);
    BitBtn1->setAccessibleName(QStringLiteral("ОК"));
    BitBtn1->setGeometry(379, 294, 68, 28);

    connect(Outline1, &TOutline::Click, this, &TForm2::Outline1Click);
    connect(Outline1, &TOutline::EnterPressed, this, &TForm2::Outline1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    InstallWindowKeys(this, nullptr, {BitBtn1});
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Outline1->scrollToTop();
}

void TForm2::FormActive() {
    RunEvent([this] {
        auto& collection = App().ActiveCollection;
        if (collection.ShowWaitLabel) {
            Outline1->hide();
            Label1->show();
            Label1->repaint(); // seen while a large collection loads
            collection.ShowWaitLabel = false;
        }
        if (snedaria::UpperCaseLatin(collection.Picture) != GifImage1->GifFileName() || !TitlesBuilt) {
            GifImage1->SetGifFileName(collection.Picture);
            Label1->hide();
            Outline1->show();
            QPalette colors = Outline1->palette();
            colors.setColor(QPalette::Base, ToQColor(collection.ListColor));
            colors.setColor(QPalette::Text, ToQColor(collection.TextColor));
            Outline1->setPalette(colors);
            BuildTitleList();
        } else {
            Label1->hide();
            Outline1->show();
        }
    });
}

// The list belongs to the picture shown: until the article file has been read, the list is empty,
// and a file that could not be read is tried again at the next activation.
void TForm2::BuildTitleList() {
    TitlesBuilt = false;
    Outline1->SetItems({});
    auto titles = snedaria::ThroughScratchFile(App().ScratchFile(),
                                               snedaria::ArticleTitles(App().ActiveCollection.File));
    std::vector<OutlineItem> items;
    for (auto& title : titles)
        items.push_back({0, std::move(title)});
    Outline1->SetItems(items);
    Outline1->scrollToTop();
    TitlesBuilt = true;
}

void TForm2::Outline1Click() {
    RunEvent([this] {
        PlayCue(*MediaPlayer1, snedaria::layout::kArticleCue);
        App().ActiveArticleTitle = Outline1->SelectedText();
        emit ArticleWanted();
    });
}

void TForm2::BitBtn2Click() {
    ListShown = !ListShown;
    Outline1->setVisible(ListShown);
    BitBtn1->setVisible(ListShown);
}

void TForm2::BitBtn1Click() {
    close();
}
