// The reference notebook of the main window: its three pages and their handlers.
#include "reference/ReferenceNotebook.h"

#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/RotatedCaption.h"
#include "platform/WindowLayout.h"
#include "reference/BarCode.h"
#include "reference/ReferenceTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>

#include <span>
#include <string>
#include <vector>

using snedaria::App;

namespace {

std::vector<std::string> CpLines(std::span<const char* const> utf8) {
    std::vector<std::string> lines;
    for (const char* line : utf8)
        lines.push_back(snedaria::Utf8ToCp1251(line));
    return lines;
}

// The letters of the additive lists, the article and the modern table.
QFont SmallListFont() {
    return PixelFont("System", 11, true);
}

TListBox* FixedList(QWidget* parent, int x, int y, int w, int h, const QFont& font) {
    auto* list = Place(new TListBox(parent), x, y, w, h);
    list->setFont(font);
    return list;
}

TFxLabel* Heading(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* heading = Place(new TFxLabel(parent, QString::fromUtf8(caption)), x, y, w, h);
    heading->setFont(PixelFont("System", 14, true));
    return heading;
}

// The headings of the tables page: teal letters revealed in random blocks.
TFxLabel* TableHeading(QWidget* parent, const char* caption) {
    auto* heading = Heading(parent, caption, 100, 4, 412, 26);
    heading->SetFontColor(QColor(0x00, 0x80, 0x80));
    heading->SetEffect(35);
    return heading;
}

// A command of the tables page: rotated captions under a transparent picture that takes the click.
constexpr int kCommandWidth = 92;
TImage* TableCommand(QWidget* parent, TPanel*& panel, int top, const std::vector<const char*>& words) {
    panel = Place(new TPanel(parent), 4, top, kCommandWidth, 108);
    panel->SetColor(QColor(0xF0, 0xE6, 0xC8));
    int y = 6;
    for (const char* word : words) {
        auto* caption = new TMyLabelRotate(panel);
        caption->setFont(PixelFont("AG_Futura", 13, true));
        caption->SetCaption(QString::fromUtf8(word));
        caption->SetTextColor(QColor(0x80, 0x00, 0x00));
        LabelStyle style;
        style.Angle = 8;
        style.AStyle3D = TStyle3D::A3dRaised;
        style.AHShadeOffSet = 1;
        style.AVShadeOffSet = 1;
        caption->SetLabelStyle(style);
        // A long word ("Сравнительная") gets smaller letters rather than being cut by the panel.
        for (int pixels = 12; caption->width() > kCommandWidth - 4 && pixels >= 8; --pixels)
            caption->setFont(PixelFont("AG_Futura", pixels, true));
        caption->move((kCommandWidth - caption->width()) / 2, y);
        y += 96 / static_cast<int>(words.size());
    }
    auto* image = Place(new TImage(panel), 0, 0, 92, 108);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// Lists whose rows belong together keep the same top row: the scroll position of each is given to
// the others whenever it changes.
void ScrollTogether(const std::vector<TListBox*>& lists) {
    for (TListBox* list : lists) {
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [lists](int value) {
            for (TListBox* other : lists)
                if (other->verticalScrollBar()->value() != value)
                    other->verticalScrollBar()->setValue(value);
        });
    }
}

} // namespace

ReferenceNotebook::ReferenceNotebook(QWidget* parent) : TPanel(parent) {
    TabbedNotebook1 = Place(new QTabWidget(this), 4, 4, 524, 416);
    TabbedNotebook1->setAccessibleName(QStringLiteral("Справочник"));
    auto* additives = new QWidget;
    auto* barCode = new QWidget;
    auto* tables = new QWidget;
    TabbedNotebook1->addTab(additives, QStringLiteral("E-номера"));
    TabbedNotebook1->addTab(barCode, QStringLiteral("Штрих-код"));
    TabbedNotebook1->addTab(tables, QStringLiteral("Таблицы"));
    CreateAdditivesPage(additives);
    CreateBarCodePage(barCode);
    CreateTablesPage(tables);

    // A row chosen by the mouse or the keys highlights its partner; scrolling one column by the
    // wheel, the keys or its scroll bar scrolls its partners with it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &ReferenceNotebook::ListBox1Click);
    connect(ListBox2, &QListWidget::currentRowChanged, this, &ReferenceNotebook::ListBox2Click);
    ScrollTogether({ListBox1, ListBox2});
    ScrollTogether({ListBox7, ListBox8, ListBox9, ListBox10});
    connect(BitBtn19, &QPushButton::clicked, this, &ReferenceNotebook::BitBtn19Click);
    connect(BitBtn20, &QPushButton::clicked, this, &ReferenceNotebook::BitBtn20Click);
    connect(Image3, &TImage::Click, this, &ReferenceNotebook::Image3Click);
    connect(Image10, &TImage::Click, this, &ReferenceNotebook::Image10Click);
    connect(Image11, &TImage::Click, this, &ReferenceNotebook::Image11Click);
    connect(ListBox7, &QListWidget::currentRowChanged, this, &ReferenceNotebook::ListBox7Click);
    connect(Edit2, &QLineEdit::textChanged, this, &ReferenceNotebook::Edit2Change);
}

void ReferenceNotebook::CreateAdditivesPage(QWidget* additives) {
    Panel9 = Place(new TPanel(additives), 4, 4, 512, 40);
    QFont boldItalic = PixelFont("System", 12, true);
    boldItalic.setItalic(true);
    Label9 =
        Place(new QLabel(QStringLiteral("Эти буквы на этикетках многих пищевых продуктов сделаны специаль-"),
                         Panel9),
              8, 3, 500, 16);
    Label10 =
        Place(new QLabel(QStringLiteral("но для потребителей, так как содержат ценную информацию."), Panel9),
              8, 20, 500, 16);
    Label9->setFont(boldItalic);
    Label10->setFont(boldItalic);
    ListBox1 = FixedList(additives, 4, 48, 180, 300, SmallListFont());
    ListBox2 = FixedList(additives, 186, 48, 330, 300, SmallListFont());
    for (auto* list : {ListBox1, ListBox2})
        list->setStyleSheet(QStringLiteral("QListWidget::item { height: 12px; }"));
    ListBox1->SetItems(CpLines(snedaria::AdditiveCodes()));
    ListBox2->SetItems(CpLines(snedaria::AdditiveMeanings()));
    ListBox1->setAccessibleName(QStringLiteral("Е-номера"));
    ListBox2->setAccessibleName(QStringLiteral("Что означают"));
    // A group's heading has no meaning beside it: its row is read as the group.
    SpeakBlankRows(ListBox2, [this](int row) { return ListBox1->item(row)->text().trimmed(); });
    Panel10 = Place(new TPanel(additives), 4, 352, 40, 34);
    BitBtn19 = Place(new TBitBtn(Panel10, QString()), 4, 3, 32, 28);
    BitBtn19->SetGlyph("g-book");
    BitBtn19->setToolTip(QStringLiteral("Статья о пищевых добавках"));
    BitBtn19->setAccessibleName(BitBtn19->toolTip());
    Panel11 = Place(new TPanel(additives), 4, 48, 512, 300);
    GifImage3 = Place(new TGifImage(Panel11), 2, 2, 508, 296);
    GifImage3->SetStretch(true);
    ListBox3 = FixedList(Panel11, 2, 2, 508, 260, SmallListFont());
    ListBox3->setFrameShape(QFrame::NoFrame);
    ListBox3->setStyleSheet(QStringLiteral("QListWidget { background: #800000; color: #00FF00; }"));
    ListBox3->SetItems(CpLines(snedaria::AdditiveArticle()));
    ListBox3->setAccessibleName(QStringLiteral("Статья о пищевых добавках"));
    SpeakBlankRows(ListBox3);
    BitBtn20 = Place(new TBitBtn(Panel11, QString()), 476, 266, 30, 28);
    BitBtn20->SetGlyph("g-list");
    BitBtn20->setToolTip(QStringLiteral("Убрать или показать текст"));
    BitBtn20->setAccessibleName(BitBtn20->toolTip());
    Panel11->hide();
}

void ReferenceNotebook::CreateBarCodePage(QWidget* barCode) {
    Image4 = Place(new TImage(barCode), 10, 10, 180, 120);
    Image4->SetStretch(true);
    Image4->SetPicture(ResourceImage("barcode"));
    // The lines are centred by the memo (below), not by leading blanks, which pushed their ends out.
    Memo5 =
        FixedTextMemo(barCode, 200, 10, 312, 120,
                      {"Первые две (3) цифры обозначают страну", "производителя", "Следующие 5 - код товара",
                       "Последняя - контрольная цифра", "Должно быть ровно 13 цифр", ""});
    Memo5->SetColors(QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0));
    Memo5->setAccessibleName(QStringLiteral("Как читать штрих-код"));
    FxLabel1 = Heading(barCode, "Введите первые 3 цифры кода", 10, 142, 250, 28);
    Edit2 = Place(new QLineEdit(barCode), 270, 144, 160, 24); // room for all 13 digits
    Edit2->setAccessibleName(FxLabel1->Caption());
    Edit2->setFrame(false);
    Edit2->setFont(PixelFont("System", 16, true));
    Edit2->setToolTip(QStringLiteral("Первые цифры штрих-кода с упаковки"));
    // Digits only, up to a whole EAN-13 code: nothing else can be typed or pasted.
    Edit2->setMaxLength(static_cast<int>(snedaria::kEan13Digits));
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit2));
    // The country, and under it, for a whole code, what its check digit says.
    Panel18 = Place(new TPanel(barCode), 10, 174, 502, 50);
    Panel18->setFont(PixelFont("System", 19, true));
    Image5 = Place(new TImage(barCode), 10, 226, 100, 122);
    Image5->SetStretch(true);
    Memo6 = FixedTextMemo(barCode, 116, 226, 396, 122,
                          {"Приобретая товары, обращайте внимание на наличие",
                           "подобного штрих-кода на упаковке, это даст вам",
                           "возможность защитить себя от подделок.",
                           "Особенно важно проверить код на упаковках", "продуктов питания", ""});
    Memo6->SetColors(QColor(0xB4, 0xB4, 0xB4), QColor(0, 0, 0));
    Memo6->setAccessibleName(QStringLiteral("Совет покупателю"));
    CentreLines(Memo6);
    // Slightly smaller letters than the other fixed texts, so that both show whole; laid out to the
    // memo's width, which is what centres their lines.
    for (TMemo* memo : {Memo5, Memo6}) {
        memo->setFont(PixelFont("System", 12, true));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QTextOption centred = memo->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        memo->document()->setDefaultTextOption(centred);
    }
}

// The modern table under the old one, which is shown at start.
void ReferenceNotebook::CreateTablesPage(QWidget* tables) {
    FxLabel4 = TableHeading(tables, "Современная таблица весов");
    const char* headings[] = {"Название", "Стакан", "Ст. лож.", "Ч. ложка"};
    TMyLabelRotate** rotated[] = {&MyLabelRotate10, &MyLabelRotate11, &MyLabelRotate12, &MyLabelRotate13};
    const int headingX[] = {150, 300, 372, 444};
    for (int i = 0; i < 4; ++i) {
        auto* label = new TMyLabelRotate(tables);
        label->setFont(PixelFont("System", 12, true));
        label->SetCaption(QString::fromUtf8(headings[i]));
        LabelStyle style;
        style.Angle = i == 0 ? 0 : 58;
        label->SetLabelStyle(style);
        label->move(headingX[i], i == 0 ? 66 : 34);
        *rotated[i] = label;
    }
    ListBox7 = FixedList(tables, 100, 90, 198, 240, SmallListFont());
    ListBox8 = FixedList(tables, 300, 90, 70, 240, SmallListFont());
    ListBox9 = FixedList(tables, 372, 90, 70, 240, SmallListFont());
    ListBox10 = FixedList(tables, 444, 90, 68, 240, SmallListFont());
    ListBox8->setToolTip(QStringLiteral("Стакан, 250 куб. см."));
    ListBox9->setToolTip(QStringLiteral("Столовая ложка"));
    ListBox10->setToolTip(QStringLiteral("Чайная ложка"));
    ListBox7->setAccessibleName(MyLabelRotate10->Caption());
    for (auto* column : {ListBox8, ListBox9, ListBox10})
        column->setAccessibleName(column->toolTip());
    for (const auto& w : snedaria::ModernWeights()) {
        ListBox7->AddItem(snedaria::Utf8ToCp1251(w.product));
        ListBox8->AddItem(snedaria::Utf8ToCp1251(w.glass));
        ListBox9->AddItem(snedaria::Utf8ToCp1251(w.tablespoon));
        ListBox10->AddItem(snedaria::Utf8ToCp1251(w.teaspoon));
    }
    ListBox8->AddItem("");
    // The value columns are disabled, so that a row is chosen through its product; they still read
    // as the product column does, dark on white, not greyed out.
    for (auto* column : {ListBox8, ListBox9, ListBox10}) {
        column->setEnabled(false);
        QPalette colours = column->palette();
        for (auto role : {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
            colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
        column->setPalette(colours);
    }
    // The columns show whole rows: the last one seen is not cut by the lists' lower edge.
    const int frame = 2 * ListBox7->frameWidth();
    const int row = ListBox7->sizeHintForRow(0);
    if (row > 0)
        for (auto* column : {ListBox7, ListBox8, ListBox9, ListBox10})
            column->resize(column->width(), (column->height() - frame) / row * row + frame);
    FxLabel3 = TableHeading(tables, "Старинная таблица мер и весов");
    ListBox6 = FixedList(tables, 100, 34, 412, 296, PixelFont("System", 12, true));
    ListBox6->SetItems(CpLines(snedaria::OldMeasures()));
    ListBox6->setAccessibleName(QStringLiteral("Таблица"));
    SpeakBlankRows(ListBox6);

    Image3 = TableCommand(tables, Panel2, 4, {"Старинная", "Меры", "и", "Веса"});
    Image10 = TableCommand(tables, Panel3, 116, {"Старинная", "Сравнительная"});
    Image11 = TableCommand(tables, Panel4, 228, {"Современная", "Таблица", "Весов"});
    Image3->setToolTip(QStringLiteral("Старинная таблица мер и весов"));
    Image10->setToolTip(QStringLiteral("Старинная сравнительная таблица"));
    Image11->setToolTip(QStringLiteral("Современная таблица весов"));
    for (TImage* command : {Image3, Image10, Image11})
        MakeKeyboardCommand(command, command->toolTip(), [command] { emit command->Click(); });
    Animated3 = PlacePictureStrip(tables, 359, 334, 153, 53,
                                  {.picture = "anim-tables", .frameCount = 4, .interval = 150});
}

// The code and its meaning are highlighted together.
void ReferenceNotebook::ListBox1Click() {
    if (ListBox2->currentRow() != ListBox1->currentRow())
        ListBox2->setCurrentRow(ListBox1->currentRow());
}

void ReferenceNotebook::ListBox2Click() {
    if (ListBox1->currentRow() != ListBox2->currentRow())
        ListBox1->setCurrentRow(ListBox2->currentRow());
}

void ReferenceNotebook::BitBtn19Click() {
    Panel11->setVisible(Panel11->isHidden());
}

void ReferenceNotebook::BitBtn20Click() {
    ListBox3->setVisible(ListBox3->isHidden());
}

namespace {

// Replaces the old tables' list by a file of the data; a file that cannot be read leaves the list and
// its heading as they were.
bool LoadTable(TListBox* list, const std::string& name) {
    return RunEvent([&] {
        try {
            list->SetItems(snedaria::ReadAllLines(name));
            SpeakBlankRows(list);
        } catch (const snedaria::IoError&) {
            throw snedaria::AppError("Cannot open file " + name);
        }
    });
}

} // namespace

void ReferenceNotebook::Image3Click() {
    FxLabel3->show();
    ListBox6->show();
    if (LoadTable(ListBox6, App().DataRoot + snedaria::layout::kOldMeasures))
        FxLabel3->SetCaption(QStringLiteral("Старинная таблица мер и весов"));
}

void ReferenceNotebook::Image10Click() {
    FxLabel3->show();
    ListBox6->show();
    if (LoadTable(ListBox6, App().DataRoot + snedaria::layout::kModernMeasures))
        FxLabel3->SetCaption(QStringLiteral("Старинная сравнительная таблица"));
}

void ReferenceNotebook::Image11Click() {
    FxLabel3->hide();
    ListBox6->hide();
}

// The value columns are disabled, so a row is chosen through the product name only.
void ReferenceNotebook::ListBox7Click() {
    const int row = ListBox7->currentRow();
    for (auto* column : {ListBox8, ListBox9, ListBox10})
        column->setCurrentRow(row);
}

// The country of the typed digits, looked up again on every change of the text.
void ReferenceNotebook::Edit2Change() {
    RunEvent([this] {
        const std::string typed = ToCp(Edit2->text());
        const auto table = snedaria::ReadBarCodeTable(App().DataRoot);
        const auto country = snedaria::FindBarCodeCountry(table, typed);
        QString caption = country ? FromCp(*country) : QString();
        if (const auto right = snedaria::Ean13CheckDigitRight(typed)) {
            const QString verdict =
                *right ? QStringLiteral("Контрольная цифра верна")
                       : QStringLiteral("Контрольная цифра неверна, должна быть %1")
                             .arg(snedaria::Ean13CheckDigit(std::string_view(typed).substr(0, 12)));
            caption = caption.isEmpty() ? verdict : caption + '\n' + verdict;
        }
        Panel18->SetCaption(caption);
    });
}
