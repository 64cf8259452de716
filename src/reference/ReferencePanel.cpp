// The reference notebook of the main window: food additives by E-number with an article about them,
// the bar-code country lookup, and the tables of measures (two old ones from the data folder, one
// modern one built in). Everything but the two old tables and the country table is fixed content.
#include "app/MainWindow.h"
#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/QtText.h"
#include "platform/RotatedCaption.h"
#include "reference/BarCode.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>

#include <string>
#include <vector>

using snedaria::App;

namespace {

// The additive table: row r of the codes belongs with row r of the meanings; a group's name stands
// above its numbers.
const char* const kAdditiveCodes[] = {
    "Красители",   "    Е 100",   "    Е 101",      "    Е 140",           "    Е 160 a–d",
    "    Е 162",   "Консерванты", "    Е 200",      "    Е 202",           "    Е 203",
    "    Е 260",   "    Е 261",   "    Е 262",      "    Е 263",           "    Е 270",
    "    Е 290",   "    Е 296 ",  "Антиокислители", "    Е 306",           "    Е 307",
    "    Е 308",   "    Е 309",   "    Е 322",      "    Е 325",           "    Е 326",
    "    Е 327",   "    Е 331",   "    Е 332",      "    Е 333",           "    Е 334",
    "    Е 335",   "    Е 336",   "    Е 337",      "Желирующие вещества", "    Е 440",
    "Загустители", "    Е 415",   "    Е 422",      "Подслащивающие вещ.", "    Е 950",
    "    Е 959",
};
// Pairing is by position alone: row 7 is Е 200 in the codes and сорбиновая кислота here. A group's
// name takes up a row in this array too; without it the meanings below would move up and stand
// beside the wrong numbers.
const char* const kAdditiveMeanings[] = {
    " ",
    " (куркумин, желтый краситель)",
    " (рибофлавин — водорастворимый витамин В2) ",
    " (хлорофилл, зеленый краситель)",
    " (каротины, аннато, паприка, ликопин)",
    " (свекольный краситель)",
    "",
    "(сорбиновая кислота)",
    "(сорбат калия)",
    "(сорбат кальция)",
    "(уксусная кислота)",
    "(ацетат калия)",
    "(ацетаты натрия)",
    "(ацетат кальция)",
    "(молочная кислота).",
    "(углекислота)",
    "(яблочная кислота)",
    "",
    "(токоферолы, витамин Е)",
    "(альфа-токоферол, витамин Е)",
    "(гамма-токоферол, витамин Е)",
    "(дельта-токоферол, витамин Е)",
    "(лецитин)",
    "(лактат натрия)",
    "(лактат калия)",
    "(лактат кальция)",
    "(цитраты натрия)",
    "(цитраты калия)",
    "(цитраты кальция)",
    "(винная кислота)",
    "(тартраты натрия)",
    "(тартраты калия)",
    "(тартрат калия-натрия)",
    "",
    "Пектин",
    "",
    "Ксантановая камедь",
    "Глицерин",
    "",
    "Ацесульфам калия",
    "Неогесперидин, глюкозид апельсина",
};
// A comma lost between two literals would join them into one row and shift the rest; the count
// then drops to 40 and the build stops. Two rows in the wrong order are not noticed here. A new
// additive needs an entry in both arrays and both numbers raised.
static_assert(std::size(kAdditiveCodes) == 41 && std::size(kAdditiveMeanings) == 41);

// The article about additives, hyphenated to the width of its list.
const char* const kAdditiveArticle[] = {
    "  В странах Европейского союза пищевые добавки обозначают",
    "буквой Е и числом. Такое обозначение принято и у нас: каж-",
    "дая добавка, которую изготовитель положил в продукт, должна",
    "быть названа на этикетке - словами или своим Е-номером.",
    "Номер не говорит о вреде или пользе добавки, он лишь позво-",
    "ляет точно узнать, что именно содержит продукт.",
    "",
    "  1. Классификация веществ",
    "",
    "  По назначению добавки делят на группы. Номера от Е 100",
    "до Е 199 носят красители: они усиливают или возвращают",
    "цвет, потерянный при обработке. Номера Е 200 - Е 299 -",
    "консерванты, которые задерживают рост плесени и бактерий",
    "и продлевают срок хранения. Е 300 - Е 399 - антиокислите-",
    "ли и подкислители: они не дают жирам прогоркнуть, а фрук-",
    "там темнеть. Е 400 - Е 499 - загустители, эмульгаторы и",
    "желирующие вещества, от которых зависят густота и одно-",
    "родность соусов, кремов и желе. Е 500 - Е 599 - регулято-",
    "ры кислотности и разрыхлители, Е 600 - Е 699 - усилители",
    "вкуса и аромата. Номера от Е 900 занимают глазирователи,",
    "подсластители и другие вещества.",
    "  Многие добавки получают из природного сырья: пектин - из",
    "яблок и свеклы, каротин - из моркови, лимонную кислоту -",
    "из плодов. Другие получают химическим путем, но и они пе-",
    "ред разрешением проходят проверку.",
    "",
    "  2. Насколько полезны или вредны добавки?",
    "",
    "  Каждая разрешенная добавка в установленной дозе считается",
    "безвредной. Но проверяют добавки порознь, а в продуктах",
    "они встречаются вместе, и о действии их сочетаний извест-",
    "но гораздо меньше. У людей, склонных к аллергии, некото-",
    "рые красители и консерванты могут вызвать сыпь, насморк",
    "или приступ удушья. Важна и доза: кто каждый день ест",
    "одни и те же готовые продукты, получает одни и те же до-",
    "бавки снова и снова, и их количество складывается.",
    "  Детям, беременным женщинам и людям с болезнями желудка,",
    "печени и почек стоит особенно внимательно читать этикет-",
    "ки и по возможности выбирать продукты без лишних добавок.",
    "  Не стоит бояться всех Е-номеров подряд: Е 300 - это",
    "витамин С, Е 440 - пектин, Е 322 - лецитин, который со-",
    "держится в яичном желтке. Опасна не буква, а привычка",
    "есть только то, что приготовлено не дома.",
    "",
    "  3. Как правильно выбрать",
    "     подходящий товар",
    "",
    "  1) Читайте состав. Вещества в нем перечислены по убыва-",
    "нию их доли в продукте: что стоит первым, того больше",
    "всего. Длинный список добавок - повод задуматься.",
    "  2) Смотрите на срок годности. Чем дольше продукт может",
    "храниться без холода, тем вероятнее, что в нем есть кон-",
    "серванты. Свежее молоко не хранится полгода.",
    "  3) Не доверяйте слишком яркому цвету. Ярко-красные кол-",
    "басы, неестественно зеленый горошек и пестрые конфеты",
    "чаще всего окрашены.",
    "  4) Для детей выбирайте продукты с коротким составом,",
    "а сладости и напитки с красителями давайте пореже.",
    "  5) Товар, привезенный из-за границы, должен иметь на",
    "упаковке сведения о составе на русском языке. Этого тре-",
    "буют правила продажи пищевых продуктов, действующие с",
    "1997 года. Если такой этикетки нет, вы вправе отказать-",
    "ся от покупки, а продавец обязан дать вам сведения о",
    "составе, изготовителе и сроке годности.",
    "",
    "  Домашняя кухня остается самым надежным способом знать,",
    "что вы едите: в ней добавки - это соль, сахар, уксус,",
    "пряности и травы, знакомые каждому.",
    "",
    "",
    "",
    "",
};
// One literal is one row of the list, so the count also catches two rows run together by a lost
// comma. Text added to the article has to be broken into rows by hand and the number changed with
// it.
static_assert(std::size(kAdditiveArticle) == 72);

// The modern table: product, grams per glass, per tablespoon, per teaspoon. The glass column has one
// more, empty, entry than the others.
struct Weight {
    // Becomes the row of ListBox7, the one column of the four that the user can select in.
    const char* product;
    // Kept as text, like the two spoon fields, because the table shows entries that are no plain
    // whole numbers, such as "-" or "2,5" with a decimal comma. Nothing calculates with them.
    const char* glass;
    const char* tablespoon;
    const char* teaspoon;
};
// The order here is the order on the screen. Entry i becomes row i of four separate lists, so a
// product and its three weights stay together as long as they are added in the same pass.
const Weight kWeights[] = {
    {"Мука пшеничная", "160", "25", "10"},
    {"Мука картофельная", "200", "30", "10"},
    {"Сухари молотые", "125", "15", "5"},
    {"Крупа гречневая", "210", "25", "-"},
    {"Крупа \"Геркулес\"", "90", "12", "-"},
    {"Крупа манная", "200", "25", "8"},
    {"Крупа перловая", "230", "25", "-"},
    {"Крупа ячневая", "180", "20", "-"},
    {"Рис", "230", "25", "-"},
    {"Саго", "180", "20", "-"},
    {"Пшено", "220", "25", "-"},
    {"Фасоль", "220", "-", "-"},
    {"Горох нелущеный", "200", "-", "-"},
    {"Горох лущеный", "230", "-", "-"},
    {"Чечевица", "210", "-", "-"},
    {"Толокно", "140", "-", "-"},
    {"Молоко цельное", "250", "18", "5"},
    {"Молоко сухое", "120", "20", "5"},
    {"Молоко сгущенное", "320", "30", "12"},
    {"Масло сливочное (топл.)", "240", "17", "5"},
    {"Сметана", "250", "25", "10"},
    {"Морковь средняя", "75", "-", "-"},
    {"Картофель средний", "100", "-", "-"},
    {"Лук средний", "75", "-", "-"},
    {"Огурец средний", "100", "-", "-"},
    {"Томат-паста", "-", "30", "10"},
    {"Томат-пюре", "220", "25", "8"},
    {"Петрушка", "50", "-", "-"},
    {"Сахар-песок", "200", "25", "10"},
    {"Соль", "325", "30", "10"},
    {"Уксус", "250", "18", "5"},
    {"Желатин (листик)", "2,5", "", "-"},
    {"Желатин (в порошке)", "", "15", "5"},
};

// The old table of measures and weights that the list holds until a file replaces it: the old
// Russian units, and a pound of common products in glasses of 250 ml by the modern table's weights.
const char* const kOldMeasures[] = {
    "     1 фунт = 409,5 г",
    "     1 гарнец = 3,28 л",
    "     1 четверик = 8 гарнцев = 26,24 л",
    "     1 стакан = 250 мл",
    "     1 золотник = 4,266 г",
    "     1 штоф = 1,23 л",
    "     1 лот = 12,8 г",
    "     1 фунт муки пшеничной — около 2,5 стакана",
    "     1 фунт картофельной муки — около 2 стаканов",
    "     1 фунт молотых сухарей — около 3,25 стакана",
    "     1 фунт топленого масла — около 1,75 стакана",
    "     1 фунт ячневой крупы — около 2,25 стакана",
    "     1 фунт гречневой крупы — около 2 стаканов",
    "     1 фунт манной крупы — около 2 стаканов",
    "     1 фунт риса — около 1,75 стакана",
    "     1 фунт пшена — около 1,75 стакана",
    "     1 фунт саго — около 2,25 стакана",
    "     1 фунт перловой крупы — около 1,75 стакана",
    "     1 фунт овсяных хлопьев — около 4,5 стакана",
    "     1 фунт толокна — около 3 стаканов",
    "     1 фунт фасоли — около 1,75 стакана",
    "     1 фунт лущеного гороха — около 1,75 стакана",
    "     1 фунт нелущеного гороха — около 2 стаканов",
    "     1 фунт чечевицы — около 2 стаканов",
    "     1 фунт сахарного песка — около 2 стаканов",
    "     1 фунт соли — около 1,25 стакана",
    "     1 фунт сметаны — около 1,75 стакана",
};
// The glass counts are fixed text, worked out as the pound divided by the glass weight in kWeights
// and rounded to a quarter: wheat flour gives 409,5 / 160 = 2,56, written as 2,5, and salt 409,5 /
// 325 = 1,26, written as 1,25. A weight changed in kWeights does not change them, so both tables
// have to be edited together.
static_assert(std::size(kOldMeasures) == 27);

// Takes the array by reference so that its length N is deduced and the loop covers exactly its
// entries; a plain pointer would not compile. The result has one string per literal in the same
// order, which the row pairing of the additive lists depends on.
template <std::size_t N> std::vector<std::string> CpLines(const char* const (&utf8)[N]) {
    std::vector<std::string> lines;
    for (const char* line : utf8)
        lines.push_back(snedaria::Cp(line));
    return lines;
}

// The parent owns the list, as usual for Qt widgets, so the returned pointer is for use and not
// for deleting. Coordinates are relative to the parent: a page for most lists, but Panel11 for the
// article.
TListBox* FixedList(QWidget* parent, int x, int y, int w, int h, const QFont& font) {
    auto* list = Place(new TListBox(parent), x, y, w, h);
    list->setFont(font);
    return list;
}

// The caption is a narrow literal holding UTF-8, hence the decoding by fromUtf8 before it reaches
// the label.
TFxLabel* Heading(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* heading = Place(new TFxLabel(parent, QString::fromUtf8(caption)), x, y, w, h);
    heading->setFont(PixelFont("System", 14, true));
    return heading;
}

// The headings of the tables page: teal letters revealed in random blocks.
TFxLabel* TableHeading(QWidget* parent, const char* caption) {
    // The position is fixed here, so the two headings of the page share one rectangle and the one
    // created later lies on top. Image11Click hides that upper one to bring out the other.
    auto* heading = Heading(parent, caption, 100, 4, 412, 26);
    heading->SetFontColor(QColor(0x00, 0x80, 0x80));
    heading->SetEffect(35);
    return heading;
}

// A command of the tables page: rotated captions under a transparent picture that takes the click.
constexpr int kCommandWidth = 92;
// Hands back two widgets: the panel through the reference, which lets the caller pass a member to
// be filled in, and the picture as the result, whose Click signal is connected later. The words
// are stacked from top to bottom in the order given.
TImage* TableCommand(QWidget* parent, TPanel*& panel, int top, const std::vector<const char*>& words) {
    // The commands form a column from x = 4 to 96, just left of the lists, which start at 100.
    // With a height of 108, the tops 4, 116 and 228 used by the caller leave gaps of 4 pixels.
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
        // Centred after the letters have been shrunk, since the width is final only now: a caption
        // 80 pixels wide starts at (92 - 80) / 2 = 6.
        caption->move((kCommandWidth - caption->width()) / 2, y);
        // Shares 96 pixels of the height among the words: four words stand at 6, 30, 54 and 78,
        // three at 6, 38 and 70, two at 6 and 54. An empty list of words never gets here, so the
        // division has no zero case.
        y += 96 / static_cast<int>(words.size());
    }
    // Created after the captions because later children of a Qt widget lie above earlier ones. It
    // repeats the size of the panel, so a click on a word lands on the picture too.
    auto* image = Place(new TImage(panel), 0, 0, 92, 108);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// Lists whose rows belong together keep the same top row: the scroll position of each is given to
// the others whenever it changes.
void ScrollTogether(const std::vector<TListBox*>& lists) {
    for (TListBox* list : lists) {
        // The list of pointers is captured by value, as the argument is a temporary that is gone
        // when the signal comes. Setting a partner's value makes that partner emit in turn, but
        // its handler then finds the values equal and the exchange ends. The sender itself is
        // skipped by the same comparison. With the list as context object, the connection goes
        // away together with it.
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [lists](int value) {
            for (TListBox* other : lists)
                if (other->verticalScrollBar()->value() != value)
                    other->verticalScrollBar()->setValue(value);
        });
    }
}

} // namespace

// Builds the three pages, stores their controls in members and connects the signals last.
// TabbedNotebook1 has to exist beforehand, and the method is meant to run once, since a second run
// would add the tabs again and overwrite the members. The handlers below work through these
// members, so they depend on this having run.
void TForm1::CreateReferencePanel() {
    // The pages start without a parent; addTab below puts them into the tab widget, which then
    // owns them and the controls placed on them.
    auto* additives = new QWidget;
    auto* barCode = new QWidget;
    auto* tables = new QWidget;
    TabbedNotebook1->addTab(additives, QStringLiteral("E-номера"));
    TabbedNotebook1->addTab(barCode, QStringLiteral("Штрих-код"));
    TabbedNotebook1->addTab(tables, QStringLiteral("Таблицы"));
    const QFont small = PixelFont("System", 11, true);

    // Page "E-номера".
    Panel9 = Place(new TPanel(additives), 4, 4, 512, 40);
    QFont boldItalic = PixelFont("System", 12, true);
    boldItalic.setItalic(true);
    // One sentence split over two labels with a hyphen at the break, so the two texts have to be
    // changed together. At y = 3 and 20, each 16 high, they end at 36 inside a panel of 40.
    Label9 =
        Place(new QLabel(QStringLiteral("Эти буквы на этикетках многих пищевых продуктов сделаны специаль-"),
                         Panel9),
              8, 3, 500, 16);
    Label10 =
        Place(new QLabel(QStringLiteral("но для потребителей, так как содержат ценную информацию."), Panel9),
              8, 20, 500, 16);
    Label9->setFont(boldItalic);
    Label10->setFont(boldItalic);
    // The two columns have equal heights and equal row counts, so one scroll value means the same
    // top row in both; ScrollTogether relies on that. The item height set below is likewise given
    // to both.
    ListBox1 = FixedList(additives, 4, 48, 180, 300, small);
    ListBox2 = FixedList(additives, 186, 48, 330, 300, small);
    for (auto* list : {ListBox1, ListBox2})
        list->setStyleSheet(QStringLiteral("QListWidget::item { height: 12px; }"));
    ListBox1->SetItems(CpLines(kAdditiveCodes));
    ListBox2->SetItems(CpLines(kAdditiveMeanings));
    Panel10 = Place(new TPanel(additives), 4, 352, 40, 34);
    BitBtn19 = Place(new TBitBtn(Panel10, QString()), 4, 3, 32, 28);
    BitBtn19->SetGlyph("g-book");
    BitBtn19->setToolTip(QStringLiteral("Статья о пищевых добавках"));
    // Covers exactly the area of the two lists: from 4 to 516 across and from 48 to 348 down.
    // Being created after them it lies above them, so showing or hiding this one panel switches
    // between table and article. Its button sits on Panel10 at y = 352, below the covered area,
    // and stays within reach in both states.
    Panel11 = Place(new TPanel(additives), 4, 48, 512, 300);
    GifImage3 = Place(new TGifImage(Panel11), 2, 2, 508, 296);
    GifImage3->SetStretch(true);
    // Created after GifImage3 and in the same corner, so the text lies over the picture, and
    // hiding the list uncovers it. The list ends at y = 262, which leaves the strip underneath for
    // BitBtn20.
    ListBox3 = FixedList(Panel11, 2, 2, 508, 260, small);
    ListBox3->setFrameShape(QFrame::NoFrame);
    ListBox3->setStyleSheet(QStringLiteral("QListWidget { background: #800000; color: #00FF00; }"));
    ListBox3->SetItems(CpLines(kAdditiveArticle));
    BitBtn20 = Place(new TBitBtn(Panel11, QString()), 476, 266, 30, 28);
    BitBtn20->SetGlyph("g-list");
    BitBtn20->setToolTip(QStringLiteral("Убрать или показать текст"));
    // The page opens with the additive table; the first click on BitBtn19 brings up the article.
    Panel11->hide();

    // Page "Штрих-код".
    Image4 = Place(new TImage(barCode), 10, 10, 180, 120);
    Image4->SetStretch(true);
    Image4->SetPicture(ResourceImage("barcode"));
    // The lines are centred by the memo (below), not by leading blanks, which pushed their ends out.
    Memo5 =
        FixedTextMemo(barCode, 200, 10, 312, 120,
                      {"Первые две (3) цифры обозначают страну", "производителя", "Следующие 5 - код товара",
                       "Последняя - контрольная цифра", "Должно быть ровно 13 цифр", ""});
    Memo5->SetColors(QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0));
    FxLabel1 = Heading(barCode, "Введите первые 3 цифры кода", 10, 142, 250, 28);
    Edit2 = Place(new QLineEdit(barCode), 270, 144, 160, 24); // room for all 13 digits
    Edit2->setFrame(false);
    Edit2->setFont(PixelFont("System", 16, true));
    Edit2->setToolTip(QStringLiteral("Первые цифры штрих-кода с упаковки"));
    // Digits only, up to a whole EAN-13 code: nothing else can be typed or pasted.
    Edit2->setMaxLength(static_cast<int>(snedaria::kEan13Digits));
    // The star lets the empty text through as well, so the field can be cleared. Edit2 is the
    // parent of the validator and deletes it along with itself.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit2));
    // The country, and under it, for a whole code, what its check digit says.
    Panel18 = Place(new TPanel(barCode), 10, 174, 502, 50);
    // Two lines of 19-pixel letters take about 38 of the 50 pixels of height. Edit2Change needs
    // that room when it puts the check-digit verdict under the country.
    Panel18->setFont(PixelFont("System", 19, true));
    Image5 = Place(new TImage(barCode), 10, 226, 100, 122);
    Image5->SetStretch(true);
    Memo6 = FixedTextMemo(barCode, 116, 226, 396, 122,
                          {"Приобретая товары, обращайте внимание на наличие",
                           "подобного штрих-кода на упаковке, это даст вам",
                           "возможность защитить себя от подделок.",
                           "Особенно важно проверить код на упаковках", "продуктов питания", ""});
    Memo6->SetColors(QColor(0xB4, 0xB4, 0xB4), QColor(0, 0, 0));
    CentreLines(Memo6);
    // Slightly smaller letters than the other fixed texts, so that both show whole; laid out to the
    // memo's width, which is what centres their lines.
    for (TMemo* memo : {Memo5, Memo6}) {
        memo->setFont(PixelFont("System", 12, true));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Starts from the document's current option, after the wrap mode has been set, and changes
        // the alignment alone; a fresh QTextOption would throw away the other settings.
        QTextOption centred = memo->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        memo->document()->setDefaultTextOption(centred);
    }

    // Page "Таблицы": the modern table under the old one, which is shown at start.
    FxLabel4 = TableHeading(tables, "Современная таблица весов");
    const char* headings[] = {"Название", "Стакан", "Ст. лож.", "Ч. ложка"};
    // Addresses of the members, so that the loop can store each label in its own one. This array,
    // the texts and the x positions are read with the same index and must keep the same order and
    // length.
    TMyLabelRotate** rotated[] = {&MyLabelRotate10, &MyLabelRotate11, &MyLabelRotate12, &MyLabelRotate13};
    const int headingX[] = {150, 300, 372, 444};
    for (int i = 0; i < 4; ++i) {
        auto* label = new TMyLabelRotate(tables);
        label->setFont(PixelFont("System", 12, true));
        label->SetCaption(QString::fromUtf8(headings[i]));
        LabelStyle style;
        // The first heading stands level above the wide product column. The other three are
        // turned, as their columns are about 70 pixels wide, and start higher up, at y = 34
        // instead of 66; their x positions are those of the columns below them.
        style.Angle = i == 0 ? 0 : 58;
        label->SetLabelStyle(style);
        label->move(headingX[i], i == 0 ? 66 : 34);
        *rotated[i] = label;
    }
    // Together the four columns run from 100 to 512 and end at y = 330, the same right and bottom
    // edges as ListBox6, which therefore covers them completely while it is shown.
    ListBox7 = FixedList(tables, 100, 90, 198, 240, small);
    ListBox8 = FixedList(tables, 300, 90, 70, 240, small);
    ListBox9 = FixedList(tables, 372, 90, 70, 240, small);
    ListBox10 = FixedList(tables, 444, 90, 68, 240, small);
    ListBox8->setToolTip(QStringLiteral("Стакан, 250 куб. см."));
    ListBox9->setToolTip(QStringLiteral("Столовая ложка"));
    ListBox10->setToolTip(QStringLiteral("Чайная ложка"));
    // One pass adds one row to every column, which keeps row i of the four lists on the same
    // product.
    for (const auto& w : kWeights) {
        ListBox7->AddItem(snedaria::Cp(w.product));
        ListBox8->AddItem(snedaria::Cp(w.glass));
        ListBox9->AddItem(snedaria::Cp(w.tablespoon));
        ListBox10->AddItem(snedaria::Cp(w.teaspoon));
    }
    // Gives this column 34 rows against 33 in the others. Rows are chosen through ListBox7, whose
    // indexes run from 0 to 32, so this last one is never highlighted by ListBox7Click.
    ListBox8->AddItem("");
    // A disabled list takes no mouse or key input, yet calls from code still work on it:
    // ListBox7Click can set its row and ScrollTogether its scroll position.
    for (auto* column : {ListBox8, ListBox9, ListBox10})
        column->setEnabled(false);
    // This heading and ListBox6 have to be created after the modern table, because they hide it by
    // lying on top. Created earlier, they would end up underneath and the page would not open with
    // the old table.
    FxLabel3 = TableHeading(tables, "Старинная таблица мер и весов");
    ListBox6 = FixedList(tables, 100, 34, 412, 296, PixelFont("System", 12, true));
    // Built-in text, so the page has content before any file is read. The first successful click
    // on Image3 or Image10 replaces it, and nothing puts it back later.
    ListBox6->SetItems(CpLines(kOldMeasures));

    Image3 = TableCommand(tables, Panel2, 4, {"Старинная", "Меры", "и", "Веса"});
    Image10 = TableCommand(tables, Panel3, 116, {"Старинная", "Сравнительная"});
    Image11 = TableCommand(tables, Panel4, 228, {"Современная", "Таблица", "Весов"});
    Image3->setToolTip(QStringLiteral("Старинная таблица мер и весов"));
    Image10->setToolTip(QStringLiteral("Старинная сравнительная таблица"));
    Image11->setToolTip(QStringLiteral("Современная таблица весов"));
    Animated3 = Place(new TAnimated(tables), 359, 334, 153, 53);
    Animated3->SetBitMap(ResourceImage("anim-tables"));
    Animated3->SetFrameCount(4);
    Animated3->SetInterval(150);
    Animated3->SetFrame(0);
    // Playing is switched on last, when the picture, the number of frames, the interval and the
    // first frame are in place.
    Animated3->SetPlay(true);

    // A row chosen by the mouse or the keys highlights its partner; scrolling one column by the
    // wheel, the keys or its scroll bar scrolls its partners with it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm1::ListBox1Click);
    connect(ListBox2, &QListWidget::currentRowChanged, this, &TForm1::ListBox2Click);
    ScrollTogether({ListBox1, ListBox2});
    // The disabled value columns are included because they cannot be scrolled by hand; they follow
    // ListBox7.
    ScrollTogether({ListBox7, ListBox8, ListBox9, ListBox10});
    connect(BitBtn19, &QPushButton::clicked, this, &TForm1::BitBtn19Click);
    connect(BitBtn20, &QPushButton::clicked, this, &TForm1::BitBtn20Click);
    connect(Image3, &TImage::Click, this, &TForm1::Image3Click);
    connect(Image10, &TImage::Click, this, &TForm1::Image10Click);
    connect(Image11, &TImage::Click, this, &TForm1::Image11Click);
    connect(ListBox7, &QListWidget::currentRowChanged, this, &TForm1::ListBox7Click);
    // textChanged also fires when code sets the text, so the lookup follows such changes too.
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
}

// The code and its meaning are highlighted together.
void TForm1::ListBox1Click() {
    // Setting the row makes ListBox2 signal and call ListBox2Click, which finds the rows equal and
    // does nothing. Choosing row 7 thus leads to one change in the partner and no endless exchange
    // between the two.
    if (ListBox2->currentRow() != ListBox1->currentRow())
        ListBox2->setCurrentRow(ListBox1->currentRow());
}

// The mirror of ListBox1Click, so a choice may start in either column.
void TForm1::ListBox2Click() {
    if (ListBox1->currentRow() != ListBox2->currentRow())
        ListBox1->setCurrentRow(ListBox2->currentRow());
}

// Asks isHidden, which tells whether the panel itself was hidden, and not isVisible, which is also
// false while a parent such as an unselected page is hidden. The toggle therefore does not depend
// on what is on the screen.
void TForm1::BitBtn19Click() {
    Panel11->setVisible(Panel11->isHidden());
}

// Toggles the text alone. The button is a child of Panel11 and not of the list, so it remains
// there to bring the text back.
void TForm1::BitBtn20Click() {
    ListBox3->setVisible(ListBox3->isHidden());
}

namespace {

// Replaces the old tables' list by a file of the data; a file that cannot be read leaves the list and
// its heading as they were.
bool LoadTable(TListBox* list, const std::string& name) {
    // The result tells the callers whether the heading may be changed. The file is read completely
    // before SetItems is called, so an exception from the reading leaves the rows untouched.
    return RunEvent([&] {
        try {
            list->SetItems(snedaria::ReadAllLines(name));
        } catch (const snedaria::IoError&) {
            // Turns the low-level error into one whose message names the file; other exceptions
            // pass through unchanged.
            throw snedaria::AppError("Cannot open file " + name);
        }
    });
}

} // namespace

// The list is shown before loading, because Image11Click may have hidden it. If loading fails, the
// earlier rows reappear under the heading that belongs to them, since the caption changes after
// success alone.
void TForm1::Image3Click() {
    FxLabel3->show();
    ListBox6->show();
    if (LoadTable(ListBox6, App().DataRoot + snedaria::layout::kOldMeasures))
        FxLabel3->SetCaption(QStringLiteral("Старинная таблица мер и весов"));
}

// Uses the same list and heading as Image3Click, so the two old tables replace each other, and
// each click reads its file again. The modern table of kWeights is not involved.
void TForm1::Image10Click() {
    FxLabel3->show();
    ListBox6->show();
    if (LoadTable(ListBox6, App().DataRoot + snedaria::layout::kModernMeasures))
        FxLabel3->SetCaption(QStringLiteral("Старинная сравнительная таблица"));
}

// Loads nothing: the modern table has been lying underneath since the page was built, and taking
// away the two upper controls uncovers it. Their contents are kept for the next time they are
// shown.
void TForm1::Image11Click() {
    FxLabel3->hide();
    ListBox6->hide();
}

// The value columns are disabled, so a row is chosen through the product name only.
void TForm1::ListBox7Click() {
    // The value is -1 when no row is current; passed on, it leaves the value columns without a
    // current row as well.
    const int row = ListBox7->currentRow();
    for (auto* column : {ListBox8, ListBox9, ListBox10})
        column->setCurrentRow(row);
}

// The country of the typed digits, looked up again on every change of the text.
void TForm1::Edit2Change() {
    RunEvent([this] {
        // Digits take one byte each in this string, so its size is the number of digits, which
        // both the lookup and the check-digit test go by.
        const std::string typed = ToCp(Edit2->text());
        // Read afresh for each change, so nothing is cached and an edited table takes effect at
        // the next key. An IoError leaves the lambda here, before SetCaption, and the panel keeps
        // its earlier text.
        const auto table = snedaria::ReadBarCodeTable(App().DataRoot);
        const auto country = snedaria::FindBarCodeCountry(table, typed);
        QString caption = country ? FromCp(*country) : QString();
        // Tests whether there is a verdict at all, not whether it is favourable: a wrong check
        // digit gives an optional holding false and still enters the block. Codes shorter than 13
        // digits skip it and show the country alone.
        if (const auto right = snedaria::Ean13CheckDigitRight(typed)) {
            // For 4600000000000 the first 12 digits give 8 while the last digit is 0, so the text
            // names 8 as the expected digit.
            const QString verdict =
                *right ? QStringLiteral("Контрольная цифра верна")
                       : QStringLiteral("Контрольная цифра неверна, должна быть %1")
                             .arg(snedaria::Ean13CheckDigit(std::string_view(typed).substr(0, 12)));
            // The verdict does not depend on the country: with no matching prefix it stands alone,
            // otherwise it goes on a second line.
            caption = caption.isEmpty() ? verdict : caption + '\n' + verdict;
        }
        // Also reached with an empty caption, which clears the country of the previous digits as
        // soon as the new ones match nothing.
        Panel18->SetCaption(caption);
    });
}
