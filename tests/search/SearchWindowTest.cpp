// The search panel on the main window: its three states, the ingredient choice and the five modes,
// driven through the handlers as the window's events call them.
#include "MainTree.h"
#include "SearchCookbook.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "core/FileIo.h"
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "search/SearchPanel.h"
#include "search/SearchWalk.h"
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

#include <functional>
#include <memory>
#include <utility>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// A radio button takes a click on its mark or its text only; the middle of a wide one is neither.
void ClickRadio(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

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

    std::vector<std::string> Tree() const { return search_test::TreeTexts(); }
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

using search_test::ModeCase;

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
    // The window's own timers tick once a second, longer than these walks take: the walk's calls of
    // the tick, handed to the window, start the next tune.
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

// The panel lists its own 61 ingredients, then those the data's table adds, read as it opens;
// without a table, its own alone. A further item is searched by its word forms like any other.
TEST_F(SearchWindowTest, TheTableAddsItsFurtherIngredientsAfterThePanelsOwn) {
    auto listed = [&] {
        std::vector<std::string> items;
        for (int i = 0; i < Form1->Panel1->ListBox4->count(); ++i)
            items.push_back(Form1->Panel1->ListBox4->item(i)->text().toStdString());
        return items;
    };
    Form1->BitBtn4Click();
    EXPECT_EQ(listed().size(), snedaria::kIngredientNames.size());
    Form1->Panel1->BitBtn10Click();

    data.Write("inf/ingred.tab", data.Read("inf/ingred.tab") +
                                     Lines({"Творог|творог творож|", "Свёкла|свекл свёкл|", "Грибы|гриб|"}));
    Form1->BitBtn4Click();
    auto items = listed();
    ASSERT_EQ(items.size(), snedaria::kIngredientNames.size() + 2);
    EXPECT_EQ(items[26], "Свёкла"); // the panel's "Свекла", spelt as the table spells it
    EXPECT_EQ(std::vector<std::string>(items.end() - 2, items.end()),
              (std::vector<std::string>{"Творог", "Грибы"}));
    Form1->Panel1->RadioButton3->setChecked(true);
    Choose("Творог");
    Search(Form1->Panel1->RadioButton3);
    EXPECT_EQ(Tree(), std::vector<std::string>{"Запеканка без конца"});
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();

    Form1->BitBtn4Click(); // "Вернуть"
    data.Remove("inf/ingred.tab");
    Form1->BitBtn4Click();
    EXPECT_EQ(listed().size(), snedaria::kIngredientNames.size());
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
    Form1->Panel1->RadioButton4Click(); // the lists off, so that the click has something to show
    ClickRadio(Form1->Panel1->RadioButton3);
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
    EXPECT_EQ(Form1->Panel1->Memo3->Lines()[1], Cp<"  Это зависит от мощности вашего компьютера">());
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

// Connects `slot` to the first report of the search's worker of the kind `signal`; later ones pass.
template <class Signal, class Slot> void OnFirstReport(Signal signal, Slot slot) {
    auto done = std::make_shared<bool>(false);
    QObject::connect(Form1->Panel1->Worker(), signal, Form1, [done, slot](auto... args) {
        if (!std::exchange(*done, true))
            slot(args...);
    });
}

TEST_F(SearchWindowTest, ProgressOfTheContentsWalkReachesTheGauge) {
    std::vector<int> reported, shown;
    QObject::connect(Form1->Panel1->Worker(), &SearchWorker::Progress, Form1, [&](int percent) {
        reported.push_back(percent);
        shown.push_back(Form1->Panel1->Gauge1->isHidden() ? -1 : Form1->Panel1->Gauge1->value());
    });
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton1, "щ");
    // Four items: the gauge moves to 10 * ((10 * i) div 4).
    EXPECT_EQ(reported, (std::vector<int>{20, 50, 70, 100}));
    EXPECT_EQ(shown, reported);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Борщ", "Щи"}));
}

// While the worker walks, the window handles its messages: a click on "Поиск", "Выход" or "Вернуть",
// Enter in the search field, or the handlers called directly start nothing and change nothing.
TEST_F(SearchWindowTest, DuringAWalkASecondSearchStartsNothing) {
    Form1->show();
    struct Seen {
        bool reached = false, running = false, searchOn = true, exitOn = true, returnOn = true,
             panelOn = false;
    } seen;
    auto* panel = Form1->Panel1;
    OnFirstReport(&SearchWorker::Ticked, [&] {
        seen.reached = true;
        seen.running = App().SearchRunning && panel->Searching() && panel->Worker()->Running();
        seen.searchOn = panel->BitBtn11->isEnabled();
        seen.exitOn = panel->BitBtn10->isEnabled();
        seen.returnOn = Form1->BitBtn4->isEnabled();
        QTest::mouseClick(panel->BitBtn11, Qt::LeftButton);
        QTest::mouseClick(panel->BitBtn10, Qt::LeftButton);
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
        QTest::keyClick(panel->Edit1, Qt::Key_Return);
        panel->Edit1->setText(QString::fromUtf8("торт")); // the walk has its own copy
        panel->BitBtn11Click();
        Form1->BitBtn4Click();
        seen.panelOn = !panel->isHidden();
    });
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    Search(panel->RadioButton2, "рыбн");
    ASSERT_TRUE(seen.reached) << "the walk reported no tick";
    EXPECT_TRUE(seen.running);
    EXPECT_FALSE(seen.searchOn);
    EXPECT_FALSE(seen.exitOn);
    EXPECT_FALSE(seen.returnOn);
    EXPECT_TRUE(seen.panelOn) << "\"Выход\" did not close the panel during the walk";
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Суп рыбный", "Суп рыбный"}));
    EXPECT_EQ(Caption(), "Вернуть");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_FALSE(panel->Searching());
    EXPECT_TRUE(panel->BitBtn11->isEnabled() && panel->BitBtn10->isEnabled() && Form1->BitBtn4->isEnabled());
}

// The panel's results are the walks' own, whatever the needle; through the scratch file and the tree
// nothing is lost, added or reordered.
TEST_F(SearchWindowTest, ResultsAreThoseOfTheWalkCalledDirectly) {
    auto utf8 = [](const std::vector<std::string>& titles) {
        std::vector<std::string> out;
        for (const auto& title : titles)
            out.push_back(snedaria::Cp1251ToUtf8(title));
        return out;
    };
    const std::string root = App().DataRoot;
    for (const char* needle : {"рыб", "-", "а", "pizza", "ПИЦЦ", "свёкла", "шафран", "изюм", ""}) {
        Form1->BitBtn4Click();
        answers.Clear();
        Search(Form1->Panel1->RadioButton2, needle);
        EXPECT_EQ(Tree(), utf8(snedaria::SearchFullText(root, snedaria::Utf8ToCp1251(needle)))) << needle;
        Form1->BitBtn4Click();
    }
    const std::vector<std::vector<const char*>> choices = {{}, {"Рыба"}, {"Рыба", "Лук"}, {"Яблоко", "Мука"}};
    for (const auto& chosen : choices) {
        Form1->BitBtn4Click();
        Form1->Panel1->RadioButton3->setChecked(true);
        std::vector<std::string> items;
        for (const char* name : chosen) {
            Choose(name);
            items.push_back(snedaria::Utf8ToCp1251(name));
        }
        Search(Form1->Panel1->RadioButton3);
        EXPECT_EQ(Tree(), utf8(snedaria::SearchIngredients(root, items))) << chosen.size() << " chosen";
        Form1->BitBtn4Click();
    }
    Form1->BitBtn4Click();
    Search(Form1->Panel1->RadioButton4);
    EXPECT_EQ(Tree(), utf8(snedaria::SearchPictures(root)));
}

struct FailureCase {
    const char* name;
    int radio; // 2..5
    const char* removed;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchFailureTest : public SearchWindowTest, public ::testing::WithParamInterface<FailureCase> {};

// A walk that fails on the worker ends the event on the window thread: the error box once, the
// window back as it was, and the next search runs.
TEST_P(SearchFailureTest, TheErrorIsShownOnceAndTheWindowGoesOn) {
    const FailureCase& c = GetParam();
    QRadioButton* radios[] = {nullptr, Form1->Panel1->RadioButton2, Form1->Panel1->RadioButton3,
                              Form1->Panel1->RadioButton4, Form1->Panel1->RadioButton5};
    data.Remove(c.removed);
    Form1->BitBtn4Click();
    Search(radios[c.radio - 1], "рыб");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", c.removed)});
    EXPECT_FALSE(Form1->Panel1->Searching());
    EXPECT_FALSE(App().SearchRunning);
    EXPECT_TRUE(Form1->Panel1->BitBtn11->isEnabled());
    EXPECT_TRUE(Form1->BitBtn4->isEnabled());
    EXPECT_FALSE(Form1->Outline1->isHidden());
    EXPECT_EQ(Tree(), kFullContents);
    Form1->BitBtn4Click(); // "Вернуть"

    search_test::WriteSearchCookbook(data);
    answers.Clear();
    Form1->BitBtn4Click();
    Search(radios[c.radio - 1], "рыб");
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_FALSE(Tree().empty());
}

INSTANTIATE_TEST_SUITE_P(Walks, SearchFailureTest,
                         ::testing::Values(FailureCase{"FullText", 2, "db/Maco.Dba"},
                                           FailureCase{"Ingredients", 3, "db/Garnir.Dba"},
                                           FailureCase{"Pictures", 4, "db/Cupi.Dba"},
                                           FailureCase{"Folders", 5, "list.lst"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the main window while the worker walks: the question is asked, the program quits, and the
// search ends without an error and without its results, its walk stopped and waited for.
TEST_F(SearchWindowTest, ClosingTheWindowDuringAWalkEndsTheSearchQuietly) {
    bool closeAsked = false;
    OnFirstReport(&SearchWorker::Ticked, [&] {
        closeAsked = true;
        Form1->close();
    });
    QTimer::singleShot(0, Form1, [this] {
        Form1->show();
        Form1->BitBtn4Click();
        Search(Form1->Panel1->RadioButton2, "рыбн");
    });
    QApplication::exec();
    // The program would end here; the tests after this one go on without its further quit requests.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    ASSERT_TRUE(closeAsked);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Выйти из программы ?"});
    EXPECT_FALSE(Form1->Panel1->Searching());
    EXPECT_FALSE(Form1->Panel1->Worker()->Running());
    EXPECT_FALSE(App().SearchRunning);
    EXPECT_EQ(Tree(), kFullContents) << "the results of an abandoned search are not shown";
}

// ---- the wiring: each control of the panel, driven as the user drives it ----

// What the panel and the tree show after an action.
struct Observed {
    std::vector<std::string> tree, chosen, messages;
    std::string caption;
    bool panelShown, warningShown, limitShown, listsOn;
    QRadioButton* checked;
};

struct WiringRow {
    const char* control;
    std::function<void(SearchPanel&)> prepare; // the state the action starts from
    std::function<void(SearchPanel&)> act;
    std::function<void(const Observed&)> expect;
};
void PrintTo(const WiringRow& row, std::ostream* os) {
    *os << row.control;
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}
void DoubleClickRow(TListBox* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}
void ChooseRows(SearchPanel& panel, int count) {
    panel.RadioButton3->setChecked(true);
    panel.RadioButton3Click();
    for (int row = 0; row < count; ++row) {
        panel.ListBox4->setCurrentRow(row);
        panel.ListBox4DblClick();
    }
}
void Nothing(SearchPanel&) {}

const std::vector<std::string> kFolders = {"Клубничный пир",    "Рецепты для микроволновой печи",
                                           "Деликатесы из яиц", "ПИЦЦА",
                                           "Праздничный стол",  "Пост"};

const WiringRow kWiring[] = {
    {"BitBtn10", Nothing, [](SearchPanel& p) { Click(p.BitBtn10); },
     [](const Observed& o) {
         EXPECT_FALSE(o.panelShown);
         EXPECT_EQ(o.caption, "Поиск рецепта");
     }},
    {"BitBtn11", [](SearchPanel& p) { p.RadioButton5->setChecked(true); },
     [](SearchPanel& p) { Click(p.BitBtn11); },
     [](const Observed& o) {
         EXPECT_EQ(o.tree, kFolders);
         EXPECT_FALSE(o.panelShown);
     }},
    {"BitBtn21", Nothing, [](SearchPanel& p) { Click(p.BitBtn21); },
     [](const Observed& o) { // "Помощь" does nothing
         EXPECT_TRUE(o.panelShown);
         EXPECT_EQ(o.caption, "Вернуть");
         EXPECT_TRUE(o.messages.empty());
     }},
    {"BitBtn22", [](SearchPanel& p) { ChooseRows(p, 11); }, [](SearchPanel& p) { Click(p.BitBtn22); },
     [](const Observed& o) {
         EXPECT_FALSE(o.limitShown);
         EXPECT_TRUE(o.listsOn);
         EXPECT_EQ(o.chosen.size(), 10u);
     }},
    {"RadioButton1",
     [](SearchPanel& p) {
         p.RadioButton2->setChecked(true);
         Form1->Timer1Timer();
     },
     [](SearchPanel& p) {
         ClickRadio(p.RadioButton1);
         Form1->Timer1Timer(); // which shows the warning of the long modes, or hides it
     },
     [](const Observed& o) {
         EXPECT_EQ(o.checked, Form1->Panel1->RadioButton1);
         EXPECT_FALSE(o.warningShown);
     }},
    {"RadioButton2", Nothing,
     [](SearchPanel& p) {
         ClickRadio(p.RadioButton2);
         Form1->Timer1Timer();
     },
     [](const Observed& o) {
         EXPECT_EQ(o.checked, Form1->Panel1->RadioButton2);
         EXPECT_TRUE(o.warningShown);
         EXPECT_FALSE(o.listsOn);
     }},
    {"RadioButton3", [](SearchPanel& p) { p.RadioButton4Click(); },
     [](SearchPanel& p) { ClickRadio(p.RadioButton3); },
     [](const Observed& o) {
         EXPECT_EQ(o.checked, Form1->Panel1->RadioButton3);
         EXPECT_TRUE(o.listsOn) << "its handler turns the lists on";
     }},
    {"RadioButton4",
     [](SearchPanel& p) {
         p.RadioButton3->setChecked(true);
         p.RadioButton3Click();
     },
     [](SearchPanel& p) { ClickRadio(p.RadioButton4); },
     [](const Observed& o) {
         EXPECT_EQ(o.checked, Form1->Panel1->RadioButton4);
         EXPECT_FALSE(o.listsOn) << "its handler turns the lists off";
     }},
    {"RadioButton5", Nothing,
     [](SearchPanel& p) {
         ClickRadio(p.RadioButton5);
         Click(p.BitBtn11);
     },
     [](const Observed& o) { EXPECT_EQ(o.tree, kFolders); }},
    {"Edit1",
     [](SearchPanel& p) {
         p.RadioButton2->setChecked(true);
         p.Edit1->setText(QString::fromUtf8("изюм"));
     },
     [](SearchPanel& p) { QTest::keyClick(p.Edit1, Qt::Key_Return); },
     [](const Observed& o) {
         EXPECT_EQ(o.tree, std::vector<std::string>{"Запеканка без конца"});
         EXPECT_FALSE(o.panelShown);
     }},
    {"ListBox4", [](SearchPanel& p) { ChooseRows(p, 0); },
     [](SearchPanel& p) { DoubleClickRow(p.ListBox4, 2); },
     [](const Observed& o) { EXPECT_EQ(o.chosen, std::vector<std::string>{"Абрикос"}); }},
    {"ListBox5", [](SearchPanel& p) { ChooseRows(p, 3); },
     [](SearchPanel& p) { DoubleClickRow(p.ListBox5, 1); },
     [](const Observed& o) {
         EXPECT_EQ(o.chosen, (std::vector<std::string>{"Ананас", "Абрикос"}));
     }},
};

class SearchWiringTest : public SearchWindowTest, public ::testing::WithParamInterface<WiringRow> {};

TEST_P(SearchWiringTest, TheUsersActionReachesItsHandler) {
    const WiringRow& row = GetParam();
    SearchPanel& panel = *Form1->Panel1;
    Form1->show();
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    ASSERT_TRUE(PanelShown());
    QApplication::processEvents();
    row.prepare(panel);
    row.act(panel);
    QRadioButton* checked = nullptr;
    for (QRadioButton* radio :
         {panel.RadioButton1, panel.RadioButton2, panel.RadioButton3, panel.RadioButton4, panel.RadioButton5})
        if (radio->isChecked())
            checked = radio;
    row.expect({Tree(), Chosen(), answers.Texts(), Caption(), PanelShown(), !panel.Memo3->isHidden(),
                !panel.Memo4->isHidden(), panel.ListBox4->isEnabled() && panel.ListBox5->isEnabled(),
                checked});
}

INSTANTIATE_TEST_SUITE_P(Controls, SearchWiringTest, ::testing::ValuesIn(kWiring),
                         [](const auto& info) { return std::string(info.param.control); });

} // namespace
