// The ratings window through its handlers: field checks, rating, editing, deleting and sorting.
#include "ratings/RatingsWindow.h"
#include "app/Forms.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/TabbedNotebook.h"
#include "platform/UserFileWatch.h"
#include "support/FormsFixture.h"
#include "support/OtherCopy.h"
#include "support/WiringTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using testing_support::ReplaceFromOutside;
using testing_support::TypeText;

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

    void OpenShown() {
        OpenWindow(FormOZ);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormOZ));
        answers.Clear();
    }
    void ClickEntry(int row) {
        QWidget* viewport = FormOZ->ListBox1->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          FormOZ->ListBox1->visualItemRect(FormOZ->ListBox1->item(row)).center());
        ASSERT_EQ(FormOZ->ListBox1->currentRow(), row);
    }
    // "Оценить" for the title with the mark, on the 9th of February.
    void Rate(const char* title, const char* mark) {
        FormOZ->Panel1->SetCaption(QString::fromUtf8(title));
        FormOZ->Edit1->setText(mark);
        FormOZ->Edit2->setText("9");
        FormOZ->ComboBox1->setCurrentIndex(1);
        FormOZ->BitBtn1Click();
    }
    using Values = std::vector<QString>;
    Values Fields() const {
        return {FormOZ->Edit4->text(), FormOZ->Edit5->text(), FormOZ->ComboBox2->currentText()};
    }
};

const std::vector<std::string> kTwo = {" ",       "-Start-", "Борщ", "5", "3",      "Май",  "-End-",
                                       "-Start-", "Щи",      "2",    "1", "Январь", "-End-"};
const std::vector<std::string> kThree = {" ",       "-Start-", "Борщ", "5",    "3",      "Май",   "-End-",
                                         "-Start-", "Щи",      "2",    "1",    "Январь", "-End-", "-Start-",
                                         "Уха",     "3",       "8",    "Июль", "-End-"};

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
        {FormOZ->Edit1, "6", {"Число должно быть в диапазоне (1-5)"}, ""},
        {FormOZ->Edit2, "45", {"Число должно быть в диапазоне (1-31)"}, ""},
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
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Число должно быть в диапазоне (1-31)"});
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

// The list of rated dishes shows each one's mark and date beside its title, the date as it reads:
// "3 мая".
TEST_F(RatingsWindowTest, TheListShowsEachMarkAndDate) {
    StartWith({" ", "-Start-", "Борщ", "5", "3", "Май", "-End-", "-Start-", "Щи", "2", "", "Январь", "-End-",
               "-Start-", "Уха", "", "", "", "-End-"});
    auto notes = [] {
        std::vector<QString> shown;
        for (int row = 0; row < FormOZ->ListBox1->count(); ++row)
            shown.push_back(FormOZ->ListBox1->item(row)->data(Qt::UserRole).toString());
        return shown;
    };
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">()}));
    EXPECT_EQ(notes(),
              (std::vector<QString>{QStringLiteral("5 · 3 мая"), QStringLiteral("2 · Январь"), QString()}));

    // A changed rating shows its new mark at once.
    OpenShown();
    FormOZ->Panel1->SetCaption(QStringLiteral("Щи"));
    FormOZ->Edit1->setText(QStringLiteral("4"));
    FormOZ->Edit2->setText(QStringLiteral("21"));
    FormOZ->ComboBox1->setEditText(QStringLiteral("Сентябрь"));
    QTest::mouseClick(FormOZ->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">()}));
    EXPECT_EQ(notes(), (std::vector<QString>{QStringLiteral("5 · 3 мая"), QStringLiteral("4 · 21 сентября"),
                                             QString()}));
}

// "Оценка" on the main window opens the window on the page that rates, also after a rating left
// it on the rated dishes.
TEST_F(RatingsWindowTest, RatingAgainOpensOnTheRatingPage) {
    StartWith(kTwo);
    FormOZ->RateEntry(Cp<"Уха">());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormOZ));
    FormOZ->Edit1->setText(QStringLiteral("3"));
    QTest::mouseClick(FormOZ->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 1);
    QTest::mouseClick(FormOZ->BitBtn3, Qt::LeftButton);
    ASSERT_FALSE(FormOZ->isVisible());
    FormOZ->RateEntry(Cp<"Щи">());
    EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(FormOZ->Panel1->Caption(), QStringLiteral("Щи"));
}

TEST_F(RatingsWindowTest, OpeningProposesTheStartDayAndComingBackKeepsWhatWasTyped) {
    StartWith(kTwo);
    FormOZ->RatingsStartDate = QDateTime(QDate(2026, 9, 7), QTime(12, 0));
    OpenShown();
    EXPECT_EQ(FormOZ->Edit2->text(), "7");
    EXPECT_EQ(FormOZ->ComboBox1->currentText(), QStringLiteral("Сентябрь"));

    FormOZ->Edit2->selectAll();
    QTest::keyClicks(FormOZ->Edit2, "20");
    QTest::keyClick(FormOZ->Edit1, Qt::Key_X); // a message box, and the window is active again
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Здесь должно быть число"});
    FormOZ->FormActivate();
    EXPECT_EQ(FormOZ->Edit2->text(), "20");

    // Left and opened again later: the start day once more.
    QTest::keyClick(FormOZ->Edit2, Qt::Key_Escape);
    EXPECT_FALSE(FormOZ->isVisible());
    OpenShown();
    EXPECT_EQ(FormOZ->Edit2->text(), "7");
    EXPECT_EQ(FormOZ->ComboBox1->currentText(), QStringLiteral("Сентябрь"));
}

// The rating chosen in the list and the three fields below it always belong together, so that the
// next "Да" saves what the user sees over the dish the user chose.
TEST_F(RatingsWindowTest, TheFieldsFollowTheChosenRatingHoweverItIsChosen) {
    StartWith(kThree);
    OpenShown();
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(0);
    EXPECT_EQ(Fields(), (Values{"5", "3", "Май"}));
    QTest::keyClick(FormOZ->ListBox1, Qt::Key_Down);
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 1);
    EXPECT_EQ(Fields(), (Values{"2", "1", "Январь"}));

    // Coming back to the window keeps the choice and its values.
    FormOZ->FormActivate();
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 1);
    EXPECT_EQ(Fields(), (Values{"2", "1", "Январь"}));

    // Leaving the page by Ctrl+Tab runs the page change as a click on the tab does: the first entry
    // is chosen, and shown.
    QTest::keyClick(FormOZ->ListBox1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 0);
    EXPECT_EQ(Fields(), (Values{"5", "3", "Май"}));

    // An edit saved on leaving by Esc goes to the rating shown.
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(2);
    FormOZ->Edit4->selectAll();
    QTest::keyClick(FormOZ->Edit4, Qt::Key_4);
    QTest::keyClick(FormOZ->Edit4, Qt::Key_Escape);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Сохранить внесенные изменения "});
    EXPECT_FALSE(FormOZ->isVisible());
    EXPECT_EQ(data.Read(kRatingsFile),
              Lines({" ", "-Start-", "Борщ", "5", "3", "Май", "-End-", "-Start-", "Щи", "2", "1", "Январь",
                     "-End-", "-Start-", "Уха", "4", "8", "Июль", "-End-"}));
}

TEST_F(RatingsWindowTest, AfterDeletingTheFieldsShowTheFirstRatingLeftOrNothing) {
    StartWith(kTwo);
    OpenShown();
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(1);
    QTest::mouseClick(FormOZ->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(Listed(), std::vector<std::string>{Cp<"Борщ">()});
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 0);
    EXPECT_EQ(Fields(), (Values{"5", "3", "Май"}));
    QTest::mouseClick(FormOZ->BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Fields(), (Values{"", "", ""}));
    EXPECT_TRUE(answers.Texts().empty());
}

// A month typed is taken when the user leaves the field or presses Enter, never at a key: the
// beginning of one month's name (any letter case, е for ё) becomes that name, anything else is
// refused once and the field emptied.
TEST_F(RatingsWindowTest, ATypedMonthIsTakenWhenTheFieldIsLeft) {
    StartWith(kTwo);
    OpenShown();
    const char* const kUseTheList = "Воспользуйтесь списком !";
    struct Case {
        const char* typed;
        Qt::Key leaving; // Enter, or Tab to the next field
        const char* month;
        std::vector<std::string> messages;
    } cases[] = {
        {"Я", Qt::Key_Return, "Январь", {}},      {"сен", Qt::Key_Return, "Сентябрь", {}},
        {"МАЙ", Qt::Key_Tab, "Май", {}},          {"фёв", Qt::Key_Return, "Февраль", {}},
        {"Октябрь", Qt::Key_Tab, "Октябрь", {}},  {"Ма", Qt::Key_Return, "", {kUseTheList}}, // March or May
        {"Ию", Qt::Key_Tab, "", {kUseTheList}},                                              // June or July
        {"x", Qt::Key_Return, "", {kUseTheList}}, {"Маяк", Qt::Key_Return, "", {kUseTheList}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormOZ->Panel1->SetCaption(QStringLiteral("Уха"));
        FormOZ->ComboBox1->setEditText(QStringLiteral("Май"));
        FormOZ->ComboBox1->setFocus();
        FormOZ->ComboBox1->lineEdit()->selectAll();
        answers.Clear();
        TypeText(FormOZ->ComboBox1, QString::fromUtf8(c.typed));
        EXPECT_TRUE(answers.Texts().empty()) << "asked while typing";
        EXPECT_EQ(FormOZ->ComboBox1->currentText(), QString::fromUtf8(c.typed));
        QTest::keyClick(FormOZ->ComboBox1, c.leaving);
        EXPECT_EQ(answers.Texts(), c.messages);
        EXPECT_EQ(FormOZ->ComboBox1->currentText(), QString::fromUtf8(c.month));
        // Enter in the month field takes the month and rates nothing.
        EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 0);
    }

    // On the page of the rated dishes a typed month is an edit of the chosen rating.
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(1);
    FormOZ->ComboBox2->setFocus();
    FormOZ->ComboBox2->lineEdit()->selectAll();
    TypeText(FormOZ->ComboBox2, QStringLiteral("ок"));
    EXPECT_FALSE(FormOZ->RatingsModified);
    QTest::keyClick(FormOZ->ComboBox2, Qt::Key_Return);
    EXPECT_EQ(FormOZ->ComboBox2->currentText(), QStringLiteral("Октябрь"));
    EXPECT_TRUE(FormOZ->RatingsModified);
    EXPECT_EQ(FormOZ->EditedRatingTitle, Cp<"Щи">());
}

TEST_F(RatingsWindowTest, AMonthIsTypedWholeOrChosenAndTheListOpensOnIt) {
    StartWith(kTwo);
    OpenShown();

    // The drop-down list opens on the month the field shows, however it came there.
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(1);
    struct Case {
        QComboBox* box;
        QString month;
        int row;
    } cases[] = {{FormOZ->ComboBox2, QStringLiteral("Январь"), 0},
                 {FormOZ->ComboBox1, QStringLiteral("Май"), 4}};
    FormOZ->ComboBox1->setEditText(QStringLiteral("Май"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(c.box->currentText(), c.month);
        c.box->showPopup();
        EXPECT_EQ(c.box->view()->currentIndex().row(), c.row);
        c.box->hidePopup();
    }
}

// A rating that every later sort could not read is not written: a mark beyond 32 bits, a day or a
// month left empty.
TEST_F(RatingsWindowTest, ARatingWithoutADateOrWithAnUnreadableMarkIsRefused) {
    StartWith(kTwo);
    OpenShown();
    const std::string before = data.Read(kRatingsFile);
    const char* const kDate = "Задание даты обязательно: укажите число и месяц";
    struct Case {
        const char *mark, *day, *month;
        const char* message;
    } cases[] = {
        {"99999999999", "7", "Сентябрь", "Число должно быть в диапазоне (1-5)"},
        {"4", "", "Сентябрь", kDate},
        {"4", "7", "", kDate},
    };
    FormOZ->Panel1->SetCaption(QStringLiteral("Уха"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + "/" + c.day + "/" + c.month);
        FormOZ->Edit1->setText(QString::fromUtf8(c.mark));
        FormOZ->Edit2->setText(QString::fromUtf8(c.day));
        FormOZ->ComboBox1->setEditText(QString::fromUtf8(c.month));
        answers.Clear();
        QTest::mouseClick(FormOZ->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(answers.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(data.Read(kRatingsFile), before);
        EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 0);
    }

    // The same for an edit of a listed rating: its day emptied by hand and its mark changed.
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    ClickEntry(0);
    FormOZ->Edit5->clear();
    FormOZ->Edit4->setText("4");
    ASSERT_TRUE(FormOZ->RatingsModified);
    answers.Clear();
    QTest::mouseClick(FormOZ->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"Сохранить внесенные изменения ",
                                                         std::string(kDate) + ". Изменения не сохранены"}));
    EXPECT_EQ(data.Read(kRatingsFile), before);
}

TEST_F(RatingsWindowTest, RatingAgainMovesTheRecordAndShowsTheList) {
    StartWith(kTwo);
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">()}));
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
    EXPECT_TRUE(FormOZ->ListBox1->item(0)->isSelected());
    EXPECT_EQ(FormOZ->Edit4->text(), "4"); // the chosen first entry, "Борщ", as just rated
    EXPECT_FALSE(FormOZ->Animated1->Play());
    EXPECT_EQ(FormOZ->Animated1->Frame(), 0);

    // A new title is appended to the list; with no mark nothing happens.
    FormOZ->Panel1->SetCaption(QStringLiteral("Уха"));
    FormOZ->Edit1->clear();
    FormOZ->BitBtn1Click();
    EXPECT_EQ(Listed().size(), 2u);
    FormOZ->Edit1->setText("3");
    FormOZ->BitBtn1Click();
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">()}));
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
        EXPECT_EQ(FormOZ->EditedRatingTitle, Cp<"Борщ">());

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
    EXPECT_EQ(Listed(), std::vector<std::string>{Cp<"Щи">()});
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
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">()}));
    FormOZ->RadioButton3->setChecked(true);
    FormOZ->BitBtn5Click();
    EXPECT_TRUE(FormOZ->Panel4->isHidden());
    EXPECT_EQ(FormOZ->BitBtn6->text(), QStringLiteral("Сортировать"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Щи">(), Cp<"Борщ">()}));
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), -1);

    data.Remove(kRatingsFile);
    FormOZ->BitBtn5Click();
    FormOZ->BitBtn5Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Сортировка невозможна, нет данных"});
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Щи">(), Cp<"Борщ">()}));
}

// Enter on the page "Оценка" rates, as "Оценить" does; on "Оценено", where that button is not shown,
// it does nothing.
TEST_F(RatingsWindowTest, EnterRatesTheRecipe) {
    StartWith(kTwo);
    OpenShown();
    FormOZ->Panel1->SetCaption(QStringLiteral("Уха"));
    FormOZ->Edit1->setFocus();
    QTest::keyClick(FormOZ->Edit1, Qt::Key_3);
    QTest::keyClick(FormOZ->Edit1, Qt::Key_Return);
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">()}));
    EXPECT_EQ(FormOZ->TabbedNotebook1->currentIndex(), 1);
    const std::string rated = data.Read(kRatingsFile);
    QTest::keyClick(FormOZ->ListBox1, Qt::Key_Return);
    EXPECT_EQ(data.Read(kRatingsFile), rated);
    EXPECT_TRUE(FormOZ->isVisible());
    EXPECT_TRUE(answers.Texts().empty());
}

// Every control lies whole on its page, the column of stars beside "Оценить" too.
TEST_F(RatingsWindowTest, NoControlReachesBeyondItsPage) {
    StartWith(kTwo);
    OpenShown();
    for (int page = 0; page < FormOZ->TabbedNotebook1->count(); ++page) {
        FormOZ->TabbedNotebook1->SetPageIndex(page);
        QWidget* shown = FormOZ->TabbedNotebook1->widget(page);
        for (QWidget* control : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(control->metaObject()->className());
            EXPECT_TRUE(shown->rect().contains(control->geometry()))
                << "page " << page << " is " << shown->width() << "x" << shown->height() << ", control at "
                << control->x() << "," << control->y() << " " << control->width() << "x" << control->height();
        }
    }
}

} // namespace

// --- Another copy of the program, or a sync tool, changing the ratings while the window shows them.

TEST_F(RatingsWindowTest, RatingsChangedByAnotherProgramAreListedAnewWithTheChoiceAndTheFieldsKept) {
    StartWith(kTwo);
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    FormOZ->ListBox1->setCurrentRow(1);
    FormOZ->Edit4->setText("4"); // an edit of "Щи", not saved yet
    ReplaceFromOutside(data.Root() / kRatingsFile, Lines(kThree));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed().size() == 3; }, 5000));
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">()}));
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 1);
    EXPECT_EQ(FormOZ->Edit4->text(), "4");
    EXPECT_TRUE(FormOZ->RatingsModified);
    EXPECT_EQ(FormOZ->EditedRatingTitle, Cp<"Щи">());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RatingsWindowTest, TheWindowsOwnRatingKeepsTheListInTheOrderRatingAlwaysLeftIt) {
    StartWith(kTwo);
    Rate("Борщ", "4");
    EXPECT_EQ(data.Read(kRatingsFile), Lines({" ", "-Start-", "Щи", "2", "1", "Январь", "-End-", "-Start-",
                                              "Борщ", "4", "9", "Февраль", "-End-"}));
    // The file now lists "Щи" first; the list keeps "Борщ" where it was, also once the word of the
    // window's own save has come.
    FormOZ->RatingsWatch()->Check();
    QApplication::processEvents();
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">()}));
}

TEST_F(RatingsWindowTest, RatingRightAfterAnotherCopysChangeListsBothCopiesRatings) {
    StartWith(kTwo);
    // No event is handled between the other copy's change and the rating: the change itself finds it.
    ReplaceFromOutside(data.Root() / kRatingsFile, Lines(kThree));
    Rate("Солянка", "5");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Борщ">(), Cp<"Щи">(), Cp<"Уха">(), Cp<"Солянка">()}));
    EXPECT_EQ(FormOZ->ListBox1->currentRow(), 0);
}

TEST_F(RatingsWindowTest, ASortedListStaysSortedWhenAnotherProgramChangesTheFile) {
    StartWith(kTwo);
    FormOZ->RadioButton3->setChecked(true);
    FormOZ->BitBtn5Click();
    FormOZ->BitBtn5Click();
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Щи">(), Cp<"Борщ">()}));
    ReplaceFromOutside(data.Root() / kRatingsFile, Lines(kThree));
    FormOZ->RatingsWatch()->Check();
    EXPECT_EQ(Listed(), (std::vector<std::string>{Cp<"Щи">(), Cp<"Борщ">(), Cp<"Уха">()}));
}

TEST_F(RatingsWindowTest, RatingsHeldByAnotherCopyTooLongAreToldAndNothingIsWritten) {
    StartWith(kTwo);
    testing_support::HeldByAnother other(data.Root() / kRatingsFile);
    testing_support::LockPatience patience(std::chrono::milliseconds(100));
    Rate("Уха", "3");
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_EQ(answers.Texts()[0].rfind("Lock violation\n", 0), 0u) << answers.Texts()[0];
    EXPECT_NE(answers.Texts()[0].find("Ozenka.inf: файл сохраняет другая запущенная Снедария"),
              std::string::npos);
    EXPECT_EQ(data.Read(kRatingsFile), Lines(kTwo));
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_FALSE(FormOZ->Animated1->Play());
}

TEST_F(RatingsWindowTest, ARatingsFileThatIsALoopOfLinksIsReportedAtStartNotListedAsEmpty) {
    const auto file = data.Root() / kRatingsFile;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink("Ozenka.inf", file);
    Start();
    const std::string expected = "Too many symbolic links\n" + file.lexically_normal().string() +
                                 ": ссылки на файл замыкаются в кольцо";
    const auto texts = answers.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
    EXPECT_TRUE(Listed().empty());
}
