#include "app/MainWindow.h"

#include "app/AboutWindow.h"
#include "app/Forms.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "controls/FrameStripAnimation.h"
#include "controls/GifImage.h"
#include "cooking/CookModeWindow.h"
#include "core/AppState.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/PrintQueue.h"
#include "films/FilmWindow.h"
#include "library/CollectionWindow.h"
#include "library/ContentsList.h"
#include "library/DataLayout.h"
#include "library/RecipePanel.h"
#include "library/Settings.h"
#include "library/TitleTips.h"
#include "platform/Accessibility.h"
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/DesktopSession.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/OnOffSwitch.h"
#include "platform/Outline.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "printing/PrintDocument.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "reference/ReferenceNotebook.h"
#include "search/SearchPanel.h"
#include "shopping/ScaledRecipeWindow.h"
#include "userbook/CookbookWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QToolTip>

#include <malloc.h>

namespace layout = snedaria::layout;
using snedaria::App;

namespace {

TBitBtn* LargeButton(QWidget* parent, const char* caption, const char* hint, const char* glyph, int top) {
    auto* button = Place(new TBitBtn(parent, QString::fromUtf8(caption)), 371, top, 148, 27);
    button->setToolTip(QString::fromUtf8(hint));
    button->setFont(PixelFont("ArtScript", 21, true));
    button->SetGlyph(glyph);
    return button;
}

// A short note beside a button about what its click did, gone after a few seconds.
void ShowHint(QWidget* button, const QString& text) {
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), text, button, {}, 4000);
}

TBitBtn* SmallButton(QWidget* parent, const char* caption, const char* hint, const char* glyph, int top,
                     TBitBtnKind kind = TBitBtnKind::bkCustom) {
    auto* button = Place(new TBitBtn(parent, QString::fromUtf8(caption), kind), 538, top, 84, 27);
    button->setToolTip(QString::fromUtf8(hint));
    if (kind == TBitBtnKind::bkCustom)
        button->SetGlyph(glyph);
    return button;
}

// While an entry is opened the tree is disabled under the hourglass; every way out gives it back.
class BusyTree {
public:
    explicit BusyTree(TOutline* tree) : tree_(tree) {
        tree_->setCursor(Qt::WaitCursor);
        tree_->setEnabled(false);
    }
    ~BusyTree() {
        tree_->setEnabled(true);
        tree_->unsetCursor();
    }

private:
    TOutline* tree_;
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Снедария 1.01"), TFrame::SystemMenuOnly, 624, 435),
      MediaPlayer1(std::make_unique<TMediaPlayer>()), MediaPlayer2(std::make_unique<TMediaPlayer>()) {
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    Bevel1 = Place(new TBevel(this), 0, 6, 359, 424);
    Image2 = Place(new TImage(this), 6, 13, 347, 26);
    Image1 = Place(new TImage(this), 6, 397, 347, 26);
    Image2->SetStretch(true);
    Image1->SetStretch(true);
    Outline1 = Place(new TOutline(this), 6, 45, 347, 346);
    Outline1->setToolTip(QStringLiteral("Содержание, нажми здесь"));
    Outline1->SetItemHeight(20);
    Outline1->setAccessibleName(QStringLiteral("Содержание"));
    ShowWholeTitlesInToolTips(Outline1);

    Bevel2 = Place(new TBevel(this), 360, 8, 172, 255);
    Image9 = Place(new TImage(this), 368, 16, 161, 241);
    Image9->SetStretch(true);
    Image9->SetPicture(ResourceImage("frame"));
    GifImage1 = Place(new TGifImage(this), 365, 13, 164, 244);
    GifImage1->SetCenter(true);
    BitBtn23 =
        Place(new TBitBtn(this, QStringLiteral("&Рассмотреть"), TBitBtnKind::bkHelp), 371, 237, 148, 20);
    BitBtn23->hide();

    Bevel3 = Place(new TBevel(this), 358, 262, 174, 168);
    GifImage2 = Place(new TGifImage(this), 365, 269, 161, 154);
    GifImage2->SetStretch(true);
    BitBtn9 = LargeButton(this, "Личная книга", "Личные записи и рецепты", "g-book", 275);
    BitBtn3 = LargeButton(this, "Секреты повара", "Секреты кулинара", "g-secret", 307);
    BitBtn4 = LargeButton(this, "Поиск рецепта", "Найти по ключевому слову", "g-search", 339);
    BitBtn1 = Place(new TBitBtn(this, QStringLiteral("&Назад"), TBitBtnKind::bkRetry), 371, 390, 148, 27);
    BitBtn1->hide();

    BitBtn5 = SmallButton(this, "Печать", "Распечатать выбранные рецепты", "g-print", 6);
    BitBtn12 = SmallButton(this, "В печать", "Подготовить статью к печати", "g-queue", 38);
    BitBtn24 = SmallButton(this, "Оценка", "Оценка приготовленного блюда", "g-rate", 70, TBitBtnKind::bkOK);
    BitBtn12->setEnabled(false);
    Image6 = Place(new TImage(this), 538, 102, 84, 84);
    Image6->SetStretch(true);
    Image6->SetPicture(ResourceImage("notebook"));
    Image6->setToolTip(QStringLiteral("Некоторые полезные сведения"));
    Image6->setCursor(Qt::PointingHandCursor);
    MakeKeyboardCommand(Image6, QStringLiteral("Справочник"), [this] { emit Image6->Click(); });

    BitBtn8 = Place(new TBitBtn(this, QString()), 563, 275, 27, 27);
    BitBtn8->SetGlyph("g-voice");
    BitBtn8->setToolTip(QStringLiteral("Отключение голосового сопровождения"));
    BitBtn8->setAccessibleName(QStringLiteral("Отключить голос"));
    BitBtn7 = Place(new TBitBtn(this, QString()), 595, 275, 27, 27);
    BitBtn7->SetGlyph("g-music");
    BitBtn7->setToolTip(QStringLiteral("Отключение музыкального сопровождения"));
    BitBtn7->setAccessibleName(QStringLiteral("Отключить музыку"));

    Animated1 = PlacePictureStrip(this, 538, 318, 84, 28,
                                  {.picture = "anim-main", .frameCount = 4, .interval = 150, .frame = 3});
    Image8 = Place(new TImage(this), 538, 318, 84, 27);
    Image8->setToolTip(QStringLiteral("Нажми здесь"));
    Image8->setCursor(Qt::PointingHandCursor);
    MakeKeyboardCommand(Image8, QStringLiteral("Помощь"), [this] { emit Image8->Click(); });

    BitBtn2 = SmallButton(this, "Авторы", "Информация об авторах", "g-about", 358);
    BiSwitch1 = Place(new TBiSwitch(this), 538, 390, 84, 39);
    BiSwitch1->SetCaption(QStringLiteral("Выход "));

    // The overlay panels, each above the ones before it.
    Panel7 = Place(new RecipePanel(this, *MediaPlayer2), 0, 6, 359, 427);
    Panel7->hide();

    Panel8 = Place(new ReferenceNotebook(this), 0, 6, 532, 424);
    Panel8->hide();

    CreateSearchPanel();

    // Tab follows the window from left to right: the tree and the panels laid over it, the picture
    // frame and the large buttons (each followed by the panel it opens), the column of small commands.
    SetTabOrder({Outline1, Panel7, BitBtn23, BitBtn1, BitBtn9, BitBtn3, BitBtn4, Panel1, BitBtn5, BitBtn12,
                 BitBtn24, Image6, Panel8, BitBtn8, BitBtn7, Image8, BitBtn2, BiSwitch1});

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2->setInterval(1000);
}

CookModeWindow* TForm1::CookMode() {
    if (!cookMode_) {
        desktop_ = new DesktopSession(this);
        // A timer rings with the chime the program starts with.
        cookMode_ = new CookModeWindow(*desktop_, App().DataRoot + layout::kStartCue, this);
    }
    return cookMode_;
}

ScaledRecipeWindow* TForm1::ScaledCopy() {
    if (!scaledCopy_)
        scaledCopy_ = new ScaledRecipeWindow(this);
    return scaledCopy_;
}

void TForm1::ConnectHandlers() {
    connect(Outline1, &TOutline::DblClick, this, &TForm1::Outline1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn23, &QPushButton::clicked, this, &TForm1::BitBtn23Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TForm1::BitBtn12Click);
    connect(BitBtn24, &QPushButton::clicked, this, &TForm1::BitBtn24Click);
    connect(Image6, &TImage::Click, this, &TForm1::Image6Click);
    connect(Image8, &TImage::Click, this, &TForm1::Image8Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
    connect(BiSwitch1, &TBiSwitch::On, this, &TForm1::BiSwitch1On);
    connect(BiSwitch1, &TBiSwitch::Off, this, &TForm1::BiSwitch1On);
    // What the recipe panel needs of the windows around it.
    connect(Panel7, &RecipePanel::CollectionWanted, this, [] { OpenWindow(Form2); });
    connect(Panel7, &RecipePanel::FilmsWanted, this, [] { OpenWindow(Film_f); });
    connect(Panel7, &RecipePanel::PictureWanted, this,
            [](const QString& title, const std::string& file) { ViewF->ShowPicture(title, file); });
    connect(Panel7, &RecipePanel::PictureOffered, BitBtn23, &QWidget::setVisible);
    connect(Panel7, &RecipePanel::RecipeShown, this, [this] { ShowLargeButtons(false); });
    connect(Panel7, &RecipePanel::CookWanted, this,
            [this](const std::string& title, const std::vector<std::string>& body) {
                CookMode()->CookRecipe(title, body);
            });
    connect(Panel7, &RecipePanel::ScaledCopyWanted, this,
            [this](const std::string& title, const std::vector<std::string>& body) {
                ScaledCopy()->ShowRecipe(title, body);
            });
    InstallWindowKeys(this, nullptr);
    InstallWindowKeys(Panel7, nullptr, {BitBtn1}); // Esc in the recipe's text is "&Назад"
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
    Timer2->start();
}

// Start-up of the main window. A file that cannot be read ends it there: the steps after it are
// skipped, and the window still opens.
void TForm1::FormCreate() {
    RunEvent([this] {
        auto& app = App();
        snedaria::LocateAndReadSettings(app);
        BitBtn7->setEnabled(app.MusicOn);
        BitBtn8->setEnabled(app.VoiceOn);
        ::PlayCue(*MediaPlayer2, layout::kStartCue);

        const QImage strip = LoadPictureFile(app.DataRoot + layout::kStripPicture);
        Image2->SetPicture(strip);
        Image1->SetPicture(strip);

        StartTune();
        app.ContentsLineCount = LoadContents(layout::kContentsList);
        app.TipCount = snedaria::CountSeparators(app.DataRoot + layout::kTipsFile);
    });
}

void TForm1::FormActivate() {
    Animated1->SetPlay(true);
    if (App().SplashPending) {
        App().SplashPending = false;
        OpenWindow(Form20);
    }
}

bool TForm1::FormClose() {
    if (MessageDlg(snedaria::Cp<"Выйти из программы ?">(), TMsgDlgType::mtConfirmation,
                   TMsgDlgButtons::mbYesNo) != TModalResult::mrYes)
        return false;
    // The goodbye cue is not waited for; a cue that cannot play is reported but does not keep the
    // user in the program.
    RunEvent([this] { ::PlayCue(*MediaPlayer2, layout::kExitCue); });
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closingConfirmed_ || FormClose()) {
        closingConfirmed_ = true;
        event->accept();
        QApplication::quit();
    } else {
        event->ignore();
    }
}

void TForm1::BiSwitch1On() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        close();
    });
}

void TForm1::StartTune() {
    MediaPlayer1->SetFileName(snedaria::ChooseTune(App().DataRoot));
    if (App().MusicOn) {
        MediaPlayer1->Open();
        MediaPlayer1->Play();
    }
}

int TForm1::LoadContents(const std::string& name) {
    snedaria::ContentsList list = snedaria::ReadContentsList(name);
    Outline1->SetPackedItems(std::move(list.text), std::move(list.start), std::move(list.parent));
    if (list.loadFailed)
        throw snedaria::AppError(snedaria::kFileLoadError);
    return list.lineCount;
}

void TForm1::Timer1Timer() {
    auto& app = App();
    BitBtn12->setEnabled(!app.CurrentRecipeBase.empty());
    Panel1->TimerTick();
    if (MediaPlayer1->Mode() == TMPModes::Stopped)
        RunEvent([this] { StartTune(); });
}

// The search panel lies over the tree; what it finds, the tree shows.
void TForm1::CreateSearchPanel() {
    Panel1 = Place(new SearchPanel(this), 110, 43, 424, 372);
    Panel1->SetTreeItemText([this](int item) { return Outline1->ItemText(item); });
    connect(Panel1, &SearchPanel::SearchBegun, Bevel3, &QWidget::show);
    connect(Panel1, &SearchPanel::Closed, this, [this] {
        BitBtn4->setText(QStringLiteral("Поиск рецепта"));
        Bevel3->show();
    });
    connect(Panel1, &SearchPanel::TreeShown, Outline1, &QWidget::setVisible);
    connect(Panel1, &SearchPanel::ShowTitles, Outline1, [this](const snedaria::ContentsList& titles) {
        Outline1->SetPackedItems(titles.text, titles.start, titles.parent);
    });
    // A search ends in the tree: the keyboard goes there with the results, not on to the next command.
    connect(Panel1, &SearchPanel::TreeShown, Outline1, [this](bool shown) {
        if (shown && Panel1->isHidden())
            Outline1->setFocus(Qt::OtherFocusReason);
    });
    connect(Panel1, &SearchPanel::SearchLocked, BitBtn4,
            [this](bool locked) { BitBtn4->setEnabled(!locked); });
    connect(Panel1, &SearchPanel::WalkTicked, this, &TForm1::Timer1Timer);
    Panel1->hide();
}

// Opens the search panel, or, once a search has filled the tree with results, brings the full
// contents back.
void TForm1::BitBtn4Click() {
    if (Panel1->Searching())
        return; // the button is off then; the results are on their way to the tree
    Panel1->ClearChosenIngredients();
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        if (BitBtn4->text() == QStringLiteral("Поиск рецепта")) {
            Bevel3->hide();
            Panel1->show();
            BitBtn4->setText(QStringLiteral("Вернуть"));
        } else if (BitBtn4->text() == QStringLiteral("Вернуть")) {
            BitBtn4->setText(QStringLiteral("Поиск рецепта"));
            LoadContents(App().DataRoot + layout::kContentsList);
            // The search's results are gone now; the memory they took, much of it freed on the
            // search's own thread, goes back to the system rather than waiting in the allocator.
            ::malloc_trim(0);
        }
    });
}

void TForm1::BitBtn9Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        OpenWindow(Form6);
    });
}

void TForm1::BitBtn3Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        const auto& root = App().DataRoot;
        App().ActiveCollection = {root + layout::kSecretsCollection.file,
                                  root + layout::kSecretsCollection.picture,
                                  layout::kSecretsCollection.listColor, layout::kSecretsCollection.textColor,
                                  layout::kSecretsCollection.setsWaitLabel};
        OpenWindow(Form2);
    });
}

void TForm1::Image8Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        const auto& root = App().DataRoot;
        App().ActiveCollection = {root + layout::kHelpCollection.file, root + layout::kHelpCollection.picture,
                                  layout::kHelpCollection.listColor, layout::kHelpCollection.textColor,
                                  layout::kHelpCollection.setsWaitLabel};
        OpenWindow(Form2);
    });
}

void TForm1::BitBtn5Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        OpenWindow(Form9);
    });
}

// The selected entry joins the queue with the database it opens itself. The hint under the button
// says what happened, since nothing else in the window changes.
void TForm1::BitBtn12Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        auto& app = App();
        const std::string title = Outline1->SelectedText();
        const auto source = snedaria::RecipeSourceOf(app.DataRoot, title);
        if (!source) {
            ShowHint(BitBtn12,
                     title.empty()
                         ? QStringLiteral("Выберите рецепт в содержании")
                         : QStringLiteral("«%1» — не рецепт, в печать не поставлен").arg(FromCp(title)));
            return;
        }
        switch (QueueForPrinting(title, *source)) {
        case snedaria::QueueAdd::Added:
            ShowHint(BitBtn12, QStringLiteral("«%1» поставлен в печать (%2 из 10)")
                                   .arg(FromCp(title))
                                   .arg(app.PrintQueue.Count));
            break;
        case snedaria::QueueAdd::Full: // the standard message has said so
        case snedaria::QueueAdd::EmptyTitle:
            break;
        }
    });
}

void TForm1::BitBtn24Click() {
    FormOZ->RateEntry(Outline1->SelectedText());
}

void TForm1::Image6Click() {
    Animated1->SetPlay(false);
    Panel8->setVisible(Panel8->isHidden());
}

void TForm1::BitBtn2Click() {
    RunEvent([this] {
        ::PlayCue(*MediaPlayer2, layout::kCommandCue);
        OpenWindow(Form10);
    });
}

void TForm1::BitBtn8Click() {
    App().VoiceOn = false;
    BitBtn8->setEnabled(false);
}

// Music off. A tune that never opened (a missing file) leaves nothing to stop, and the switch must
// still work then.
void TForm1::BitBtn7Click() {
    RunEvent([this] {
        if (MediaPlayer1->Mode() != TMPModes::NotReady)
            MediaPlayer1->Stop();
        BitBtn7->setEnabled(false);
        App().MusicOn = false;
    });
}

// Opening an entry of the tree, and the two buttons beside the recipe panel.
void TForm1::Outline1Click() {
    const bool keyboardInTree = Outline1->hasFocus();
    {
        BusyTree busy(Outline1);
        Animated1->SetPlay(false);
        Panel7->OpenEntry(Outline1->SelectedText());
    }
    // The disabled tree lost the keyboard; it goes on to what was opened: the recipe's text over the
    // tree, or the tree again.
    if (keyboardInTree)
        (Panel7->isVisible() ? static_cast<QWidget*>(Panel7->Memo1) : Outline1)
            ->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn23Click() {
    Panel7->ViewPicture();
}

void TForm1::BitBtn1Click() {
    Panel7->Close();
    ShowLargeButtons(true);
}

void TForm1::ShowLargeButtons(bool shown) {
    BitBtn9->setVisible(shown);
    BitBtn3->setVisible(shown);
    BitBtn4->setVisible(shown);
    BitBtn1->setVisible(!shown);
}
