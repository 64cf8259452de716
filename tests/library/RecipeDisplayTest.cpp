// The recipe display of the main window, driven through its handlers on a small library.
#include "app/Broskar.h"
#include "app/Forms.h"
#include "app/Viewun.h"
#include "controls/GifImg.h"
#include "core/AppState.h"
#include "library/Unit2.h"
#include "platform/Controls.h"
#include "platform/Outline.h"
#include "support/FormsFixture.h"

#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// One database record, as the data files hold it.
std::vector<std::string> Record(const std::string& title, const std::string& picture, const std::string& mark,
                                const std::vector<std::string>& body) {
    std::vector<std::string> lines{"@@@@@-START-@@@@@", title, picture, mark, "#####-LIST-######"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("@@@@@-STOP-@@@@@@");
    return lines;
}

std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class RecipeDisplayTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("base.lst", Lines({"Супы", " Борщ", " Щи", " Уха", " Пусто", "Разное", " Раздел", " ПИЦЦА",
                                      " Праздничный стол", " Ничего"}));
        data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
        for (const char* index : {"Hide", "Conserv", "Couci", "Maco", "Salaty", "Zakuski"})
            data.Write(std::string("inf/") + index + ".inf", "");
        data.Write("inf/Free.inf", Lines({"Раздел"}));
        data.Write("inf/Cupi.inf", Lines({"Борщ", "Щи", "Пусто"}));
        const std::string thirty(30, 'x');
        data.Write("db/Cupi.Dba",
                   Lines(Concat({Record("Борщ", "borsch.gif", "1", {"a", "", thirty, " ", "bbb", "cc", "d"}),
                                 Record("Щи", "", " ", {"a", thirty, "b", "c", "d"}),
                                 Record("Пусто", "x.gif", "1", {"", " ", ""})})));
        std::vector<std::string> long23;
        for (int i = 0; i < 23; ++i)
            long23.push_back("line " + std::to_string(i));
        data.Write("db/base.dba", Lines(Record("Уха", "", "", long23)));
        Start();
        answers.Clear();
    }

    // Double-clicks the contents entry with the given text.
    void Open(const std::string& utf8Text) {
        for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i) {
            if (Form1->Outline1->ItemText(i) == Cp(utf8Text.c_str())) {
                Form1->Outline1->SelectItem(i);
                Form1->Outline1Click();
                return;
            }
        }
        FAIL() << "no entry " << utf8Text;
    }

    QSize PanelSize() const { return Form1->Panel7->size(); }
    QSize MemoSize() const { return Form1->Memo1->size(); }
    bool RecipeShown() const {
        return !Form1->Panel7->isHidden() && Form1->BitBtn9->isHidden() && Form1->BitBtn3->isHidden() &&
               Form1->BitBtn4->isHidden() && !Form1->BitBtn1->isHidden();
    }
};

TEST_F(RecipeDisplayTest, PanelFollowsTheTextOfShortRecipes) {
    struct Case {
        const char* entry;
        QSize panel, memo;
        bool viewButton;
    } cases[] = {
        // Five body lines, the longest 30 characters: a picture mark keeps the standard width.
        {"Борщ", {359, 95}, {349, 85}, true},
        // The same with a blank mark: the width follows the text too.
        {"Щи", {260, 95}, {250, 85}, false},
        // Twenty-three lines or more: the standard size, whatever the line lengths.
        {"Уха", {359, 417}, {349, 407}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Open(c.entry);
        EXPECT_TRUE(answers.Texts().empty());
        EXPECT_TRUE(RecipeShown());
        EXPECT_EQ(PanelSize(), c.panel);
        EXPECT_EQ(MemoSize(), c.memo);
        EXPECT_EQ(!Form1->BitBtn23->isHidden(), c.viewButton);
        EXPECT_TRUE(Form1->Outline1->isEnabled());
        EXPECT_FALSE(Form1->Outline1->testAttribute(Qt::WA_SetCursor));
        // The scratch file is gone once the text is in the memo.
        EXPECT_TRUE(data.NoScratchFiles());
    }
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
}

TEST_F(RecipeDisplayTest, BlankLinesAreDroppedFromTheText) {
    Open("Борщ");
    const std::vector<std::string> expected{"a", std::string(30, 'x'), "bbb", "cc", "d"};
    EXPECT_EQ(Form1->Memo1->Lines(), expected);
    EXPECT_EQ(App().CurrentRecipeBase, "Cupi.Dba");
    EXPECT_EQ(ViewF->windowTitle(), QStringLiteral("Борщ"));
    EXPECT_EQ(ViewF->Label1->text(), QStringLiteral("gif\\borsch.gif"));
}

TEST_F(RecipeDisplayTest, OnlyBlankLinesShowNothingAndKeepTheButtons) {
    Open("Пусто");
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_FALSE(Form1->BitBtn9->isHidden());
    EXPECT_TRUE(Form1->BitBtn1->isHidden());
    EXPECT_TRUE(Form1->Memo1->Lines().empty());
    // The record was found: its picture is offered anyway.
    EXPECT_EQ(ViewF->Label1->text(), QStringLiteral("gif\\x.gif"));
}

TEST_F(RecipeDisplayTest, AnEntryWithoutARecordEmptiesTheMemoAndKeepsTheView) {
    Open("Борщ");
    ASSERT_FALSE(Form1->Memo1->Lines().empty());
    Open("Ничего");
    EXPECT_TRUE(Form1->Memo1->Lines().empty());
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
    // The picture window keeps the last recipe's picture; the buttons stay as the recipe left them.
    EXPECT_EQ(ViewF->Label1->text(), QStringLiteral("gif\\borsch.gif"));
    EXPECT_FALSE(Form1->BitBtn1->isHidden());
    EXPECT_TRUE(Form1->BitBtn9->isHidden());
    Form1->BitBtn1Click();
    EXPECT_FALSE(Form1->BitBtn9->isHidden());
    EXPECT_FALSE(Form1->BitBtn3->isHidden());
    EXPECT_FALSE(Form1->BitBtn4->isHidden());
    EXPECT_TRUE(Form1->BitBtn1->isHidden());
}

TEST_F(RecipeDisplayTest, AFreeEntryOpensNothingButMakesPrintingAvailable) {
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->BitBtn12->isEnabled());
    Open("Раздел");
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->BitBtn12->isEnabled());
}

TEST_F(RecipeDisplayTest, CollectionEntriesOpenTheCollectionWindow) {
    Open("ПИЦЦА");
    EXPECT_EQ(App().ActiveCollection.File, "db\\pizza.db");
    EXPECT_EQ(App().ActiveCollection.Picture, "gif\\pizza.gif");
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form1->Outline1->isEnabled());
    Form2->hide();
    App().ActiveCollection.ShowWaitLabel = false;
    Open("Праздничный стол");
    EXPECT_EQ(App().ActiveCollection.File, "db\\prazd.db");
    EXPECT_EQ(App().ActiveCollection.Picture, "gif\\prazd.gif");
    EXPECT_EQ(App().ActiveCollection.ListColor, snedaria::kBlue);
    EXPECT_EQ(App().ActiveCollection.TextColor, snedaria::kYellow);
    EXPECT_FALSE(App().ActiveCollection.ShowWaitLabel);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RecipeDisplayTest, AFailureGivesTheTreeBackAndShowsTheError) {
    data.Remove("inf/Maco.inf");
    Open("Уха");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "inf/Maco.inf")});
    EXPECT_TRUE(Form1->Outline1->isEnabled());
    EXPECT_FALSE(Form1->Outline1->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(Form1->Panel7->isHidden());
}

TEST_F(RecipeDisplayTest, ViewingAMissingPictureOpensAnEmptyWindow) {
    Open("Борщ");
    Form1->BitBtn23Click();
    EXPECT_TRUE(ViewF->isVisible());
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(ViewF->GifImage1->GifFileName(), "");
}

} // namespace
