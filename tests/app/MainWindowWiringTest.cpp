// Every button and clickable picture of the main window and of its recipe panel and reference
// notebook, pressed as the user presses it: a mouse click where the control is seen (or the key),
// and what the user then sees. A control whose signal reaches no handler fails its row.
#include "app/AboutWindow.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/PictureWindow.h"
#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "library/CollectionWindow.h"
#include "library/RecipePanel.h"
#include "platform/BitBtn.h"
#include "platform/ImageControl.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/OnOffSwitch.h"
#include "platform/Outline.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "reference/ReferenceNotebook.h"
#include "search/SearchPanel.h"
#include "support/FormsFixture.h"
#include "userbook/CookbookWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// Clicks a control where the user sees it: on whatever lies on top at its centre, which must be the
// control itself or a part of it (a control covered by another could not be clicked at all).
void ClickWhereSeen(QWidget* control) {
    ASSERT_TRUE(control->isVisible()) << control->metaObject()->className();
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* top = window->childAt(centre);
    ASSERT_TRUE(top == control || control->isAncestorOf(top))
        << "covered by " << (top ? top->metaObject()->className() : "nothing");
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window, centre));
}

// The tree's entries: 1 "Супы", 2 "Борщ" (a recipe with a picture), 3 "Щи", 4 "Праздничный стол".
constexpr int kBorsch = 2;

void DoubleClickEntry(int item) {
    TOutline* tree = Form1->Outline1;
    tree->SelectItem(item);
    const QPoint at = tree->visualRect(tree->currentIndex()).center();
    // A click first: a double click alone does not reach the tree's double-click signal.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void ShowBorsch() {
    Form1->Outline1->SelectItem(kBorsch);
    Form1->Outline1Click();
    ASSERT_FALSE(Form1->Panel7->isHidden());
}

void ShowNotebookPage(int page) {
    Form1->Image6Click();
    Form1->Panel8->TabbedNotebook1->setCurrentIndex(page);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string LastCue() {
    return Form1->MediaPlayer2->FileName();
}

void ExpectRecipeShown() {
    EXPECT_FALSE(Form1->Panel7->isHidden());
    EXPECT_EQ(Form1->Panel7->Memo1->Lines(), std::vector<std::string>{Cp<"Свекла">()});
    EXPECT_FALSE(Form1->BitBtn1->isHidden());
    EXPECT_TRUE(Form1->BitBtn9->isHidden());
    EXPECT_TRUE(EndsWith(LastCue(), "wav\\click.wav")) << LastCue();
}

struct Row {
    const char* name;
    std::function<void()> before;           // brings the window to where the control is offered
    std::function<void()> act;              // what the user does
    std::function<void()> expect;           // what the user sees then
    std::vector<std::string> messages = {}; // the message boxes it brings, answered No
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"TreeDoubleClickShowsTheRecipe", {}, [] { DoubleClickEntry(kBorsch); }, ExpectRecipeShown},
        {"TreeEnterShowsTheRecipe",
         {},
         [] {
             Form1->Outline1->SelectItem(kBorsch);
             Form1->Outline1->setFocus();
             QTest::keyClick(Form1->Outline1, Qt::Key_Return);
         },
         ExpectRecipeShown},
        {"TreeDoubleClickOnACollectionOpensIt",
         {},
         [] { DoubleClickEntry(4); },
         [] {
             EXPECT_TRUE(Form2->isVisible());
             EXPECT_EQ(App().ActiveCollection.File, "db\\prazd.db");
         }},
        {"BitBtn23ShowsThePicture", ShowBorsch, [] { ClickWhereSeen(Form1->BitBtn23); },
         [] {
             EXPECT_TRUE(ViewF->isVisible());
             EXPECT_EQ(ViewF->windowTitle(), QStringLiteral("Борщ"));
             EXPECT_EQ(ViewF->Label1->text(), QStringLiteral("gif\\borsch.gif"));
         }},
        {"BitBtn1BringsTheTreeBack", ShowBorsch, [] { ClickWhereSeen(Form1->BitBtn1); },
         [] {
             EXPECT_TRUE(Form1->Panel7->isHidden());
             EXPECT_TRUE(Form1->BitBtn1->isHidden());
             EXPECT_TRUE(Form1->BitBtn23->isHidden()) << "\"Рассмотреть\" is left with the recipe's picture";
             for (QWidget* button : {Form1->BitBtn9, Form1->BitBtn3, Form1->BitBtn4})
                 EXPECT_FALSE(button->isHidden());
         }},
        {"EscInTheRecipeBringsTheTreeBack", ShowBorsch,
         [] {
             Form1->Panel7->Memo1->setFocus();
             QTest::keyClick(Form1->Panel7->Memo1, Qt::Key_Escape);
         },
         [] {
             EXPECT_TRUE(Form1->Panel7->isHidden());
             EXPECT_TRUE(Form1->BitBtn1->isHidden());
             EXPECT_TRUE(Form1->BitBtn23->isHidden());
             EXPECT_FALSE(Form1->BitBtn9->isHidden());
         }},
        {"BitBtn9OpensThePersonalCookbook",
         {},
         [] { ClickWhereSeen(Form1->BitBtn9); },
         [] {
             EXPECT_TRUE(Form6->isVisible());
             EXPECT_TRUE(EndsWith(LastCue(), "wav\\kick.wav")) << LastCue();
         }},
        {"BitBtn3OpensTheSecrets",
         {},
         [] { ClickWhereSeen(Form1->BitBtn3); },
         [] {
             EXPECT_TRUE(Form2->isVisible());
             EXPECT_EQ(App().ActiveCollection.File, "db\\Secret.db");
         }},
        {"BitBtn4OpensTheSearchPanel",
         {},
         [] { ClickWhereSeen(Form1->BitBtn4); },
         [] {
             EXPECT_FALSE(Form1->Panel1->isHidden());
             EXPECT_EQ(Form1->BitBtn4->text(), QStringLiteral("Вернуть"));
         }},
        {"BitBtn5OpensThePrintManager",
         {},
         [] { ClickWhereSeen(Form1->BitBtn5); },
         [] { EXPECT_TRUE(Form9->isVisible()); }},
        {"BitBtn12QueuesTheChosenEntry",
         [] {
             Form1->Outline1->SelectItem(kBorsch);
             App().CurrentRecipeBase = "base.dba";
             Form1->Timer1Timer(); // which makes the button available
         },
         [] { ClickWhereSeen(Form1->BitBtn12); },
         [] {
             ASSERT_EQ(App().PrintQueue.Count, 1);
             EXPECT_EQ(App().PrintQueue.Title[0], Cp<"Борщ">());
         }},
        {"BitBtn24RatesTheChosenEntry", [] { Form1->Outline1->SelectItem(3); },
         [] { ClickWhereSeen(Form1->BitBtn24); },
         [] {
             EXPECT_TRUE(FormOZ->isVisible());
             EXPECT_EQ(FormOZ->Panel1->Caption(), QStringLiteral("Щи"));
         }},
        {"Image6ShowsTheNotebook",
         {},
         [] { ClickWhereSeen(Form1->Image6); },
         [] {
             EXPECT_FALSE(Form1->Panel8->isHidden());
             EXPECT_FALSE(Form1->Animated1->Play());
         }},
        {"Image8OpensTheHelp",
         {},
         [] { ClickWhereSeen(Form1->Image8); },
         [] {
             EXPECT_TRUE(Form2->isVisible());
             EXPECT_EQ(App().ActiveCollection.File, "db\\Help.db");
         }},
        {"BitBtn2OpensTheAuthors",
         {},
         [] { ClickWhereSeen(Form1->BitBtn2); },
         [] { EXPECT_TRUE(Form10->isVisible()); }},
        {"BitBtn8TurnsTheCuesOff",
         {},
         [] { ClickWhereSeen(Form1->BitBtn8); },
         [] {
             EXPECT_FALSE(App().VoiceOn);
             EXPECT_FALSE(Form1->BitBtn8->isEnabled());
         }},
        {"BitBtn7TurnsTheMusicOff",
         {},
         [] { ClickWhereSeen(Form1->BitBtn7); },
         [] {
             EXPECT_FALSE(App().MusicOn);
             EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Stopped);
         }},
        // Answered No, the question keeps the window open.
        {"BiSwitch1AsksToLeave",
         {},
         [] { ClickWhereSeen(Form1->BiSwitch1); },
         [] {
             EXPECT_TRUE(Form1->isVisible());
             EXPECT_TRUE(EndsWith(LastCue(), "wav\\kick.wav")) << LastCue();
         },
         {"Выйти из программы ?"}},
        {"BitBtn19ShowsTheArticle", [] { ShowNotebookPage(0); },
         [] { ClickWhereSeen(Form1->Panel8->BitBtn19); },
         [] { EXPECT_FALSE(Form1->Panel8->Panel11->isHidden()); }},
        {"BitBtn20HidesTheArticleText",
         [] {
             ShowNotebookPage(0);
             Form1->Panel8->BitBtn19Click();
         },
         [] { ClickWhereSeen(Form1->Panel8->BitBtn20); },
         [] { EXPECT_TRUE(Form1->Panel8->ListBox3->isHidden()); }},
        {"Image3LoadsTheOldTable", [] { ShowNotebookPage(2); }, [] { ClickWhereSeen(Form1->Panel8->Image3); },
         [] { EXPECT_EQ(Form1->Panel8->ListBox6->Items(), std::vector<std::string>{Cp<"старинная">()}); }},
        {"Image10LoadsTheComparativeTable", [] { ShowNotebookPage(2); },
         [] { ClickWhereSeen(Form1->Panel8->Image10); },
         [] {
             EXPECT_EQ(Form1->Panel8->ListBox6->Items(), std::vector<std::string>{Cp<"сравнительная">()});
             EXPECT_EQ(Form1->Panel8->FxLabel3->Caption(), QStringLiteral("Старинная сравнительная таблица"));
         }},
        {"Image11ShowsTheModernTable", [] { ShowNotebookPage(2); },
         [] { ClickWhereSeen(Form1->Panel8->Image11); },
         [] {
             EXPECT_TRUE(Form1->Panel8->ListBox6->isHidden());
             EXPECT_TRUE(Form1->Panel8->FxLabel3->isHidden());
         }},
    };
    return rows;
}

class MainWindowWiringTest : public FormsTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("base.lst", Lines({"Супы", " Борщ", " Щи", "Праздничный стол"}));
        data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
        for (const char* articles : {"db/prazd.db", "db/Help.db"})
            data.Write(articles, Lines({"####", "Статья", "текст", "####"}));
        for (const char* index : {"Free", "Cupi", "Hide", "Conserv", "Couci", "Maco", "Salaty", "Zakuski"})
            data.Write(std::string("inf/") + index + ".inf", "");
        data.Write("db/base.dba", Lines({"@@@@@-START-@@@@@", "Борщ", "borsch.gif", "", "#####-LIST-######",
                                         "Свекла", "@@@@@-STOP-@@@@@@"}));
        data.Write("inf/old.tab", Lines({"старинная"}));
        data.Write("inf/crav.tab", Lines({"сравнительная"}));
        Start();
        App().SplashPending = false;
        OpenWindow(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        replies.Clear();
    }

    MessageAnswerer replies{{TModalResult::mrNo}};
};

TEST_P(MainWindowWiringTest, TheUsersActionHasItsEffect) {
    const Row& row = GetParam();
    if (row.before)
        row.before();
    QApplication::processEvents();
    row.act();
    QApplication::processEvents();
    row.expect();
    EXPECT_EQ(replies.Texts(), row.messages);
}

INSTANTIATE_TEST_SUITE_P(Controls, MainWindowWiringTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
