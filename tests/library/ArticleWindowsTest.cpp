// The collection window and the article window, driven through their handlers.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "library/ArticleFiles.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "platform/BitBtn.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "support/DataFolder.h"
#include "support/FormsFixture.h"

#include <QLabel>

#include <QScrollBar>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// The article scan on its own: titles, repeated titles, a missing last separator.
TEST(ArticleFilesTest, TitlesAndTextsFollowTheSeparators) {
    testing_support::DataFolder data;
    data.Write("a.db", Lines({"вступление", "####", "Первая", "один", "", "два", "####", "", "без заглавия",
                              "####", " ", "пробел", "####", "Первая", "снова", "####"}));
    EXPECT_EQ(snedaria::ArticleTitles("a.db"), testing_support::CpLines({"Первая", " ", "Первая"}));
    // Two articles of that title apart from each other: both texts, one after the other.
    EXPECT_EQ(snedaria::ArticleText("a.db", Cp<"Первая">()),
              testing_support::CpLines({"один", "", "два", "снова"}));
    EXPECT_EQ(snedaria::ArticleText("a.db", Cp<" ">()), testing_support::CpLines({"пробел"}));
    EXPECT_TRUE(snedaria::ArticleText("a.db", Cp<"вступление">()).empty());

    // The same title twice in a row: the separator that closed the first copy is passed over, so the
    // second article is not looked at.
    data.Write("b.db", Lines({"####", "Дважды", "первый", "####", "Дважды", "второй", "####"}));
    EXPECT_EQ(snedaria::ArticleText("b.db", Cp<"Дважды">()), testing_support::CpLines({"первый"}));

    // The last article without its closing separator ends with the file.
    data.Write("c.db", Lines({"####", "Конец", "строка 1", "строка 2"}));
    EXPECT_EQ(snedaria::ArticleText("c.db", Cp<"Конец">()),
              testing_support::CpLines({"строка 1", "строка 2"}));
}

class ArticleWindowsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("db/Help.db",
                   Lines({"####", "Как искать", "Нажмите «Поиск».", "####", "", "скрытая", "####",
                          "Как печатать", "Кнопка «Печать».", "", "Вторая строка.", "####"}));
        data.Write("db/Secret.db", Lines({"####", "Совет", "текст", "####"}));
        data.Write("db/pizza.db", Lines({"####", "Тесто", "мука", "####"}));
        std::string gif = ReadFixture("plain-7x5.gif");
        for (const char* name : {"gif/help.gif", "gif/secret.gif", "gif/pizza.gif", "gif/baner2.gif"})
            data.Write(name, gif);
        Start();
        answers.Clear();
    }

    static std::string ReadFixture(const std::string& name) {
        std::ifstream in(std::string(SNEDARIA_FIXTURES) + "/gif/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> titles;
        for (int i = 1; i <= Form2->Outline1->ItemCount(); ++i)
            titles.push_back(Form2->Outline1->ItemText(i));
        return titles;
    }
    QColor ListBackground() const { return Form2->Outline1->palette().color(QPalette::Base); }
    QColor ListText() const { return Form2->Outline1->palette().color(QPalette::Text); }
};

TEST_F(ArticleWindowsTest, TheHelpIsReadOnceWhileItsPictureStays) {
    Form1->Image8Click();
    Form2->FormActive();
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Как искать", "Как печатать"}));
    EXPECT_EQ(ListBackground(), QColor(0, 0, 255));
    EXPECT_EQ(ListText(), QColor(255, 255, 255));
    EXPECT_TRUE(Form2->Label1->isHidden());
    EXPECT_FALSE(App().ActiveCollection.ShowWaitLabel);

    // A second opening finds the same picture and keeps its list, even though the file changed.
    data.Write("db/Help.db", Lines({"####", "Другое", "####"}));
    Form1->Image8Click();
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Как искать", "Как печатать"}));
    EXPECT_FALSE(Form2->Outline1->isHidden());
}

TEST_F(ArticleWindowsTest, AnotherCollectionRebuildsTheListInItsColours) {
    App().ActiveCollection = {"db\\pizza.db", "gif\\pizza.gif", snedaria::kYellow, snedaria::kBlack, false};
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Тесто"}));
    EXPECT_EQ(ListBackground(), QColor(255, 255, 0));
    Form1->BitBtn3Click();
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Совет"}));
    EXPECT_EQ(ListBackground(), QColor(0, 128, 0));
    EXPECT_EQ(ListText(), QColor(255, 255, 0));
}

TEST_F(ArticleWindowsTest, AFailedPictureRebuildsTheListEveryTime) {
    App().ActiveCollection = {"db\\pizza.db", "gif\\none.gif", snedaria::kYellow, snedaria::kBlack, false};
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Тесто"}));
    data.Write("db/pizza.db", Lines({"####", "Соус", "####"}));
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Соус"}));
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ArticleWindowsTest, AMissingArticleFileIsReported) {
    App().ActiveCollection = {"db\\none.db", "gif\\pizza.gif", snedaria::kYellow, snedaria::kBlack, false};
    Form2->FormActive();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "db/none.db")});
}

TEST_F(ArticleWindowsTest, AnUnreadableArticleFileLeavesNoStaleListAndIsTriedAgain) {
    App().ActiveCollection = {"db\\pizza.db", "gif\\pizza.gif", snedaria::kYellow, snedaria::kBlack, false};
    Form2->FormActive();
    ASSERT_EQ(ListedTitles(), testing_support::CpLines({"Тесто"}));
    App().ActiveCollection = {"db\\none.db", "gif\\secret.gif", snedaria::kGreen, snedaria::kYellow, false};
    Form2->FormActive();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "db/none.db")});
    EXPECT_TRUE(ListedTitles().empty()) << "the pizza titles under the secrets' picture";
    data.Write("db/none.db", Lines({"####", "Секрет", "####"}));
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Секрет"}));
    // Once read, the list stays while the picture does.
    data.Remove("db/none.db");
    answers.Clear();
    Form2->FormActive();
    EXPECT_EQ(ListedTitles(), testing_support::CpLines({"Секрет"}));
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ArticleWindowsTest, EveryOpeningShowsTheListFromItsTop) {
    std::vector<std::string> help = {"####"};
    for (int i = 1; i <= 40; ++i)
        help.insert(help.end(), {"Статья " + std::to_string(i), "текст", "####"});
    data.Write("db/Help.db", Lines(help));
    for (int opening = 0; opening < 2; ++opening) {
        Form1->Image8Click(); // the help: shows the window
        Form2->FormActive();
        ASSERT_EQ(Form2->Outline1->ItemCount(), 40);
        EXPECT_EQ(Form2->Outline1->verticalScrollBar()->value(), 0) << "opening " << opening;
        Form2->Outline1->scrollToBottom();
        ASSERT_GT(Form2->Outline1->verticalScrollBar()->value(), 0);
        Form2->BitBtn1Click(); // "Ok"
    }
}

TEST_F(ArticleWindowsTest, ATitleOpensItsTextInTheCollectionsColours) {
    Form1->Image8Click();
    Form2->FormActive();
    Form2->Outline1->SelectItem(2);
    Form2->Outline1Click();
    EXPECT_EQ(App().ActiveArticleTitle, Cp<"Как печатать">());
    EXPECT_TRUE(Form4->isVisible());
    Form4->FormActivate();
    EXPECT_EQ(Form4->Label1->text(), QStringLiteral("Как печатать"));
    EXPECT_EQ(Form4->Memo1->Lines(), testing_support::CpLines({"Кнопка «Печать».", "", "Вторая строка."}));
    EXPECT_EQ(Form4->Memo1->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(Form4->Memo1->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_TRUE(Form4->GifImage2->HasPicture());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ArticleWindowsTest, ThePictureButtonTogglesTheList) {
    Form1->Image8Click();
    Form2->FormActive();
    Form2->BitBtn2Click();
    EXPECT_TRUE(Form2->Outline1->isHidden());
    EXPECT_TRUE(Form2->BitBtn1->isHidden());
    Form2->BitBtn2Click();
    EXPECT_FALSE(Form2->Outline1->isHidden());
    EXPECT_FALSE(Form2->BitBtn1->isHidden());
}

TEST_F(ArticleWindowsTest, TheEleventhArticleIsRefusedAndAnEmptyTitleIsNotQueued) {
    App().ActiveCollection.File = "db\\Help.db";
    App().ActiveArticleTitle = "";
    Form4->FormActivate();
    Form4->BitBtn2Click();
    EXPECT_EQ(App().PrintQueue.Count, 0);

    App().ActiveArticleTitle = Cp<"Как искать">();
    Form4->FormActivate();
    for (int i = 0; i < 10; ++i)
        Form4->BitBtn2Click();
    EXPECT_EQ(App().PrintQueue.Count, 10);
    EXPECT_EQ(App().PrintQueue.Title[9], Cp<"Как искать">());
    EXPECT_EQ(App().PrintQueue.SourceFile[9], "db\\Help.db");
    EXPECT_TRUE(answers.Texts().empty());
    Form4->BitBtn2Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Нельзя распечатать сразу более 10 статей"});
    EXPECT_EQ(App().PrintQueue.Count, 10);
}

} // namespace
