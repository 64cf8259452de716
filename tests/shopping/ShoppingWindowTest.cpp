// The servings beside the print manager's recipes and the shopping list window it opens, driven by
// clicks and keys; the list's print goes into a PDF file that is read back with pdftotext.
#include "app/Forms.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/PrinterOutput.h"
#include "printing/PrintManagerWindow.h"
#include "shopping/ServingsColumn.h"
#include "shopping/ShoppingListWindow.h"
#include "support/FormsFixture.h"
#include "support/FullDisk.h"
#include "support/PdfText.h"
#include "support/ServingsTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Record(const char* title, std::vector<std::string> ingredients) {
    std::vector<std::string> lines{"@@@@@-START-@@@@@", title, "", "", "#####-LIST-######"};
    lines.insert(lines.end(), ingredients.begin(), ingredients.end());
    lines.insert(lines.end(),
                 {"  ", "  1. Приготовьте.", "  Время: всего 1 ч, активно 20 мин.", "@@@@@-STOP-@@@@@@"});
    return lines;
}

class ShoppingWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        std::vector<std::string> base;
        for (auto record :
             {Record("Борщ",
                     {"На 6 порций:", "Говядина на кости — 600 г", "Свёкла — 2 шт.", "Лук репчатый — 1 шт.",
                      "Сметана — 6 ст. ложек", "Соль, перец чёрный — по вкусу"}),
              Record("Сырники", {"На 4 порции (8 шт.):", "Творог — 500 г", "Яйца — 1 шт.",
                                 "Мука — 0,5 стакана (65 г)", "Сметана — 200 г", "Соль — по вкусу"}),
              Record("Пирожки с луком", {"На 20 штук:", "Мука — 0,5 кг", "Лук репчатый — 3 шт.",
                                         "Яйца — 2 шт.", "Для начинки:", "Лук зелёный — 2 пучка"}),
              Record("Старинный пирог", {"Мука 2 чашечки", "Мёд — 100 г"})})
            base.insert(base.end(), record.begin(), record.end());
        data.Write("db/base.dba", Lines(base));
        data.Write("db/Secret.db", Lines({"####", "Совет", "Сметану берите свежую.", "####"}));
        data.Write("list.lst", "");
        data.WriteEmptyIndexes();
        std::ifstream shipped(fs::path(SNEDARIA_SHIPPED_DATA) / "inf" / "shop.tab", std::ios::binary);
        data.Write("inf/shop.tab", std::string(std::istreambuf_iterator<char>(shipped), {}));
        Start();
        answers.Clear();
    }

    void Queue(const char* title, const std::string& source = "db\\base.dba") {
        auto& q = App().PrintQueue;
        q.Title[q.Count] = Utf8ToCp1251(title);
        q.SourceFile[q.Count] = source;
        ++q.Count;
    }
    void QueueThreeRecipesAndAnArticle() {
        Queue("Борщ");
        Queue("Совет", "db\\Secret.db");
        Queue("Сырники");
        Queue("Пирожки с луком");
    }

    // What each row's servings editor shows, "" for a row without one.
    std::vector<std::string> Servings() const {
        std::vector<std::string> shown;
        for (QDoubleSpinBox* editor : Form9->Servings->Editors())
            shown.push_back(editor ? editor->text().toStdString() : "");
        return shown;
    }

    void TypeServings(int row, const char* servings) {
        testing_support::TypeServings(*Form9->Servings, row, servings);
    }

    ShoppingListWindow* OpenList() {
        QTest::mouseClick(Form9->ShoppingListButton, Qt::LeftButton);
        return Form9->ShoppingList();
    }

    std::vector<std::string> ListLines() const {
        std::vector<std::string> lines;
        for (const auto& line : Form9->ShoppingList()->TextLines())
            lines.push_back(snedaria::Cp1251ToUtf8(line));
        return lines;
    }

    // Saves a picture of a window where SNEDARIA_SCREENSHOTS names a folder, for looking at it.
    static void Snapshot(QWidget* window, const char* name) {
        if (const char* folder = std::getenv("SNEDARIA_SCREENSHOTS"))
            window->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    }
    static void KeepPrint(const fs::path& pdf) {
        if (const char* folder = std::getenv("SNEDARIA_SCREENSHOTS"))
            fs::copy_file(pdf, fs::path(folder) / "shopping-list.pdf", fs::copy_options::overwrite_existing);
    }

    PdfPrintingOnly pdfOnly;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ShoppingWindowTest, EachRecipeShowsItsOwnServingsAndTheArticleNone) {
    QueueThreeRecipesAndAnArticle();
    Queue("Старинный пирог");
    Form9->FormCreate();
    EXPECT_EQ(Servings(), (std::vector<std::string>{"6 порц.", "", "4 порц.", "20 шт.", ""}));
    // The list box is the queue's, as before.
    EXPECT_EQ(Form9->ListBox1->count(), 5);
    EXPECT_TRUE(Form9->ShoppingListButton->isEnabled());
    // Each editor lies beside its row.
    Form9->show();
    QApplication::processEvents();
    for (int row : {0, 2, 3}) {
        const QRect item = Form9->ListBox1->visualItemRect(Form9->ListBox1->item(row));
        const int itemMiddle = Form9->ListBox1->viewport()->mapTo(Form9, item.center()).y();
        const QRect editor = Form9->Servings->Editors()[row]->geometry();
        const int editorMiddle = Form9->Servings->mapTo(Form9, editor.center()).y();
        EXPECT_LE(std::abs(itemMiddle - editorMiddle), 2) << row;
    }
}

TEST_F(ShoppingWindowTest, TheEditorsScrollWithTheListRows) {
    for (int i = 0; i < 10; ++i)
        Queue(i % 2 ? "Сырники" : "Борщ");
    Form9->show();
    Form9->FormCreate();
    QApplication::processEvents();
    QListWidget* list = Form9->ListBox1;
    auto middleOf = [&](int row) {
        return list->viewport()->mapTo(Form9, list->visualItemRect(list->item(row)).center()).y();
    };
    auto editorMiddle = [&](int row) {
        return Form9->Servings->mapTo(Form9, Form9->Servings->Editors()[row]->geometry().center()).y();
    };
    // An editor shows while any of its row shows.
    auto expectEditorsOfShownRows = [&] {
        for (int row = 0; row < 10; ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            const bool shown = item.bottom() >= 0 && item.top() < list->viewport()->height();
            EXPECT_EQ(Form9->Servings->Editors()[row]->isVisible(), shown) << row;
            if (shown) {
                EXPECT_LE(std::abs(middleOf(row) - editorMiddle(row)), 2) << row;
            }
        }
    };
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "ten rows are more than the list shows";
    expectEditorsOfShownRows();
    list->scrollToBottom();
    QApplication::processEvents();
    EXPECT_TRUE(Form9->Servings->Editors()[9]->isVisible());
    expectEditorsOfShownRows();
}

TEST_F(ShoppingWindowTest, TheButtonOpensTheListForTheServingsTyped) {
    QueueThreeRecipesAndAnArticle();
    Form9->show();
    Form9->FormCreate();
    TypeServings(0, "12");
    TypeServings(3, "10");
    Snapshot(Form9, "print-manager");
    ShoppingListWindow* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    const auto lines = ListLines();
    ASSERT_GE(lines.size(), 4u);
    // The article is left out of the list.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Список покупок", "Борщ — на 12 порций", "Сырники — на 4 порции",
                                        "Пирожки с луком — на 10 штук"}));
    for (const char* row : {"  Свёкла — 4 шт. (Борщ)", "  Лук репчатый — 4 шт. (Борщ, Пирожки с луком)",
                            "  Говядина на кости — 1,2 кг (Борщ)",
                            "  Мука — 350 г [0,5 стакана + 0,25 кг] (Сырники, Пирожки с луком)",
                            "  Яйца — 2 шт. (Сырники, Пирожки с луком)", "  Сметана — 12 ст. ложек (Борщ)",
                            "  Сметана — 200 г (Сырники)", "  Соль (Борщ, Сырники)"})
        EXPECT_TRUE(Contains(lines, row)) << row;
    EXPECT_FALSE(Contains(lines, "Совет"));
    // The tree shows the same rows, the kind above its products.
    QTreeWidget* tree = list->ListTree;
    ASSERT_GT(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Овощи и зелень");
    const QTreeWidgetItem* first = tree->topLevelItem(0)->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(0).toStdString(), "Лук зелёный");
    EXPECT_EQ(first->text(1).toStdString(), "1");
    EXPECT_EQ(first->text(2).toStdString(), "пучок");
    EXPECT_EQ(first->text(3).toStdString(), "Пирожки с луком");
    Snapshot(list, "shopping-list");
}

TEST_F(ShoppingWindowTest, ServingsStayWithTheirRecipeWhenTheQueueChanges) {
    QueueThreeRecipesAndAnArticle();
    Form9->FormCreate();
    TypeServings(2, "8");
    // Removing the first entry moves the others up with their servings.
    Form9->ListBox1->setCurrentRow(0);
    QTest::mouseClick(Form9->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Servings(), (std::vector<std::string>{"", "8 порц.", "20 шт."}));
    // Activating again, and another window adding a recipe, keep what was typed.
    Queue("Борщ");
    Form9->FormCreate();
    EXPECT_EQ(Servings(), (std::vector<std::string>{"", "8 порц.", "20 шт.", "6 порц."}));
    EXPECT_EQ(Form9->ListBox1->count(), 4);
    // "Очистить" empties the column with the list.
    QTest::mouseClick(Form9->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(Servings().empty());
    EXPECT_FALSE(Form9->ShoppingListButton->isEnabled());
    Queue("Сырники");
    Form9->FormCreate();
    EXPECT_EQ(Servings(), (std::vector<std::string>{"4 порц."}));
}

TEST_F(ShoppingWindowTest, TheListCopiesAsPlainTextAndPrints) {
    Queue("Сырники");
    Queue("Старинный пирог");
    Form9->FormCreate();
    ShoppingListWindow* list = OpenList();
    ASSERT_NE(list, nullptr);
    QApplication::clipboard()->clear();
    QTest::mouseClick(list->CopyButton, Qt::LeftButton);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind(
                  "Список покупок\nСырники — на 4 порции\nСтаринный пирог — количества как в рецепте\n", 0),
              0u)
        << copied;
    EXPECT_NE(copied.find("\nКак в рецепте\n  Мука 2 чашечки (Старинный пирог)\n"), std::string::npos)
        << copied;

    answers.Clear();
    QTest::mouseClick(list->PrintButton, Qt::LeftButton);
    ASSERT_FALSE(list->LastPdfFile().empty());
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_EQ(answers.Texts()[0].rfind("Принтер не найден. Список сохранён в файл", 0), 0u);
    KeepPrint(list->LastPdfFile());
    const auto printed = testing_support::PdfTextLines(list->LastPdfFile());
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), "Список покупок");
    for (const char* line : {"Сырники — на 4 порции", "Творог — 500 г (Сырники)",
                             "Мёд — 100 г (Старинный пирог)", "По вкусу", "Соль (Сырники)"})
        EXPECT_TRUE(Contains(printed, line)) << line;
    // Printing leaves the queue as it was.
    EXPECT_EQ(App().PrintQueue.Count, 2);
}

TEST_F(ShoppingWindowTest, AListThatCannotBeWrittenWholeIsReportedWithItsName) {
    Queue("Сырники");
    Form9->FormCreate();
    ShoppingListWindow* list = OpenList();
    ASSERT_NE(list, nullptr);
    const fs::path work = snedaria::ResolvePath(App().WorkDir);
    const auto press = [&] { QTest::mouseClick(list->PrintButton, Qt::LeftButton); };
    for (const auto& told : testing_support::PrintOnDisksThatFill(work, answers, press)) {
        SCOPED_TRACE(told.disk);
        EXPECT_TRUE(told.pdfsLeft.empty()) << "a torn PDF is left: " << told.pdfsLeft.front();
        ASSERT_EQ(told.texts.size(), 1u);
        EXPECT_EQ(told.texts[0].rfind("Disk write error\n" + work.string() + "/Печать-", 0), 0u)
            << told.texts[0];
        EXPECT_TRUE(list->LastPdfFile().empty()) << "no list was printed";
    }
}

TEST_F(ShoppingWindowTest, ARecipeMissingFromItsDatabaseIsNamedInTheList) {
    Queue("Борщ");
    Queue("Уха");
    Form9->FormCreate();
    EXPECT_EQ(Servings(), (std::vector<std::string>{"6 порц.", ""}));
    OpenList();
    const auto lines = ListLines();
    EXPECT_TRUE(Contains(lines, "Уха — рецепт не найден"));
    EXPECT_TRUE(Contains(lines, "  Свёкла — 2 шт. (Борщ)"));
}

TEST_F(ShoppingWindowTest, ATableOfKindsThatCannotBeReadIsShownAndNoListOpens) {
    Queue("Борщ");
    Form9->FormCreate();
    data.Remove("inf/shop.tab");
    fs::create_directories(data.Root() / "inf" / "shop.tab");
    answers.Clear();
    ShoppingListWindow* list = OpenList();
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_NE(answers.Texts()[0].find("\n" + (data.Root() / "inf" / "shop.tab").string()), std::string::npos)
        << answers.Texts()[0];
    EXPECT_TRUE(list == nullptr || !list->isVisible());
}

TEST_F(ShoppingWindowTest, WithoutATableOfKindsTheListStandsUnderOther) {
    Queue("Борщ");
    Form9->FormCreate();
    data.Remove("inf/shop.tab");
    answers.Clear();
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    const auto lines = ListLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 2) << "two sections";
    EXPECT_TRUE(Contains(lines, "Прочее"));
    EXPECT_TRUE(Contains(lines, "  Свёкла — 2 шт. (Борщ)"));
    EXPECT_TRUE(Contains(lines, "По вкусу"));
}

} // namespace
