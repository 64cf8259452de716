// A data folder of the first layout: the five recipe databases of the search, the eight index files,
// and none of the files the layout table marks optional (the three later databases, the ingredients'
// word forms, the kinds of product). Every search mode, printing and the shopping list work on it
// through the windows, with no error box.
#include "MainTree.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "core/FileIo.h"
#include "library/DataLayout.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Outline.h"
#include "platform/PrinterOutput.h"
#include "printing/PrintManagerWindow.h"
#include "search/SearchPanel.h"
#include "shopping/ShoppingListWindow.h"
#include "support/FormsFixture.h"
#include "support/PdfText.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using snedaria::App;
using testing_support::Lines;
namespace layout = snedaria::layout;

namespace {

std::vector<std::string> Record(const char* title, const char* picture, std::vector<std::string> body) {
    std::vector<std::string> lines{"@@@@@-START-@@@@@", title, picture, *picture ? "*" : "",
                                   "#####-LIST-######"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("@@@@@-STOP-@@@@@@");
    return lines;
}

class FiveDatabaseFolderTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("base.lst", Lines({"Супы", " Щи", " Борщ", "Гарниры", " Картофель с укропом", "Соусы",
                                      " Соус сметанный", "Мясо", " Котлеты", "Праздничный стол"}));
        data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
        data.Write("db/prazd.db", Lines({"####", "Стол", "Накройте стол.", "####"}));
        data.WriteEmptyIndexes();
        data.Write("inf/Free.inf", Lines({"Супы", "Гарниры", "Соусы", "Мясо"}));
        data.Write("inf/Cupi.inf", Lines({"Щи"}));
        data.Write("inf/Conserv.inf", Lines({"Картофель с укропом"}));
        data.Write("inf/Couci.inf", Lines({"Соус сметанный"}));
        data.Write("inf/Maco.inf", Lines({"Котлеты"}));
        data.Write("db/Cupi.Dba", Lines(Record("Щи", "shchi.gif",
                                               {"На 4 порции:", "Капуста — 500 г", "Лук репчатый — 1 шт.",
                                                "  Довести до кипения."})));
        data.Write("db/Garnir.Dba", Lines(Record("Картофель с укропом", "",
                                                 {"На 2 порции:", "Картошка — 1 кг", "Укроп — 1 пучок"})));
        data.Write("db/Couci.Dba", Lines(Record("Соус сметанный", "",
                                                {"На 4 порции:", "Сметана — 200 г", "Соль — по вкусу"})));
        data.Write("db/Maco.Dba", Lines(Record("Котлеты", "kotl.gif",
                                               {"На 4 порции:", "Говядина — 500 г", "Лук репчатый — 2 шт.",
                                                "Овес — 2 ст. ложки"})));
        data.Write("db/base.dba", Lines(Record("Борщ", "",
                                               {"На 6 порций:", "Свёкла — 2 шт.", "Капуста — 300 г",
                                                "Лук репчатый — 1 шт."})));
        Start();
        Form1->Panel1->SearchPauseMs = 0;
    }

    std::vector<std::string> Tree() const { return search_test::TreeTexts(); }

    // The tree's item of that text, from 1.
    int Item(const char* text) const {
        const auto items = Tree();
        const auto at = std::find(items.begin(), items.end(), text);
        return at == items.end() ? 0 : static_cast<int>(at - items.begin()) + 1;
    }

    PdfPrintingOnly pdfOnly;
};

TEST_F(FiveDatabaseFolderTest, TheFolderHoldsNoFileTheTableMarksOptional) {
    int optional = 0;
    for (const auto& file : layout::DataFiles())
        if (file.presence == layout::Presence::Optional) {
            ++optional;
            EXPECT_FALSE(snedaria::FileExists(file.name)) << file.name;
        }
    EXPECT_EQ(optional, 6); // Hide.Dba, Salaty.Dba, Zakuski.Dba, ingred.tab, shop.tab and kitchen.tab
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
}

using search_test::ModeCase;

class FiveDatabaseModeTest : public FiveDatabaseFolderTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FiveDatabaseModeTest, EveryModeSearchesTheFolderWithoutAnErrorBox) {
    const ModeCase& c = GetParam();
    SearchPanel* panel = Form1->Panel1;
    QRadioButton* radios[] = {panel->RadioButton1, panel->RadioButton2, panel->RadioButton3,
                              panel->RadioButton4, panel->RadioButton5};
    Form1->BitBtn4Click();
    radios[c.radio - 1]->setChecked(true);
    for (const char* name : c.ingredients) {
        const auto found = panel->ListBox4->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        panel->ListBox4->setCurrentItem(found.front());
        panel->ListBox4DblClick();
    }
    panel->Edit1->setText(QString::fromUtf8(c.text));
    panel->BitBtn11Click();
    EXPECT_EQ(Tree(), c.tree);
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FiveDatabaseModeTest,
    ::testing::Values(ModeCase{"Contents", 1, "щ", {}, {"Щи", "Борщ"}},
                      // In the order of the search list: Cupi, Garnir, Couci, Maco, Base.
                      ModeCase{"FullText", 2, "капуст", {}, {"Щи", "Борщ"}},
                      ModeCase{"FullTextEveryDatabase",
                               2,
                               "-",
                               {},
                               {"Щи", "Картофель с укропом", "Соус сметанный", "Котлеты", "Борщ"}},
                      // Without the table of word forms each item is its cut ("Картошк", "Ове") at a word's
                      // start: "Довести" does not hold the oats.
                      ModeCase{"IngredientsByTheirCut", 3, "", {"Картошка"}, {"Картофель с укропом"}},
                      ModeCase{"IngredientsAtAWordStart", 3, "", {"Овес"}, {"Котлеты"}},
                      ModeCase{"IngredientsAll", 3, "", {"Лук", "Капуста"}, {"Щи", "Борщ"}},
                      ModeCase{"Pictures", 4, "", {}, {"Щи", "Котлеты"}},
                      ModeCase{"Folders",
                               5,
                               "",
                               {},
                               {"Клубничный пир", "Рецепты для микроволновой печи", "Деликатесы из яиц",
                                "ПИЦЦА", "Праздничный стол"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiveDatabaseFolderTest, RecipesPrintAndMakeAShoppingListOfNoKinds) {
    for (const char* title : {"Борщ", "Котлеты", "Щи"}) {
        Form1->Outline1->SelectItem(Item(title));
        Form1->BitBtn12Click();
    }
    ASSERT_EQ(App().PrintQueue.Count, 3);
    Form9->FormCreate();
    Form9->BitBtn4Click();
    // One message, where the pages went.
    std::string said;
    for (const auto& text : answers.Texts())
        said += text + "\n";
    ASSERT_EQ(answers.Texts().size(), 1u) << said;
    EXPECT_NE(said.find(Form9->LastPdfFile().string()), std::string::npos) << said;
    const auto printed = testing_support::PdfTextLines(Form9->LastPdfFile());
    for (const char* line :
         {"Борщ", "Свёкла — 2 шт.", "Котлеты", "Овес — 2 ст. ложки", "Щи", "Капуста — 500 г"})
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
    answers.Clear();

    // Without the table of kinds every product stands under "Прочее", summed over the recipes.
    QTest::mouseClick(Form9->ShoppingListButton, Qt::LeftButton);
    std::vector<std::string> list;
    for (const auto& line : Form9->ShoppingList()->TextLines())
        list.push_back(snedaria::Cp1251ToUtf8(line));
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    const std::vector<std::string> sections = {"Прочее"};
    std::vector<std::string> headings;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i - 1].empty())
            headings.push_back(list[i]);
    EXPECT_EQ(headings, sections);
    EXPECT_NE(std::find(list.begin(), list.end(), "  Капуста — 800 г (Борщ, Щи)"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "  Лук репчатый — 4 шт. (Борщ, Котлеты, Щи)"), list.end());
}

} // namespace
