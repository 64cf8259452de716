// The print manager window and the three adders, driven through their handlers; prints go into PDF
// files that are read back with pdftotext.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "core/Paths.h"
#include "library/ArticleWindow.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Outline.h"
#include "platform/PrinterOutput.h"
#include "printing/PrintManagerWindow.h"
#include "shopping/ServingsColumn.h"
#include "support/CpLines.h"
#include "support/FormsFixture.h"
#include "support/FullDisk.h"
#include "support/PdfText.h"
#include "support/ServingsTyping.h"
#include "userbook/CookbookWindow.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;
namespace fs = std::filesystem;

namespace {

using testing_support::PdfPages;
using testing_support::PdfTextLines;

std::string RunCommand(const std::string& command) {
    return testing_support::CommandOutput(command);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The printed rows of a PDF, top to bottom, from pdftotext's word boxes (in points).
struct Row {
    int page; // from 0
    double x, top, height;
    std::string firstWord;
};
struct PdfLayout {
    double pageHeight = 0;
    std::vector<Row> rows;
};
PdfLayout PdfRows(const fs::path& pdf) {
    std::string xml = RunCommand("pdftotext -enc UTF-8 -bbox " + Quoted(pdf) + " -");
    static const std::regex pageTag(R"re(<page width="[0-9.]+" height="([0-9.]+)">)re");
    static const std::regex wordTag(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    PdfLayout layout;
    int page = -1;
    std::size_t from = 0;
    for (std::size_t nl; (nl = xml.find('\n', from)) != std::string::npos; from = nl + 1) {
        std::string line = xml.substr(from, nl - from);
        std::smatch m;
        if (std::regex_search(line, m, pageTag)) {
            ++page;
            layout.pageHeight = std::stod(m[1]);
        } else if (std::regex_search(line, m, wordTag)) {
            double x = std::stod(m[1]), top = std::stod(m[2]), bottom = std::stod(m[3]);
            auto& rows = layout.rows;
            if (!rows.empty() && rows.back().page == page && std::abs(rows.back().top - top) < 0.5)
                continue; // a further word of the same row
            rows.push_back({page, x, top, bottom - top, m[4]});
        }
    }
    return layout;
}

class PrintWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("db/base.dba",
                   Lines({"@@@@@-START-@@@@@", "Борщ", "borsch.gif", "*", "#####-LIST-######", "Свекла 2 шт.",
                          "", "Капуста 300 г.", "", "Варить час.", "@@@@@-STOP-@@@@@@"}));
        data.Write("db/Secret.db", Lines({"####", "Совет", "Соль кладут", "", "в конце.", "####"}));
        // Indexes that list no recipe: every entry is looked up in base.dba.
        data.Write("list.lst", "");
        data.WriteEmptyIndexes();
        data.Write("xdg/snedaria/drive_c/broskar/User.db",
                   Lines({"####", "Мой пирог", " ", "Мука 200 г.", "####"}));
        Start();
        answers.Clear();
    }

    void Queue(const char* title, const std::string& source) {
        auto& q = App().PrintQueue;
        q.Title[q.Count] = Utf8ToCp1251(title);
        q.SourceFile[q.Count] = source;
        ++q.Count;
    }
    void QueueAllKinds() {
        Queue("Борщ", "db\\base.dba");
        Queue("Совет", "db\\Secret.db");
        Queue("Мой пирог", "c:\\broskar\\User.db");
    }
    std::vector<std::string> Listed() const { return Form9->ListBox1->Items(); }
    std::vector<std::string> QueuedTitles() const {
        const auto& q = App().PrintQueue;
        return {q.Title.begin(), q.Title.begin() + q.Count};
    }

    // Prints and returns the PDF written.
    fs::path Print() {
        answers.Clear();
        Form9->BitBtn4Click();
        return Form9->LastPdfFile();
    }

    PdfPrintingOnly pdfOnly;
};

const Row* FindRow(const PdfLayout& layout, const std::string& firstWord) {
    for (const auto& row : layout.rows)
        if (row.firstWord == firstWord)
            return &row;
    return nullptr;
}

TEST_F(PrintWindowTest, ActivationFollowsTheQueue) {
    Form9->FormCreate();
    EXPECT_FALSE(Form9->BitBtn4->isEnabled());
    EXPECT_FALSE(Form9->BitBtn1->isEnabled());
    EXPECT_FALSE(Form9->BitBtn2->isEnabled());
    EXPECT_TRUE(Listed().empty());

    QueueAllKinds();
    Form9->FormCreate();
    EXPECT_EQ(Listed(), testing_support::CpLines({"Борщ", "Совет", "Мой пирог"}));
    EXPECT_TRUE(Form9->BitBtn4->isEnabled());
    EXPECT_TRUE(Form9->BitBtn1->isEnabled());
    EXPECT_TRUE(Form9->BitBtn2->isEnabled());
    // Activating again shows the queue once, not twice.
    Form9->FormCreate();
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(PrintWindowTest, RemovingTheFirstOfThreeKeepsTheOthersInOrderAndPrintsThem) {
    QueueAllKinds();
    Form9->FormCreate();
    Form9->ListBox1->setCurrentRow(0);
    Form9->BitBtn1Click();
    EXPECT_EQ(QueuedTitles(), testing_support::CpLines({"Совет", "Мой пирог"}));
    EXPECT_EQ(App().PrintQueue.SourceFile[0], "db\\Secret.db");
    EXPECT_EQ(App().PrintQueue.SourceFile[1], "c:\\broskar\\User.db");
    EXPECT_EQ(Listed(), testing_support::CpLines({"Совет", "Мой пирог"}));
    EXPECT_TRUE(Form9->BitBtn4->isEnabled());

    auto lines = PdfTextLines(Print());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Борщ"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Совет"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Мой пирог"), 1);
}

TEST_F(PrintWindowTest, RemovingWithoutASelectionChangesNothing) {
    QueueAllKinds();
    Form9->FormCreate();
    Form9->ListBox1->clearSelection();
    Form9->BitBtn1Click();
    EXPECT_EQ(QueuedTitles(), testing_support::CpLines({"Борщ", "Совет", "Мой пирог"}));
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(PrintWindowTest, RemovingTheLastEntryDisablesTheCommands) {
    Queue("Совет", "db\\Secret.db");
    Form9->FormCreate();
    Form9->ListBox1->setCurrentRow(0);
    Form9->BitBtn1Click();
    EXPECT_EQ(App().PrintQueue.Count, 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Form9->BitBtn4->isEnabled());
    EXPECT_FALSE(Form9->BitBtn1->isEnabled());
    EXPECT_FALSE(Form9->BitBtn2->isEnabled());
}

// The three commands that queue a text, each made ready to queue its own.
struct Adder {
    const char* name;
    std::function<void()> prepare, add;
    const char* title;
    std::string source;
};

std::vector<Adder> Adders() {
    return {
        {"MainWindow",
         [] {
             App().CurrentRecipeBase = "Cupi.Dba";
             Form1->Outline1->SelectItem(2);
         },
         [] { Form1->BitBtn12Click(); }, "Борщ", "db\\base.dba"},
        {"ArticleWindow",
         [] {
             App().ActiveCollection.File = "db\\Secret.db";
             Form4->Label1->setText(QStringLiteral("Совет"));
         },
         [] { Form4->BitBtn2Click(); }, "Совет", "db\\Secret.db"},
        {"PersonalCookbook", [] { Form6->Outline1->SelectItem(1); }, [] { Form6->BitBtn4Click(); },
         "Мой пирог", "c:\\broskar\\User.db"},
    };
}

TEST_F(PrintWindowTest, TheEleventhEntryIsRefusedByEveryAdder) {
    for (const auto& adder : Adders()) {
        SCOPED_TRACE(adder.name);
        App().PrintQueue = {};
        for (int i = 0; i < 9; ++i)
            Queue("Совет", "db\\Secret.db");
        adder.prepare();
        answers.Clear();
        adder.add();
        EXPECT_TRUE(answers.Texts().empty());
        ASSERT_EQ(App().PrintQueue.Count, 10);
        EXPECT_EQ(App().PrintQueue.Title[9], Utf8ToCp1251(adder.title));
        EXPECT_EQ(App().PrintQueue.SourceFile[9], adder.source);

        snedaria::PrintQueueState before = App().PrintQueue;
        adder.add();
        EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Нельзя распечатать сразу более 10 статей"});
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].type, TMsgDlgType::mtError);
        EXPECT_EQ(App().PrintQueue.Count, 10);
        EXPECT_EQ(App().PrintQueue.Title, before.Title);
        EXPECT_EQ(App().PrintQueue.SourceFile, before.SourceFile);

        // Emptied, the queue takes the same text as its first entry.
        Form9->FormCreate();
        Form9->BitBtn2Click();
        EXPECT_EQ(App().PrintQueue.Count, 0);
        EXPECT_TRUE(Listed().empty());
        EXPECT_FALSE(Form9->BitBtn4->isEnabled());
        adder.add();
        ASSERT_EQ(App().PrintQueue.Count, 1);
        EXPECT_EQ(App().PrintQueue.Title[0], Utf8ToCp1251(adder.title));
        EXPECT_EQ(App().PrintQueue.SourceFile[0], adder.source);
    }
}

TEST_F(PrintWindowTest, PrintsHeaderTitlesAndTextsIntoAPdfInTheWorkingFolder) {
    QueueAllKinds();
    fs::path pdf = Print();
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_EQ(fs::canonical(pdf.parent_path()), fs::canonical(snedaria::ResolvePath("c:\\broskar\\")));
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_NE(answers.Texts()[0].find(pdf.string()), std::string::npos) << answers.Texts()[0];
    EXPECT_EQ(answers.Texts()[0].rfind("Принтер не найден.", 0), 0u) << answers.Texts()[0];
    EXPECT_TRUE(data.NoScratchFiles());
    EXPECT_EQ(App().PrintQueue.Count, 3);

    // The recipe without its empty lines; the article with its empty line; the personal record.
    auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> want = {
        "Снедария .версия 1.0.", "Борщ",     "Свекла 2 шт.", "Капуста 300 г.", "Варить час.", "Совет",
        "Соль кладут",           "в конце.", "Мой пирог",    "Мука 200 г."};
    EXPECT_EQ(PdfTextLines(pdf), want);
    ASSERT_GE(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][1], "Борщ") << "a title starts at the left edge";

    PdfLayout layout = PdfRows(pdf);
    const Row *header = FindRow(layout, "Снедария"), *title = FindRow(layout, "Борщ"),
              *beet = FindRow(layout, "Свекла"), *cabbage = FindRow(layout, "Капуста"),
              *cook = FindRow(layout, "Варить"), *advice = FindRow(layout, "Совет"),
              *salt = FindRow(layout, "Соль"), *end = FindRow(layout, "в"), *mine = FindRow(layout, "Мой"),
              *flour = FindRow(layout, "Мука");
    for (const Row* row : {header, title, beet, cabbage, cook, advice, salt, end, mine, flour})
        ASSERT_NE(row, nullptr);

    // Text lines stand three spaces of the normal font in; the header sixteen spaces of the font six
    // points larger (10.5 and 16.5 points), so the two indents are in that proportion.
    const double textIndent = beet->x - title->x, headerIndent = header->x - title->x;
    ASSERT_GT(textIndent, 0.0);
    for (const Row* row : {cabbage, cook, salt, end, flour})
        EXPECT_NEAR(row->x - title->x, textIndent, 0.01);
    EXPECT_NEAR(headerIndent / textIndent, (16 * 16.5) / (3 * 10.5), 0.05);
    EXPECT_NEAR(header->height / beet->height, 16.5 / 10.5, 0.02);
    EXPECT_NEAR(title->height, header->height, 0.01);

    // One printed line after another: the recipe's text lines follow each other; the article's
    // empty line takes a line of its own; the personal record starts with its line of one space.
    const double step = cabbage->top - beet->top;
    EXPECT_NEAR(cook->top - cabbage->top, step, 0.01);
    EXPECT_NEAR(end->top - salt->top, 2 * step, 0.01);
    EXPECT_NEAR((flour->top - mine->top) - (salt->top - advice->top), step, 0.01);
}

TEST_F(PrintWindowTest, PrintingTwiceGivesTheSamePagesInTwoFiles) {
    QueueAllKinds();
    fs::path first = Print();
    fs::path second = Print();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_regular_file(first));
    EXPECT_TRUE(fs::is_regular_file(second));
    auto pages = PdfPages(first);
    EXPECT_FALSE(pages.empty());
    EXPECT_EQ(PdfPages(second), pages);
    EXPECT_EQ(App().PrintQueue.Count, 3);
}

TEST_F(PrintWindowTest, ALongLineGoesOnInTheNextLineBrokenBetweenCharacters) {
    std::string longLine;
    for (int i = 0; longLine.size() < 240; ++i)
        longLine += "строка" + std::to_string(i) + "-";
    std::string cpLine = Utf8ToCp1251(longLine).substr(0, 255);
    data.Write("db/Long.db", Lines({"####", "Длинная", snedaria::Cp1251ToUtf8(cpLine), "####"}));
    Queue("Длинная", "db\\Long.db");
    fs::path pdf = Print();
    auto lines = PdfTextLines(pdf);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Длинная");
    std::string joined;
    for (std::size_t i = 2; i < lines.size(); ++i)
        joined += lines[i];
    EXPECT_EQ(joined, snedaria::Cp1251ToUtf8(cpLine));

    // The continuation starts at the left edge, not three spaces in.
    PdfLayout layout = PdfRows(pdf);
    const Row* title = FindRow(layout, "Длинная");
    ASSERT_NE(title, nullptr);
    ASSERT_GE(layout.rows.size(), 4u);
    EXPECT_GT(layout.rows[2].x, title->x);
    EXPECT_NEAR(layout.rows[3].x, title->x, 0.01);
}

TEST_F(PrintWindowTest, ALongTextGoesOnOnANewPageNearTheBottom) {
    std::vector<std::string> article = {"####", "Много строк"};
    const int count = 80;
    char number[16];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(number, sizeof number, "%03d", i);
        article.push_back(std::string("строка ") + number);
    }
    article.push_back("####");
    data.Write("db/Many.db", Lines(article));
    Queue("Много строк", "db\\Many.db");
    fs::path pdf = Print();

    std::vector<std::string> want = {"Снедария .версия 1.0.", "Много строк"};
    for (int i = 1; i <= count; ++i) {
        std::snprintf(number, sizeof number, "%03d", i);
        want.push_back(std::string("строка ") + number);
    }
    EXPECT_EQ(PdfTextLines(pdf), want);

    PdfLayout layout = PdfRows(pdf);
    ASSERT_EQ(PdfPages(pdf).size(), 2u);
    const Row *first = &layout.rows.front(), *lastOfPage1 = nullptr, *firstOfPage2 = nullptr;
    for (const auto& row : layout.rows) {
        if (row.page == 0)
            lastOfPage1 = &row;
        else if (!firstOfPage2)
            firstOfPage2 = &row;
    }
    ASSERT_NE(lastOfPage1, nullptr);
    ASSERT_NE(firstOfPage2, nullptr);
    // The second page starts at its top; the first was filled to about two lines above its bottom
    // margin (the margins are as wide as the space above the first line).
    const double step = layout.rows[3].top - layout.rows[2].top, margin = first->top;
    EXPECT_NEAR(firstOfPage2->top, margin, step);
    const double bottom = layout.pageHeight - margin;
    EXPECT_LE(lastOfPage1->top + lastOfPage1->height, bottom - step);
    EXPECT_GE(lastOfPage1->top, bottom - 4 * step);
}

// Every word box of a PDF with its page's size, in points.
struct WordBox {
    double pageWidth, pageHeight, xMin, yMin, xMax, yMax;
    std::string word;
};
std::vector<WordBox> PdfWordBoxes(const fs::path& pdf) {
    std::string xml = RunCommand("pdftotext -enc UTF-8 -bbox " + Quoted(pdf) + " -");
    static const std::regex pageTag(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex wordTag(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<WordBox> boxes;
    double width = 0, height = 0;
    std::size_t from = 0;
    for (std::size_t nl; (nl = xml.find('\n', from)) != std::string::npos; from = nl + 1) {
        std::string line = xml.substr(from, nl - from);
        std::smatch m;
        if (std::regex_search(line, m, pageTag)) {
            width = std::stod(m[1]);
            height = std::stod(m[2]);
        } else if (std::regex_search(line, m, wordTag)) {
            boxes.push_back(
                {width, height, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
    }
    return boxes;
}

// A page full to its bottom and lines as wide as the page: no word comes nearer than 15 mm to any
// edge of the sheet.
TEST_F(PrintWindowTest, PrintedTextKeepsMarginsOfAtLeastFifteenMillimetres) {
    std::vector<std::string> article = {"####", "Поля"};
    std::string wide; // 180 characters, twice what a line of the page holds
    for (int i = 0; i < 12; ++i)
        wide += "широкая-строка-";
    for (int i = 1; i <= 70; ++i)
        article.push_back("строка " + std::to_string(i));
    article.push_back(wide);
    article.push_back("####");
    data.Write("db/Wide.db", Lines(article));
    Queue("Поля", "db\\Wide.db");
    fs::path pdf = Print();
    ASSERT_FALSE(pdf.empty()) << (answers.Texts().empty() ? "" : answers.Texts().front());
    ASSERT_GE(PdfPages(pdf).size(), 2u);
    const auto boxes = PdfWordBoxes(pdf);
    ASSERT_GT(boxes.size(), 70u);
    const double margin = 15.0 / 25.4 * 72.0; // points
    double nearestBottom = 1e9, nearestRight = 1e9;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.word);
        EXPECT_GE(b.xMin, margin);
        EXPECT_GE(b.yMin, margin);
        EXPECT_LE(b.xMax, b.pageWidth - margin);
        EXPECT_LE(b.yMax, b.pageHeight - margin);
        nearestBottom = std::min(nearestBottom, b.pageHeight - b.yMax);
        nearestRight = std::min(nearestRight, b.pageWidth - b.xMax);
    }
    // The page is used: the full page and the broken line come within a few lines of their margins.
    EXPECT_LT(nearestBottom, margin + 80);
    EXPECT_LT(nearestRight, margin + 40);
}

TEST_F(PrintWindowTest, AMissingSourceEndsThePrintBeforeAnyPage) {
    Queue("Совет", "db\\Secret.db");
    Queue("Щи", "db\\Gone.Dba");
    fs::path pdf = Print();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "db/Gone.Dba")});
    EXPECT_TRUE(pdf.empty());
    EXPECT_TRUE(data.NoScratchFiles());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(snedaria::ResolvePath("c:\\broskar\\"), ec))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
    EXPECT_EQ(App().PrintQueue.Count, 2);
}

// A working folder whose disk gives out under the PDF: the standard error box names the file, and
// nothing says that the pages were saved.
TEST_F(PrintWindowTest, APdfThatCannotBeWrittenWholeIsReportedWithItsName) {
    Queue("Борщ", "db\\base.dba");
    Queue("Совет", "db\\Secret.db");
    Form9->FormCreate();
    const fs::path work = snedaria::ResolvePath(App().WorkDir);
    for (const auto& told : testing_support::PrintOnDisksThatFill(work, answers, [&] { Print(); })) {
        SCOPED_TRACE(told.disk);
        EXPECT_TRUE(told.pdfsLeft.empty()) << "a torn PDF is left: " << told.pdfsLeft.front();
        ASSERT_EQ(told.texts.size(), 1u);
        EXPECT_EQ(told.texts[0].rfind("Disk write error\n" + work.string() + "/Печать-", 0), 0u)
            << told.texts[0];
        EXPECT_NE(told.texts[0].find(".pdf"), std::string::npos) << told.texts[0];
        EXPECT_EQ(App().PrintQueue.Count, 2);
    }
    // The same folder with room again prints and says so.
    EXPECT_TRUE(fs::is_regular_file(Print()));
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_EQ(answers.Texts()[0].rfind("Принтер не найден. Страницы сохранены в файл", 0), 0u);
}

TEST_F(PrintWindowTest, TheMainWindowPrintButtonOpensTheManager) {
    Form1->BitBtn5Click();
    EXPECT_TRUE(Form9->isVisible());
    Form9->BitBtn3Click();
    EXPECT_FALSE(Form9->isVisible());
}

} // namespace

namespace {

class ScaledPrintTest : public PrintWindowTest {
protected:
    void TypeServings(int row, const char* servings) {
        testing_support::TypeServings(*Form9->Servings, row, servings);
    }
};

} // namespace

TEST_F(ScaledPrintTest, ARecipeWhoseServingsWereChangedPrintsItsAmountsForThem) {
    data.Write("db/soup.dba", Lines({"@@@@@-START-@@@@@", "Суп", "", "", "#####-LIST-######",
                                     "На 4 порции:", "Картофель — 400 г", "Лук репчатый — 1 шт.", "  ",
                                     "  1. Варите 20 минут.", "@@@@@-STOP-@@@@@@"}));
    Queue("Суп", "db\\soup.dba");
    Queue("Борщ", "db\\base.dba");
    Form9->show();
    Form9->FormCreate();
    TypeServings(0, "8");
    fs::path pdf = Print();
    ASSERT_FALSE(pdf.empty());
    // Kept where SNEDARIA_SCREENSHOTS names a folder, for looking at the page.
    if (const char* folder = std::getenv("SNEDARIA_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(folder) / "scaled-print.pdf", fs::copy_options::overwrite_existing);
    EXPECT_EQ(PdfTextLines(pdf),
              (std::vector<std::string>{"Снедария .версия 1.0.", "Суп",
                                        "На 8 порций:", "(пересчитано на 8 порций из 4)", "Картофель — 800 г",
                                        "Лук репчатый — 2 шт.", "1. Варите 20 минут.", "Борщ", "Свекла 2 шт.",
                                        "Капуста 300 г.", "Варить час."}));
    // Its own servings again: printed as the book writes it.
    TypeServings(0, "4");
    pdf = Print();
    ASSERT_FALSE(pdf.empty());
    const auto lines = PdfTextLines(pdf);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "На 4 порции:");
    EXPECT_EQ(lines[3], "Картофель — 400 г");
}
