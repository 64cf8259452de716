// The search panel on the main window: its three states, the ingredient choice and the five modes,
// driven through the handlers as the window's events call them.
#include "SearchCookbook.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "core/FileIo.h"
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"
#include "platform/Outline.h"
#include "search/SearchPanel.h"
#include "search/SearchWorker.h"
#include "support/FormsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

class SearchWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        search_test::WriteSearchCookbook(data);
        Start();
        ASSERT_TRUE(answers.Texts().empty()) << answers.Texts().front();
        Form1->Panel1->SearchPauseMs = 0;
    }

    std::vector<std::string> Tree() const {
        std::vector<std::string> items;
        for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i)
            items.push_back(snedaria::Cp1251ToUtf8(Form1->Outline1->ItemText(i)));
        return items;
    }
    std::string Caption() const { return Form1->BitBtn4->text().toStdString(); }
    bool PanelShown() const { return !Form1->Panel1->isHidden(); }

    // Double-clicks the ingredient as the panel lists it.
    void Choose(const char* name) {
        auto found = Form1->Panel1->ListBox4->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        Form1->Panel1->ListBox4->setCurrentItem(found.front());
        Form1->Panel1->ListBox4DblClick();
    }
    std::vector<std::string> Chosen() const {
        std::vector<std::string> rows;
        for (int i = 0; i < Form1->Panel1->ListBox5->count(); ++i)
            rows.push_back(Form1->Panel1->ListBox5->item(i)->text().toStdString());
        return rows;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int i = 0; i < Form1->Panel1->SelectedCount; ++i)
            keys.push_back(snedaria::Cp1251ToUtf8(Form1->Panel1->SelectedIngredients[i]));
        return keys;
    }

    void Search(QRadioButton* mode, const char* text = "") {
        mode->setChecked(true);
        Form1->Panel1->Edit1->setText(QString::fromUtf8(text));
        Form1->Panel1->BitBtn11Click();
    }

    const std::vector<std::string> kFullContents = {"Супы", "Борщ", "Щи", "Салаты"};
};

TEST_F(SearchWindowTest, OpenAndCloseWithExitKeepsTheContents) {
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Caption(), "Поиск рецепта");
    Form1->BitBtn4Click();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Caption(), "Вернуть");
    EXPECT_TRUE(Form1->Bevel3->isHidden());

    // "Выход" does not load the contents again: a changed contents list stays unseen.
    data.Write("base.lst", Lines({"Другое"}));
    Form1->Panel1->BitBtn10Click();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Caption(), "Поиск рецепта");
    EXPECT_FALSE(Form1->Bevel3->isHidden());
    EXPECT_EQ(Tree(), kFullContents);
}

TEST_F(SearchWindowTest, ResultsStayUntilReturnBringsTheContentsBack) {
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton5);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Caption(), "Вернуть");
    EXPECT_FALSE(Form1->Outline1->isHidden());
    EXPECT_FALSE(Form1->Bevel3->isHidden());
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Клубничный пир", "Рецепты для микроволновой печи",
                                                "Деликатесы из яиц", "ПИЦЦА", "Праздничный стол", "Пост"}));
    EXPECT_TRUE(data.NoScratchFiles()) << "the scratch file is erased";

    Form1->BitBtn4Click(); // "Вернуть"
    EXPECT_EQ(Caption(), "Поиск рецепта");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Tree(), kFullContents);
    EXPECT_TRUE(answers.Texts().empty());
}

struct ModeCase {
    const char* name;
    int radio; // 1..5
    const char* text;
    std::vector<const char*> ingredients;
    std::vector<std::string> tree;
    std::vector<std::string> messages = {};
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchModeTest : public SearchWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SearchModeTest, FillsTheTreeWithTheResultsAndGivesTheWindowBack) {
    const ModeCase& c = GetParam();
    QRadioButton* radios[] = {Form1->Panel1->RadioButton1, Form1->Panel1->RadioButton2,
                              Form1->Panel1->RadioButton3, Form1->Panel1->RadioButton4,
                              Form1->Panel1->RadioButton5};
    Form1->BitBtn4Click();
    radios[c.radio - 1]->setChecked(true);
    for (const char* name : c.ingredients)
        Choose(name);
    Search(radios[c.radio - 1], c.text);
    EXPECT_EQ(Tree(), c.tree);
    EXPECT_EQ(answers.Texts(), c.messages);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Form1->Outline1->isHidden());
    EXPECT_TRUE(Form1->Panel1->BitBtn11->isEnabled());
    EXPECT_FALSE(App().SearchRunning);
    EXPECT_TRUE(Form1->Panel1->Gauge1->isHidden());
    EXPECT_EQ(Form1->Panel1->Gauge1->value(), 0);
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->Panel1->Panel17->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SearchModeTest,
    ::testing::Values(ModeCase{"Contents", 1, "щ", {}, {"Борщ", "Щи"}},
                      ModeCase{"ContentsNothing", 1, "", {}, {}, {"Ничего не найдено"}},
                      ModeCase{"FullText", 2, "пицца", {}, {"ПИЦЦА"}},
                      ModeCase{"FullTextTwice", 2, "рыбн", {}, {"Суп рыбный", "Суп рыбный"}},
                      ModeCase{"FullTextOfASalad", 2, "свекла", {}, {"Винегрет"}},
                      ModeCase{"FullTextNothing", 2, "шафран", {}, {}, {"Ничего не найдено"}},
                      ModeCase{"Ingredients", 3, "пицца", {"Рыба", "Лук"}, {"Суп рыбный", "Скрытая рыба"}},
                      ModeCase{"IngredientsNothing", 3, "", {"Вино"}, {}, {"Ничего не найдено"}},
                      ModeCase{"NoIngredientIsEveryRecord", 3, "", {}, search_test::kAllRecords},
                      ModeCase{"Pictures",
                               4,
                               "",
                               {},
                               {"ПИЦЦА", "Картофель с укропом", "Торт", "Макароны по-флотски",
                                "Запеканка без конца", "Шарлотка", "Винегрет", "Скрытая рыба"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchWindowTest, LongWalksKeepTheMusicGoing) {
    // No window message is handled during a walk: only the walk's own calls of the tick can start
    // the next tune.
    for (QRadioButton* mode : {Form1->Panel1->RadioButton2, Form1->Panel1->RadioButton3}) {
        ASSERT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Playing);
        Form1->MediaPlayer1->Stop();
        Form1->BitBtn4Click();
        Search(mode, "рыб");
        EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Playing) << mode->text().toStdString();
        Form1->BitBtn4Click();
    }
    // The list modes do not call the tick.
    Form1->MediaPlayer1->Stop();
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton4);
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Stopped);
}

TEST_F(SearchWindowTest, ChosenIngredientsAreKeptAsListed) {
    Form1->BitBtn4Click();
    Form1->Panel1->RadioButton3->setChecked(true);
    Choose("Рыба");
    Choose("Лук");
    Choose("Яблоко");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"Рыба", "Лук", "Яблоко"}));
    EXPECT_EQ(Keys(), Chosen());
}

TEST_F(SearchWindowTest, EleventhIngredientIsRefusedAgainAfterOk) {
    Form1->BitBtn4Click();
    Form1->Panel1->RadioButton3->setChecked(true);
    Form1->Panel1->RadioButton3Click();
    for (int row = 0; row < 10; ++row) {
        Form1->Panel1->ListBox4->setCurrentRow(row);
        Form1->Panel1->ListBox4DblClick();
    }
    ASSERT_EQ(Form1->Panel1->SelectedCount, 10);
    EXPECT_TRUE(Form1->Panel1->Memo4->isHidden());

    for (int attempt = 0; attempt < 2; ++attempt) {
        Form1->Panel1->ListBox4->setCurrentRow(20);
        Form1->Panel1->ListBox4DblClick();
        EXPECT_EQ(Form1->Panel1->SelectedCount, 10) << "attempt " << attempt;
        EXPECT_EQ(Form1->Panel1->ListBox5->count(), 10);
        EXPECT_FALSE(Form1->Panel1->ListBox4->isEnabled());
        EXPECT_FALSE(Form1->Panel1->Memo4->isHidden());
        EXPECT_FALSE(Form1->Panel1->BitBtn22->isHidden());

        Form1->Panel1->BitBtn22Click(); // "Ок"
        EXPECT_TRUE(Form1->Panel1->Memo4->isHidden());
        EXPECT_TRUE(Form1->Panel1->BitBtn22->isHidden());
        EXPECT_TRUE(Form1->Panel1->ListBox4->isEnabled());
    }
    EXPECT_EQ(Keys().back(), "Персик"); // the tenth
}

TEST_F(SearchWindowTest, RemovingTheSecondOfThreeKeepsTheFirstAndTheThird) {
    Form1->BitBtn4Click();
    Form1->Panel1->RadioButton3->setChecked(true);
    Choose("Рыба");
    Choose("Яблоко");
    Choose("Лук");
    Form1->Panel1->ListBox5->setCurrentRow(1);
    Form1->Panel1->ListBox5DblClick();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"Рыба", "Лук"}));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Рыба", "Лук"}));
    Search(Form1->Panel1->RadioButton3);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Суп рыбный", "Скрытая рыба"}))
        << "fish and onion, not fish and apple";
}

TEST_F(SearchWindowTest, OpeningAndReturningClearTheChosenIngredients) {
    for (int state = 0; state < 2; ++state) {
        if (state == 0)
            Form1->BitBtn4Click(); // opens
        Form1->Panel1->RadioButton3->setChecked(true);
        Choose("Рыба");
        ASSERT_EQ(Form1->Panel1->SelectedCount, 1);
        if (state == 1)
            Search(Form1->Panel1->RadioButton3); // results: the next click is "Вернуть"
        Form1->BitBtn4Click();
        EXPECT_EQ(Form1->Panel1->SelectedCount, 0) << "state " << state;
        EXPECT_EQ(Form1->Panel1->ListBox5->count(), 0);
        EXPECT_TRUE(Form1->Panel1->SelectedIngredients[0].empty());
    }
}

TEST_F(SearchWindowTest, ModeButtonsSwitchTheIngredientLists) {
    Form1->Panel1->RadioButton4Click();
    EXPECT_FALSE(Form1->Panel1->ListBox4->isEnabled());
    EXPECT_FALSE(Form1->Panel1->ListBox5->isEnabled());
    Form1->Panel1->RadioButton3Click();
    EXPECT_TRUE(Form1->Panel1->ListBox4->isEnabled());
    EXPECT_TRUE(Form1->Panel1->ListBox5->isEnabled());
}

TEST_F(SearchWindowTest, DoubleClicksReachTheHandlers) {
    Form1->show();
    Form1->BitBtn4Click();
    QApplication::processEvents();
    QTest::mouseClick(Form1->Panel1->RadioButton3, Qt::LeftButton);
    EXPECT_TRUE(Form1->Panel1->ListBox4->isEnabled());
    auto dblClick = [](TListBox* list, int row) {
        QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    dblClick(Form1->Panel1->ListBox4, 1); // "Айва"
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"Айва"}));
    dblClick(Form1->Panel1->ListBox5, 0);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(Form1->Panel1->SelectedCount, 0);

    QTest::mouseClick(Form1->Panel1->RadioButton5, Qt::LeftButton);
    QTest::mouseClick(Form1->Panel1->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Tree().size(), 6u);
}

TEST_F(SearchWindowTest, AMissingDatabaseIsReportedAndTheWindowGoesOn) {
    data.Remove("db/Maco.Dba");
    for (int radio = 2; radio <= 3; ++radio) {
        answers.Clear();
        Form1->BitBtn4Click();
        Search(radio == 2 ? Form1->Panel1->RadioButton2 : Form1->Panel1->RadioButton3, "рыб");
        EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "db/Maco.Dba")})
            << "radio " << radio;
        EXPECT_TRUE(Form1->Panel1->BitBtn11->isEnabled());
        EXPECT_FALSE(App().SearchRunning);
        EXPECT_FALSE(Form1->Outline1->isHidden());
        EXPECT_EQ(Tree(), kFullContents);
        Form1->BitBtn4Click(); // "Вернуть"
    }
    // The search works again once the database is back.
    search_test::WriteSearchCookbook(data);
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton2, "изюм");
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Запеканка без конца"}));
}

TEST_F(SearchWindowTest, EnterInTheSearchFieldStartsTheSearch) {
    Form1->show();
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    QTest::mouseClick(Form1->Panel1->RadioButton2, Qt::LeftButton);
    Form1->Panel1->Edit1->setText(QString::fromUtf8("изюм"));
    QTest::keyClick(Form1->Panel1->Edit1, Qt::Key_Return);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Запеканка без конца"}));
    EXPECT_FALSE(PanelShown());
}

// During the pause before a walk window messages are handled: the ticks go on and the user can
// click. The wait panel stays, and the buttons that would change the panel's state are off.
TEST_F(SearchWindowTest, ThePauseBeforeAWalkKeepsTheWaitPanelAndTheButtonsOff) {
    Form1->show();
    Form1->Panel1->SearchPauseMs = 300;
    for (QRadioButton* mode : {Form1->Panel1->RadioButton1, Form1->Panel1->RadioButton2}) {
        const std::string name = mode->text().toStdString();
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
        ASSERT_TRUE(PanelShown());
        mode->setChecked(true);
        Form1->Panel1->Edit1->setText(QString::fromUtf8("щ"));
        bool waitPanelShown = false, searchOn = true, exitOn = true, returnOn = true;
        QTimer::singleShot(100, [&] {
            Form1->Timer1Timer();
            waitPanelShown = !Form1->Panel1->Panel17->isHidden();
            searchOn = Form1->Panel1->BitBtn11->isEnabled();
            exitOn = Form1->Panel1->BitBtn10->isEnabled();
            returnOn = Form1->BitBtn4->isEnabled();
            QTest::mouseClick(Form1->Panel1->BitBtn10, Qt::LeftButton); // "Выход"
            QTest::mouseClick(Form1->Panel1->BitBtn11, Qt::LeftButton); // "Поиск" again
            QTest::keyClick(Form1->Panel1->Edit1, Qt::Key_Return);
        });
        QTest::mouseClick(Form1->Panel1->BitBtn11, Qt::LeftButton);
        EXPECT_TRUE(waitPanelShown) << name;
        EXPECT_FALSE(searchOn) << name;
        EXPECT_FALSE(exitOn) << name;
        EXPECT_FALSE(returnOn) << name;
        EXPECT_EQ(Caption(), "Вернуть") << name << ": the search ended in its results state";
        EXPECT_TRUE(Form1->Panel1->BitBtn11->isEnabled() && Form1->Panel1->BitBtn10->isEnabled() &&
                    Form1->BitBtn4->isEnabled());
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton); // "Вернуть"
        EXPECT_EQ(Tree(), kFullContents) << name;
    }
}

TEST_F(SearchWindowTest, TheWarningsShowWhole) {
    Form1->show();
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    QTest::mouseClick(Form1->Panel1->RadioButton2, Qt::LeftButton);
    Form1->Timer1Timer();
    ASSERT_FALSE(Form1->Panel1->Memo3->isHidden());
    for (int row = 0; row <= 10; ++row) {
        Form1->Panel1->ListBox4->setCurrentRow(row);
        Form1->Panel1->ListBox4DblClick();
    }
    ASSERT_FALSE(Form1->Panel1->Memo4->isHidden());
    QApplication::processEvents();
    for (TMemo* memo : {Form1->Panel1->Memo3, Form1->Panel1->Memo4}) {
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << memo->toPlainText().toStdString();
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << memo->toPlainText().toStdString();
        QTextCursor end(memo->document()->lastBlock());
        end.movePosition(QTextCursor::EndOfBlock);
        EXPECT_LT(memo->cursorRect(end).bottom(), memo->viewport()->height())
            << memo->toPlainText().toStdString();
    }
    EXPECT_EQ(Form1->Panel1->Memo3->Lines()[1], Cp("  Это зависит от мощности вашего компьютера"));
    EXPECT_EQ(Form1->Panel1->Panel14->Caption().toStdString(), "Ингредиенты");
}

TEST_F(SearchWindowTest, ContentsModeWalksAsManyItemsAsTheStartUpCounted) {
    // The start-up counted 4 lines; a longer list loaded since is walked only that far.
    data.Write("base.lst", Lines({"Супы", "Щи", "Салаты", "Ещё", "Щавель"}));
    Form1->LoadContents("base.lst");
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton1, "щ");
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Щи", "Ещё"}));
}

} // namespace
