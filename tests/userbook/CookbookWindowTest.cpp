// The personal cookbook window, driven through its handlers on a small data folder.
#include "userbook/CookbookWindow.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "core/PrintQueue.h"
#include "core/TextLines.h"
#include "platform/BitBtn.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "support/CpLines.h"
#include "support/FormsFixture.h"
#include "support/OtherCopy.h"

#include <QLineEdit>
#include <QTest>

#include <chrono>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;
using testing_support::ReplaceFromOutside;

namespace {

const char* const kBookFile = "xdg/snedaria/drive_c/broskar/User.db";

class CookbookWindowTest : public FormsTest {
protected:
    void StartWithBook(const std::vector<std::string>& book) {
        data.WriteStartupFiles();
        data.Write(kBookFile, Lines(book));
        Start();
        answers.Clear();
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> titles;
        for (int i = 1; i <= Form6->Outline1->ItemCount(); ++i)
            titles.push_back(Form6->Outline1->ItemText(i));
        return titles;
    }
    std::string Book() const { return data.Read(kBookFile); }
    void Click(int item) {
        Form6->Outline1->SelectItem(item);
        Form6->Outline1Click();
    }
    void Save(const char* title, const std::vector<std::string>& text) {
        Form6->Memo1->SetLines(testing_support::CpLines(text));
        SaveShown(title);
    }
    // Saves what the editor holds.
    void SaveShown(const char* title) {
        Form6->Edit1->setText(QString::fromUtf8(title));
        Form6->BitBtn1Click();
    }
};

const std::vector<std::string> kTwoRecords = {"####", "Пирог", " ", "Мука", "",    "Яйца",
                                              "####", "Суп",   " ", "Вода", "####"};

TEST_F(CookbookWindowTest, FirstStartCreatesTheBookAndListsNothing) {
    data.WriteStartupFiles();
    Start();
    EXPECT_EQ(data.Read(kBookFile), "####\r\n");
    EXPECT_EQ(Form6->Outline1->ItemCount(), 0);
    // The creation handler on its own, without the other windows' start-up: no message.
    data.Remove(kBookFile);
    answers.Clear();
    Form6->FormCreate();
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_EQ(data.Read(kBookFile), "####\r\n");
    EXPECT_EQ(Form6->Outline1->ItemCount(), 0);
    EXPECT_TRUE(Form6->Memo1->Lines().empty());
    EXPECT_EQ(Form6->windowTitle(), QStringLiteral("Личная кулинарная книга"));
}

// The window's animation plays from its seventh frame of eight, as it was drawn to start.
TEST_F(CookbookWindowTest, TheAnimationStartsOnItsSeventhFrame) {
    StartWithBook(kTwoRecords);
    const TForm6 book; // just made: its strip's timer has not ticked yet
    EXPECT_EQ(book.Animated1->FrameCount(), 8);
    EXPECT_EQ(book.Animated1->Frame(), 6);
    EXPECT_TRUE(book.Animated1->Play());
}

TEST_F(CookbookWindowTest, TheMainWindowButtonOpensTheBook) {
    StartWithBook(kTwoRecords);
    Form1->BitBtn9Click();
    EXPECT_TRUE(Form6->isVisible());
    Form6->BitBtn2Click();
    EXPECT_FALSE(Form6->isVisible());
}

TEST_F(CookbookWindowTest, AClickShowsTheRecordWithItsSpaceLine) {
    StartWithBook(kTwoRecords);
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп"}));
    Click(1);
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({" ", "Мука", "", "Яйца"}));
    Click(2);
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({" ", "Вода"}));
    EXPECT_TRUE(data.NoScratchFiles());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(CookbookWindowTest, ATitleNoLongerInTheBookShowsNothing) {
    StartWithBook(kTwoRecords);
    data.Write(kBookFile, Lines({"####", "Суп", " ", "Вода", "####"}));
    Form6->Memo1->SetLines({"old"});
    Click(1);
    EXPECT_TRUE(Form6->Memo1->Lines().empty());
}

TEST_F(CookbookWindowTest, SavingAddsTheRecordAndTheTitleAndKeepsTheFields) {
    StartWithBook(kTwoRecords);
    Save("Каша", {"Крупа", "Молоко"});
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп", "Каша"}));
    std::vector<std::string> want = kTwoRecords;
    for (const char* line : {"Каша", " ", "Крупа", "Молоко", "####"})
        want.push_back(line);
    EXPECT_EQ(Book(), Lines(want));
    EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("Каша"));
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({"Крупа", "Молоко"}));
    EXPECT_TRUE(data.NoScratchFiles());

    // What is shown and saved again under another title starts with two lines of one space.
    Click(1);
    SaveShown("Пирог 2");
    Form6->Memo1->SetLines({});
    Click(4);
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({" ", " ", "Мука", "", "Яйца"}));
}

TEST_F(CookbookWindowTest, AnEmptyTitleIsRefusedAndNothingIsWritten) {
    StartWithBook(kTwoRecords);
    const std::string before = Book();
    Save("", {"текст"});
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Нет Названия рецепта!"});
    EXPECT_EQ(answers.Asked()[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(Book(), before);
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(CookbookWindowTest, AFailedSaveIsReportedAndListsNothing) {
    StartWithBook(kTwoRecords);
    data.Remove(kBookFile);
    Save("Каша", {"x"});
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", kBookFile)});
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп"}));
    EXPECT_FALSE(data.Exists(kBookFile));
}

TEST_F(CookbookWindowTest, DeletingTheSecondOfTwoLeavesTheFirst) {
    StartWithBook(kTwoRecords);
    Form6->Outline1->SelectItem(2);
    Form6->BitBtn3Click();
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Book(), Lines({"####", "Пирог", " ", "Мука", "", "Яйца", "####"}));
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог"}));
}

TEST_F(CookbookWindowTest, TheFirstRecordCannotBeDeleted) {
    StartWithBook(kTwoRecords);
    const std::string before = Book();
    Form6->Outline1->SelectItem(1);
    Form6->BitBtn3Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Вы не можете удалить первую запись"});
    EXPECT_EQ(Book(), before);
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(CookbookWindowTest, DeletingWithNothingChosenLeavesTheBookAlone) {
    for (const auto& book : {std::vector<std::string>{"####"}, kTwoRecords}) {
        StartWithBook(book);
        const std::string before = Book();
        Form6->Outline1->clearSelection();
        Form6->BitBtn3Click();
        EXPECT_TRUE(answers.Texts().empty());
        EXPECT_EQ(Book(), before);
        EXPECT_EQ(Listed().size(), book.size() == 1 ? 0u : 2u);
        DestroyForms();
    }
}

TEST_F(CookbookWindowTest, ANewRecordCanBeShownAndDeletedAtOnce) {
    StartWithBook(kTwoRecords);
    Save("Каша", {"Крупа"});
    Click(3);
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({" ", "Крупа"}));
    Form6->Outline1->SelectItem(3);
    Form6->BitBtn3Click();
    EXPECT_EQ(Book(), Lines(kTwoRecords));
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп"}));
}

// What the user types or pastes is saved so that the book reads back as it was written, or refused
// with a message that says why.
TEST_F(CookbookWindowTest, ATitleOrTextThatWouldBreakTheBookIsRefusedOrMadeSafe) {
    struct Case {
        const char* name;
        QString title;
        QString text;
        std::vector<std::string> messages;
        std::vector<std::string> saved; // the record appended, nothing when refused
    } cases[] = {
        {"a title of one space", " ", "текст", {"Нет Названия рецепта!"}, {}},
        {"a title of blanks", "   ", "текст", {"Нет Названия рецепта!"}, {}},
        {"a text line that reads as the separator",
         QStringLiteral("Пирог"),
         QStringLiteral("до\n####\nпосле"),
         {"Строка 2 текста - \"####\": такой строкой в книге кончается рецепт. Измените её."},
         {}},
        {"Ctrl-Z and a tab in the title",
         QStringLiteral("Пи\x1Aрог\tс луком"),
         QStringLiteral("мука"),
         {},
         {"Пи рог с луком", " ", "мука", "####"}},
        {"Ctrl-Z in the text",
         QStringLiteral("Суп"),
         QStringLiteral("вода\x1Aсоль"),
         {},
         {"Суп", " ", "вода соль", "####"}},
        {"characters the book cannot hold",
         QStringLiteral("Пирог ½"),
         QStringLiteral("✓ готово"),
         {"Этих знаков нет в кодировке книги: U+00BD, U+2713. Замените их, и рецепт можно будет сохранить."},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithBook(kTwoRecords);
        Form6->Memo1->setPlainText(c.text);
        Form6->Edit1->setText(c.title);
        QTest::mouseClick(Form6->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(answers.Texts(), c.messages);
        std::vector<std::string> want = kTwoRecords;
        want.insert(want.end(), c.saved.begin(), c.saved.end());
        EXPECT_EQ(Book(), Lines(want));
        EXPECT_EQ(Listed().size(), c.saved.empty() ? 2u : 3u);
        DestroyForms();
    }
}

// After a save or a delete the list shows a choice, and "В печать" or "Удалить" act on it.
TEST_F(CookbookWindowTest, SaveAndDeleteLeaveASensibleChoice) {
    StartWithBook(kTwoRecords);
    Save("Каша", {"Крупа"});
    EXPECT_EQ(Form6->Outline1->SelectedText(), Cp<"Каша">());
    QTest::mouseClick(Form6->BitBtn4, Qt::LeftButton);
    ASSERT_EQ(App().PrintQueue.Count, 1);
    EXPECT_EQ(App().PrintQueue.Title[0], Cp<"Каша">());

    // Deleting the middle record chooses the one that took its place, and the editor is emptied.
    Save("Уха", {"Рыба"});
    Click(2);
    QTest::mouseClick(Form6->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Каша", "Уха"}));
    EXPECT_EQ(Form6->Outline1->SelectedText(), Cp<"Каша">());
    EXPECT_TRUE(Form6->Memo1->Lines().empty());
    // Deleting the last chooses the one before it.
    Click(3);
    QTest::mouseClick(Form6->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Form6->Outline1->SelectedText(), Cp<"Каша">());
    QTest::mouseClick(Form6->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог"}));
    EXPECT_EQ(Book(), Lines({"####", "Пирог", " ", "Мука", "", "Яйца", "####"}));
    EXPECT_TRUE(answers.Texts().empty());
}

// A record clicked shows its own text, not the text after a line of another record that reads as
// its title.
TEST_F(CookbookWindowTest, AClickShowsTheRecordOfThatTitleLine) {
    StartWithBook({"####", "Пирог", " ", "Суп", "мука", "####", "Суп", " ", "вода", "####"});
    Click(2);
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({" ", "вода"}));
}

double Luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The red titles and the yellow text are read against the desktop colour behind them.
TEST_F(CookbookWindowTest, TitlesAndTextStandOutFromTheirBackground) {
    StartWithBook(kTwoRecords);
    for (QWidget* w : std::initializer_list<QWidget*>{Form6->Outline1, Form6->Memo1}) {
        SCOPED_TRACE(w->metaObject()->className());
        const QPalette& p = w->palette();
        EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5);
    }
    EXPECT_EQ(Form6->Outline1->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(Form6->Memo1->palette().color(QPalette::Text), QColor(Qt::yellow));
}

TEST_F(CookbookWindowTest, EscClosesTheBookAsItsExitButtonDoes) {
    StartWithBook(kTwoRecords);
    OpenWindow(Form6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form6));
    QTest::keyClick(Form6->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form6->isVisible());
}

} // namespace

// --- Another copy of the program, or a sync tool, changing the book while the window shows it.

TEST_F(CookbookWindowTest, ABookChangedByAnotherProgramIsListedAnewWithTheChoiceAndTheEditorKept) {
    StartWithBook(kTwoRecords);
    Click(2);
    Form6->Memo1->SetLines(testing_support::CpLines({"набираю"}));
    std::vector<std::string> three = kTwoRecords;
    for (const char* line : {"Каша", " ", "Крупа", "####"})
        three.push_back(line);
    ReplaceFromOutside(data.Root() / kBookFile, Lines(three));
    // The system's word of the change comes through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form6->Outline1->ItemCount() == 3; }, 5000));
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп", "Каша"}));
    EXPECT_EQ(Form6->Outline1->SelectedText(), Utf8ToCp1251("Суп"));
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({"набираю"}));
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(CookbookWindowTest, SavingAndDeletingRightAfterAnotherCopysSaveListBothCopiesRecords) {
    StartWithBook(kTwoRecords);
    std::vector<std::string> three = kTwoRecords;
    for (const char* line : {"Каша", " ", "Крупа", "####"})
        three.push_back(line);
    // No event is handled between the other copy's save and these: the change itself finds it.
    ReplaceFromOutside(data.Root() / kBookFile, Lines(three));
    Save("Блины", {"Мука"});
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп", "Каша", "Блины"}));
    EXPECT_EQ(Form6->Outline1->SelectedText(), Utf8ToCp1251("Блины"));
    three.insert(three.end(), {"Блины", " ", "Мука", "####"});
    EXPECT_EQ(Book(), Lines(three));

    ReplaceFromOutside(data.Root() / kBookFile, Lines(kTwoRecords));
    Form6->Outline1->SelectItem(3); // "Каша", which the other copy deleted meanwhile
    Form6->BitBtn3Click();
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп"}));
    EXPECT_EQ(Book(), Lines(kTwoRecords));
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(CookbookWindowTest, ABookHeldByAnotherCopyTooLongIsToldAndTheEditorKeepsTheText) {
    StartWithBook(kTwoRecords);
    const std::string before = Book();
    testing_support::HeldByAnother other(data.Root() / kBookFile);
    testing_support::LockPatience patience(std::chrono::milliseconds(100));
    Save("Каша", {"Крупа"});
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_EQ(answers.Texts()[0].rfind("Lock violation\n", 0), 0u) << answers.Texts()[0];
    EXPECT_NE(answers.Texts()[0].find("User.db: файл сохраняет другая запущенная Снедария"),
              std::string::npos);
    EXPECT_EQ(Book(), before);
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп"}));
    EXPECT_EQ(Form6->Memo1->Lines(), testing_support::CpLines({"Крупа"}));
    // Once the other copy lets go, the same press saves.
    other.Release();
    answers.Clear();
    SaveShown("Каша");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Listed(), testing_support::CpLines({"Пирог", "Суп", "Каша"}));
}
