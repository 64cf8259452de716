#include "films/FilmWindow.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Panel.h"

#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "films/FilmCatalogue.h"
#include "library/DataLayout.h"
#include "platform/ImageControl.h"
#include "platform/MediaPlayer.h"
#include "platform/RotatedCaption.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QEvent>
#include <QFontDatabase>
#include <QRadioButton>
#include <QTimer>

#include <vector>

using snedaria::App;

namespace snedaria {

std::string FontFailureMessage(const std::string& family) {
    return Cp<"Не могу зарегистрировать шрифт ">() + "\"" + family + "\"";
}

void RegisterFonts() {
    for (const auto& font : layout::kFontFiles) {
        // The window system reads the file itself: it gets a regular file of a font's size only.
        QString path;
        try {
            path = QString::fromStdString(CheckedInputPath(font.file, kMaxFontBytes).string());
        } catch (const IoError&) {
        }
        if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0)
            MessageDlg(FontFailureMessage(font.family), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
}

} // namespace snedaria

namespace {

QPushButton* FilmButton(QWidget* parent, const char* caption, int x) {
    auto* button = Place(new QPushButton(QString::fromUtf8(caption), parent), x, 392, 64, 27);
    button->hide();
    return button;
}

} // namespace

TFilm_f::TFilm_f(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Слайд-фильм"), TFrame::NoTitleButtons, 471, 425) {
    Image2 = Place(new TImage(this), 0, 0, 471, 385);
    Image2->SetStretch(true);
    Image2->SetPicture(ResourceImage("film"));
    GifImage1 = Place(new TGifImage(this), 0, 0, 471, 385);
    GifImage1->SetCenter(true);
    GifImage1->hide();

    Panel1 = Place(new TFxLabel(this, QStringLiteral("Каталог слайд-фильмов")), 60, 24, 350, 32);
    Panel1->SetColor(QColor(0x00, 0x80, 0x00));
    Panel1->SetFontColor(QColor(0xFF, 0x00, 0x00));
    Panel1->setFont(PixelFont("System", 16, true));
    Panel1->SetEffect(6);
    Panel1->SetBoxWidth(3);
    ListBox1 = Place(new TListBox(this), 60, 62, 350, 250);
    ListBox1->setAccessibleName(Panel1->Caption());
    ChooseBySpace(ListBox1, ItemClick::Double);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: #008000; color: #FFFF00; }"));
    ListBox1->setFont(PixelFont("System", 15, true));
    MediaPlayer1 = std::make_unique<TMediaPlayer>();

    Button2 = FilmButton(this, "<<", 8);
    Button1 = FilmButton(this, ">>", 76);
    Button2->setAccessibleName(QStringLiteral("Предыдущий кадр"));
    Button1->setAccessibleName(QStringLiteral("Следующий кадр"));
    Button3 = FilmButton(this, "Прервать", 144);
    Button3->setFixedWidth(96);
    BitBtn2 = Place(new TBitBtn(this, QStringLiteral("&Помощь"), TBitBtnKind::bkHelp), 268, 392, 100, 27);
    BitBtn1 = Place(new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort), 376, 392, 88, 27);

    Panel4 = Place(new TPanel(this), 60, 236, 350, 120);
    Memo2 = FixedTextMemo(Panel4, 46, 6, 298, 108,
                          {"    Дважды щелкните мышкой на ", "       понравившемся названии ", "",
                           "Если отсутствует звук, проверьте", "установки вашей звуковой карты"});
    Animated3 = PlacePictureStrip(
        Panel4, 8, 10, 33, 27, {.picture = "anim-film-help", .frameCount = 4, .interval = 150, .frame = 2});
    Panel4->hide();

    Panel3 = Place(new TPanel(this), 85, 90, 300, 210);
    Panel3->SetColor(QColor(0xF0, 0xE6, 0xC8));
    FxLabel1 = Place(new TFxLabel(Panel3, QStringLiteral("Что вы хотите видеть")), 10, 10, 280, 28);
    FxLabel1->SetEffect(35);
    FxLabel1->SetBoxWidth(4);
    MyLabelRotate1 = new TMyLabelRotate(Panel3);
    MyLabelRotate1->setFont(PixelFont("AG_Futura", 20, true));
    MyLabelRotate1->SetCaption(QStringLiteral("Слайд-фильмы"));
    MyLabelRotate1->SetTextColor(QColor(0x80, 0x00, 0x00));
    LabelStyle tilted;
    tilted.Angle = 15;
    tilted.AStyle3D = TStyle3D::A3dShadowed;
    MyLabelRotate1->SetLabelStyle(tilted);
    MyLabelRotate1->move(130, 60);
    RadioButton1 = Place(new QRadioButton(QStringLiteral("Слайд-фильмы"), Panel3), 16, 60, 140, 24);
    RadioButton1->setChecked(true);
    RadioButton2 = Place(new QRadioButton(QStringLiteral("Рецепты"), Panel3), 16, 90, 140, 24);
    BitBtn4 = Place(new TBitBtn(Panel3, QStringLiteral("Ok"), TBitBtnKind::bkOK), 100, 166, 100, 30);
    BitBtn4->setAccessibleName(QStringLiteral("ОК"));

    Panel2 = Place(new TPanel(this), 20, 40, 431, 300);
    Memo1 = FixedTextMemo(
        Panel2, 80, 8, 343, 240,
        {"      Для работы этого режима необходимо ", "          установить звуковое устройство !", "",
         "    Если устройство установлено, а вы видите ", "     это  сообщение  попробуйте  произвести   ",
         "         установку этой программы  заново.", "", "     Если вы вызвали режим при выключенном ",
         "             звуке,   перезапустите программу"});
    Animated1 = PlacePictureStrip(
        Panel2, 8, 8, 65, 184,
        {.picture = "anim-film-sound", .frameCount = 4, .interval = 150, .frame = 3, .reverse = true});
    BitBtn3 = Place(new TBitBtn(Panel2, QStringLiteral("Ok"), TBitBtnKind::bkOK), 180, 258, 100, 30);
    BitBtn3->setAccessibleName(QStringLiteral("ОК"));
    Panel2->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(850);
    connect(Timer1, &QTimer::timeout, this, &TFilm_f::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TFilm_f::Timer2Timer);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFilm_f::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TFilm_f::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFilm_f::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFilm_f::Button3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFilm_f::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFilm_f::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFilm_f::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFilm_f::BitBtn4Click);
    InstallWindowKeys(this, BitBtn4, {BitBtn3, BitBtn1});

    FormCreate();
    Timer1->start();
    Timer2->start();
}

TFilm_f::~TFilm_f() = default;

void TFilm_f::FormCreate() {
    snedaria::RegisterFonts();
    LoadCatalogue();
}

void TFilm_f::LoadCatalogue() {
    RunEvent([this] {
        const auto lines = snedaria::ReadFilmCatalogue(App().DataRoot);
        for (const auto& title : snedaria::FilmTitles(lines))
            ListBox1->AddItem(title.title);
    });
}

void TFilm_f::FormActivate() {
    if (!App().VoiceOn) {
        Panel2->show();
        ListBox1->setEnabled(false);
    }
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

// Schedules the chosen film; the next tick starts it.
void TFilm_f::ListBox1DblClick() {
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    RunEvent([&] {
        const std::string chosen = ListBox1->ItemText(row);
        for (const auto& title : snedaria::FilmTitles(snedaria::ReadFilmCatalogue(App().DataRoot))) {
            if (title.title != chosen)
                continue;
            FilmPlaying = true;
            CurrentFilm = title.title;
            CurrentFilmStep = 1;
            FilmStepPending = true;
        }
    });
}

void TFilm_f::LoadFilmPicture(const std::string& name) {
    GifImage1->SetGifFileName(snedaria::FilmFilePath(App().DataRoot, name));
}

void TFilm_f::Timer1Timer() {
    ListBox1->setVisible(!FilmPlaying);
    Panel1->setVisible(!FilmPlaying);
    Image2->setVisible(!FilmPlaying);
    for (QPushButton* button : {Button3, Button1, Button2})
        button->setVisible(FilmPlaying);
    Button2->setEnabled(CurrentFilmStep != 1);

    RunEvent([this] {
        bool loaded = false;
        if (FilmPlaying && FilmStepPending) {
            // Taken before the step loads: a step that fails (a refused file name) is reported once
            // and the film goes on, instead of the next tick trying it again.
            FilmStepPending = false;
            const auto step = snedaria::FindFilmStep(snedaria::ReadFilmCatalogue(App().DataRoot), CurrentFilm,
                                                     CurrentFilmStep);
            if (step) {
                for (const auto& picture : step->pictures) {
                    GifImage1->hide();
                    LoadFilmPicture(picture.name);
                }
                if (!step->sounds.empty())
                    MediaPlayer1->SetFileName(snedaria::FilmFilePath(App().DataRoot, step->Sound()));
                loaded = true;
            } else {
                FilmPlaying = false; // the film has ended; the next tick shows the catalogue
            }
            FilmStepPending = false;
        }
        if (loaded && FilmPlaying) {
            MediaPlayer1->Open();
            MediaPlayer1->Play();
            GifImage1->show();
        }
        if (MediaPlayer1->Mode() != TMPModes::Playing && FilmPlaying && !FilmStepPending) {
            FilmStepPending = true;
            ++CurrentFilmStep;
        }
    });
}

// The catalogue and the exit button can be used once the chooser is closed.
void TFilm_f::Timer2Timer() {
    const bool chooserClosed = Panel3->isHidden();
    ListBox1->setEnabled(chooserClosed);
    BitBtn1->setEnabled(chooserClosed);
}

void TFilm_f::Button1Click() {
    RunEvent([this] {
        MediaPlayer1->Stop();
        ++CurrentFilmStep;
        FilmStepPending = true;
    });
}

void TFilm_f::Button2Click() {
    RunEvent([this] {
        MediaPlayer1->Stop();
        --CurrentFilmStep;
        FilmStepPending = true;
    });
}

void TFilm_f::EndFilm() {
    FilmStepPending = false;
    FilmPlaying = false;
    RunEvent([this] {
        if (MediaPlayer1->Mode() == TMPModes::Playing) {
            MediaPlayer1->Stop();
            MediaPlayer1->Close();
        }
    });
}

void TFilm_f::Button3Click() {
    EndFilm();
}

void TFilm_f::BitBtn1Click() {
    EndFilm();
    Panel3->show();
    hide();
}

void TFilm_f::BitBtn2Click() {
    Panel4->setVisible(Panel4->isHidden());
}

void TFilm_f::BitBtn3Click() {
    Panel2->hide();
    ListBox1->setEnabled(true);
    hide();
}

// "Слайд-фильмы" opens the catalogue; "Рецепты" leaves the films for the recipes of the main
// window, and the chooser waits for the next showing, as after "Выход".
void TFilm_f::BitBtn4Click() {
    if (RadioButton2->isChecked()) {
        hide();
        return;
    }
    Panel3->hide();
    ListBox1->clear();
    LoadCatalogue();
}
