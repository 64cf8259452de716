// The search panel of the main window: its controls and the commands that open and close it.
#include "app/MainWindow.h"
#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "platform/QtText.h"
#include "search/SearchWalk.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

using snedaria::App;

namespace {

TPanel* HeadingPanel(QWidget* parent, const char* caption, int left, int top, int width) {
    auto* panel = new TPanel(parent, QString::fromUtf8(caption));
    panel->setGeometry(left, top, width, 22);
    return panel;
}

} // namespace

void TForm1::CreateSearchPanel() {
    Panel12 = HeadingPanel(Panel1, "Строка для поиска", 8, 8, 408);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(8, 32, 408, 24);
    Edit1->setFrame(false);

    Panel13 = new QWidget(Panel1);
    Panel13->setGeometry(8, 62, 226, 130);
    Panel13->setAutoFillBackground(true);
    auto* modes = new QVBoxLayout(Panel13);
    modes->setContentsMargins(8, 4, 4, 4);
    auto radio = [&](const char* caption, const char* hint) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), Panel13);
        button->setToolTip(QString::fromUtf8(hint));
        modes->addWidget(button);
        return button;
    };
    RadioButton1 = radio("Поиск по оглавлению", "Поиск только в оглавлении");
    RadioButton2 = radio("Полный поиск", "Поиск в базе и оглавлении");
    RadioButton3 = radio("Подбор", "Подбор по ингредиентам");
    RadioButton4 = radio("Подобрать картинки", "Показать все картинки");
    RadioButton5 = radio("Подобрать папки", "Показать папки");
    RadioButton1->setChecked(true);

    Memo3 = new TMemo(Panel1);
    Memo3->setGeometry(240, 62, 176, 130);
    Memo3->setReadOnly(true);
    Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo3->SetLines({CpText("Этот режим поиска может занять много времени"),
                     CpText("  Это зависит от мощности вашего компьютера"),
                     CpText("        Используя его придется подождать......")});
    Memo3->SetColors(QColor(0xFF, 0xFF, 0xE0), QColor(0x80, 0x00, 0x00));
    Memo3->setFont(PixelFont("System", 11, true)); // the three lines fit the box, wrapped
    Memo3->hide();

    Panel14 = HeadingPanel(Panel1, "Ингредиенты", 8, 198, 200);
    ListBox4 = new TListBox(Panel1);
    ListBox4->setGeometry(8, 222, 200, 108);
    ListBox4->setToolTip(QStringLiteral("Возможные ингредиенты"));
    for (const char* name : snedaria::kIngredientNames)
        ListBox4->addItem(QString::fromUtf8(name));
    Panel15 = HeadingPanel(Panel1, "Выбрано", 216, 198, 200);
    ListBox5 = new TListBox(Panel1);
    ListBox5->setGeometry(216, 222, 200, 108);
    ListBox5->setToolTip(QStringLiteral("Выбранные ингредиенты"));

    Memo4 = new TMemo(Panel1);
    Memo4->setGeometry(8, 222, 408, 60);
    Memo4->setReadOnly(true);
    Memo4->SetLines({CpText("Вы не можете выбрать более 10 ингредиентов для"),
                     CpText("поиска, так как это займет очень много времени")});
    Memo4->setFont(PixelFont("System", 12, true));
    Memo4->hide();
    BitBtn22 = new TBitBtn(Panel1, QStringLiteral("Ок"));
    BitBtn22->setGeometry(356, 288, 60, 26);
    BitBtn22->hide();

    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setGeometry(8, 338, 142, 26);
    Gauge1->setRange(0, 100);
    Gauge1->hide();
    BitBtn21 = new TBitBtn(Panel1, QStringLiteral("&Помощь"), TBitBtnKind::bkHelp);
    BitBtn21->setGeometry(156, 338, 84, 26);
    BitBtn11 = new TBitBtn(Panel1, QStringLiteral("Поиск"));
    BitBtn11->SetGlyph("g-search");
    BitBtn11->setGeometry(244, 338, 84, 26);
    BitBtn10 = new TBitBtn(Panel1, QStringLiteral("Выход"));
    BitBtn10->SetGlyph("g-abort");
    BitBtn10->setGeometry(332, 338, 84, 26);

    Panel17 = new TPanel(Panel1);
    Panel17->setGeometry(62, 96, 300, 160);
    Animated2 = new TAnimated(Panel17);
    Animated2->SetBitMap(ResourceImage("anim-search"));
    Animated2->setGeometry(85, 12, 129, 97);
    Animated2->SetFrameCount(3);
    Animated2->SetInterval(150);
    Animated2->SetFrame(2);
    Animated2->SetPlay(true);
    FxLabel2 = new TFxLabel(Panel17, QStringLiteral("Идет поиск, ждите....."));
    FxLabel2->setGeometry(8, 116, 284, 32);
    FxLabel2->SetEffect(35);
    FxLabel2->SetBoxWidth(3);
    Panel17->hide();

    // "Выход" is connected with the main window's other commands.
    connect(BitBtn11, &QPushButton::clicked, this, &TForm1::BitBtn11Click);
    // Enter in the search field is "Поиск"; while a search runs the button is off, and so is Enter.
    connect(Edit1, &QLineEdit::returnPressed, BitBtn11, &QAbstractButton::click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TForm1::RadioButton4Click);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, &TForm1::ListBox4DblClick);
    connect(ListBox5, &QListWidget::itemDoubleClicked, this, &TForm1::ListBox5DblClick);
    connect(BitBtn22, &QPushButton::clicked, this, &TForm1::BitBtn22Click);
}

// Opens the panel, or, once a search has filled the tree with results, brings the full contents back.
void TForm1::BitBtn4Click() {
    ListBox5->clear();
    SelectedIngredients.fill({});
    SelectedCount = 0;
    RunEvent([this] {
        PlayCue(snedaria::layout::kCommandCue);
        if (BitBtn4->text() == QStringLiteral("Поиск рецепта")) {
            Bevel3->hide();
            Panel1->show();
            BitBtn4->setText(QStringLiteral("Вернуть"));
        } else if (BitBtn4->text() == QStringLiteral("Вернуть")) {
            BitBtn4->setText(QStringLiteral("Поиск рецепта"));
            LoadContents(App().DataRoot + snedaria::layout::kContentsList);
        }
    });
}

void TForm1::BitBtn10Click() {
    Panel1->hide();
    BitBtn4->setText(QStringLiteral("Поиск рецепта"));
    Bevel3->show();
}
