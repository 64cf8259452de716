// The ratings window through its handlers: field checks, rating, editing, deleting and sorting.
#include "app/Forms.h"
#include "controls/Animate.h"
#include "core/AppState.h"
#include "platform/Controls.h"
#include "ratings/Ozenka.h"
#include "support/FormsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// The working folder that the data folder's settings name, "c:\w\", in the user's folder.
const char* const kRatingsFile = "xdg/snedaria/drive_c/w/Ozenka.inf";

class RatingsWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles(Lines({"1", "1", "0", "", "c:\\w\\"}));
    }
    void StartWith(const std::vector<std::string>& ratingsLines) {
        data.Write(kRatingsFile, Lines(ratingsLines));
        Start();
        FormOZ->RatingWaitMs = 0;
        answers.Clear();
    }
    std::vector<std::string> Listed() const { return FormOZ->ListBox1->Items(); }
};

const std::vector<std::string> kTwo = {" ",       "-Start-", "Борщ", "5", "3",      "Май",  "-End-",
                                       "-Start-", "Щи",      "2",    "1", "Январь", "-End-"};

TEST_F(RatingsWindowTest, FieldChecksRejectWithTheirMessagesAndEmptyTheField) {
    StartWith(kTwo);
    struct Case {
        QLineEdit* field;
        const char* typed;
        std::vector<std::string> messages;
        const char* left;
    } cases[] = {
        {FormOZ->Edit1, "4", {}, "4"},
        {FormOZ->Edit1, "x", {"Здесь должно быть число"}, ""},
        {FormOZ->Edit1, "6", {"Число должео быть в диапазоне (1-5)"}, ""},
        {FormOZ->Edit2, "45", {"Число должео быть в диапазоне (1-31)"}, ""},
        {FormOZ->Edit2, "99999999999", {"'99999999999' is not a valid integer value"}, "99999999999"},
        {FormOZ->Edit2, "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        answers.Clear();
        c.field->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(answers.Texts(), c.messages);
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.left));
    }
    // Typing 4 then 5 into the day: the 4 is fine, 45 is refused once and the field is emptied.
    answers.Clear();
    FormOZ->Edit2->clear();
    FormOZ->Edit2->setText("4");
    FormOZ->Edit2->setText("45");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Число должео быть в диапазоне (1-31)"});
    EXPECT_EQ(FormOZ->Edit2->text(), "");

    answers.Clear();
    FormOZ->ComboBox1->setEditText("Я");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Воспользуйтесь списком !"});
    EXPECT_EQ(FormOZ->ComboBox1->currentText(), "");
    answers.Clear();
    FormOZ->ComboBox1->setCurrentIndex(8);
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(FormOZ->ComboBox1->currentText(), QStringLiteral("Сентябрь"));
}

TEST_F(RatingsWindowTest, ActivationProposesTheStartDay) {
    StartWith(kTwo);
    FormOZ->RatingsStartDate = QDateTime(QDate(2026, 9, 7), QTime(12, 0));
    FormOZ->Edit2->setText("20");
    FormOZ->FormActivate();
    EXPECT_EQ(FormOZ->Edit2->text(), "7");
    EXPECT_EQ(FormOZ->ComboBox1->currentText(), QStringLiteral("Сентябрь"));
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RatingsWindowTest, RatingAgainMovesTheRecordAndShowsTheList) {
    StartWith(kTwo);
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp("Борщ"), Cp("Щи")}));
    // The first record's values wait in the fields without making an edit.
    EXPECT_EQ(FormOZ->Edit4->text(), "5");
    EXPECT_FALSE(FormOZ->RatingsModified);

    FormOZ->Panel1->SetCaption(QStringLiteral("Борщ"));
    FormOZ->Edit1->setText("4");
    FormOZ->Edit2->setText("9");
    FormOZ->ComboBox1->setCurrentIndex(1);
    FormOZ->BitBtn1Click();
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(data.Read(kRatingsFile), Lines({" ", "-Start-", "Щи", "2", "1", "Январь", "-End-", "-Start-",
                                              "Борщ", "4", "9", "Февраль", "-End-"}));
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 0);
    EXPECT_FALSE(FormOZ->Animated1->Play());
    EXPECT_EQ(FormOZ->Animated1->Frame(), 0);

    // A new title is appended to the list; with no mark nothing happens.
    FormOZ->Panel1->SetCaption(QStringLiteral("Уха"));
    FormOZ->Edit1->clear();
    FormOZ->BitBtn1Click();
    EXPECT_EQ(Listed().size(), 2u);
    FormOZ->Edit1->setText("3");
    FormOZ->BitBtn1Click();
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp("Борщ"), Cp("Щи"), Cp("Уха")}));
}

TEST_F(RatingsWindowTest, AnEditIsOfferedWhenAnotherRatingIsChosen) {
    for (auto answer : {TModalResult::mrYes, TModalResult::mrNo}) {
        SCOPED_TRACE(answer == TModalResult::mrYes ? "Yes" : "No");
        MessageAnswerer reply{{answer}};
        StartWith(kTwo);
        FormOZ->TabbedNotebook1->SetPageIndex(1);
        FormOZ->ListBox1->setCurrentRow(0);
        FormOZ->ListBox1Click();
        EXPECT_FALSE(FormOZ->RatingsModified);
        FormOZ->Edit4->setText("3");
        EXPECT_TRUE(FormOZ->RatingsModified);
        EXPECT_EQ(FormOZ->EditedRatingTitle, Cp("Борщ"));

        FormOZ->ListBox1->setCurrentRow(1);
        FormOZ->ListBox1Click();
        EXPECT_EQ(reply.Texts(), std::vector<std::string>{"Сохранить внесенные изменения "});
        const std::string saved = Lines(
            {" ", "-Start-", "Щи", "2", "1", "Январь", "-End-", "-Start-", "Борщ", "3", "3", "Май", "-End-"});
        if (answer == TModalResult::mrYes)
            EXPECT_EQ(data.Read(kRatingsFile), saved);
        else
            EXPECT_EQ(data.Read(kRatingsFile), Lines(kTwo));
        // Either way the newly chosen rating is shown.
        EXPECT_EQ(FormOZ->Edit4->text(), "2");
        EXPECT_EQ(FormOZ->ComboBox2->currentText(), QStringLiteral("Январь"));
        EXPECT_FALSE(FormOZ->RatingsModified);
        DestroyForms();
    }
}

TEST_F(RatingsWindowTest, DeletingReloadsTheListInFileOrder) {
    StartWith(kTwo);
    FormOZ->ListBox1->setCurrentRow(-1);
    FormOZ->BitBtn4Click();
    EXPECT_EQ(data.Read(kRatingsFile), Lines(kTwo));
    FormOZ->ListBox1->setCurrentRow(0);
    FormOZ->BitBtn4Click();
    EXPECT_EQ(Listed(), std::vector<std::string>{Cp("Щи")});
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 0);
    data.Remove(kRatingsFile);
    FormOZ->BitBtn4Click();
    EXPECT_FALSE(FormOZ->BitBtn4->isEnabled());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RatingsWindowTest, SortingTakesTwoClicks) {
    StartWith(kTwo);
    FormOZ->BitBtn5Click();
    EXPECT_FALSE(FormOZ->Panel4->isHidden());
    EXPECT_EQ(FormOZ->BitBtn6->text(), QStringLiteral("Старт"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp("Борщ"), Cp("Щи")}));
    FormOZ->RadioButton3->setChecked(true);
    FormOZ->BitBtn5Click();
    EXPECT_TRUE(FormOZ->Panel4->isHidden());
    EXPECT_EQ(FormOZ->BitBtn6->text(), QStringLiteral("Сортировать"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp("Щи"), Cp("Борщ")}));
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), -1);

    data.Remove(kRatingsFile);
    FormOZ->BitBtn5Click();
    FormOZ->BitBtn5Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Сортировка не возможна,нет данных"});
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp("Щи"), Cp("Борщ")}));
}

} // namespace
