// The wiring of the ratings window: the tabs, every field, the list, every button and the keys,
// used as the user uses them, each seen in the ratings file, the list, the fields or a message box.
#include "app/Forms.h"
#include "core/AppState.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/TabbedNotebook.h"
#include "ratings/RatingsWindow.h"
#include "support/WiringTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using namespace testing_support;

namespace {

const char* const kRatingsFile = "xdg/snedaria/drive_c/broskar/Ozenka.inf";

class RatingsWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write(kRatingsFile, Lines({" ", "-Start-", "Борщ", "5", "3", "Май", "-End-", "-Start-", "Щи",
                                        "2", "1", "Январь", "-End-"}));
    }
};

TEST_P(RatingsWiring, EventReachesItsEffect) {
    RunRow();
}

// The page "Оценка", with a recipe to rate when `title` is given.
void ShowRating(const char* title = nullptr) {
    Show(FormOZ);
    if (title) {
        FormOZ->Panel1->SetCaption(QString::fromUtf8(title));
        FormOZ->Edit1->setText(QStringLiteral("3"));
    }
}
// The page "Оценено", with the rating of this row chosen (-1: none).
void ShowList(int row) {
    ShowRating();
    FormOZ->TabbedNotebook1->SetPageIndex(1);
    FormOZ->ListBox1->setCurrentRow(row);
}

::testing::AssertionResult FileHolds(const Scene& scene, const char* title, bool holds) {
    const bool found = scene.data.Read(kRatingsFile).find("\r\n" + snedaria::Utf8ToCp1251(title) + "\r\n") !=
                       std::string::npos;
    return Seen(found == holds, std::string("the ratings file ") + (holds ? "holds " : "lacks ") + title);
}
::testing::AssertionResult Listed(std::vector<const char*> titles) {
    std::vector<std::string> expected;
    for (const char* title : titles)
        expected.push_back(snedaria::Utf8ToCp1251(title));
    return Seen(FormOZ->ListBox1->Items() == expected,
                "the list shows " + std::to_string(titles.size()) + " titles");
}
::testing::AssertionResult FieldsShow(const char* mark, const char* month) {
    return Seen(FormOZ->Edit4->text() == QString::fromUtf8(mark) &&
                    FormOZ->ComboBox2->currentText() == QString::fromUtf8(month),
                std::string("the fields show ") + mark + " " + month);
}
::testing::AssertionResult Left(Scene&) {
    return Hidden(FormOZ, "the ratings window");
}
const char* const kNotANumber = "Здесь должно быть число";
const char* const kUseTheList = "Воспользуйтесь списком !";

const std::vector<WiringRow> kRatingsWindow = {
    {"TabbedNotebook1_LeavingTheList", [](Scene&) { ShowList(1); },
     [] { return FormOZ->TabbedNotebook1->tabBar(); }, ClickTab(0),
     [](Scene&) {
         return Both(Seen(FormOZ->ListBox1->currentRow() == 0, "the first rating is chosen"),
                     FieldsShow("5", "Май"));
     }},
    {"Edit1_TypedLetter", [](Scene&) { ShowRating(); }, [] { return FormOZ->Edit1; }, Type("x"),
     [](Scene& scene) { return Asked(scene, kNotANumber); }},
    {"Edit2_TypedLetter", [](Scene&) { ShowRating(); }, [] { return FormOZ->Edit2; }, Type("x"),
     [](Scene& scene) { return Asked(scene, kNotANumber); }},
    // A month typed is taken when the field is left: Enter takes it.
    {"ComboBox1_EnterAfterALetter",
     [](Scene&) {
         ShowRating();
         FormOZ->ComboBox1->setFocus();
         FormOZ->ComboBox1->lineEdit()->selectAll();
         QTest::keyClicks(FormOZ->ComboBox1, QStringLiteral("x"));
     },
     [] { return FormOZ->ComboBox1; }, Key(Qt::Key_Return),
     [](Scene& scene) { return Asked(scene, kUseTheList); }},
    {"ComboBox1_EnterAfterAMonthsBeginning",
     [](Scene&) {
         ShowRating();
         FormOZ->ComboBox1->setFocus();
         FormOZ->ComboBox1->lineEdit()->selectAll();
         TypeText(FormOZ->ComboBox1, QStringLiteral("окт"));
     },
     [] { return FormOZ->ComboBox1; }, Key(Qt::Key_Return),
     [](Scene&) {
         return Seen(FormOZ->ComboBox1->currentText() == QStringLiteral("Октябрь"), "the month is October");
     }},
    {"BitBtn1_Rate", [](Scene&) { ShowRating("Каша"); }, [] { return FormOZ->BitBtn1; }, Click(),
     [](Scene& scene) {
         return Both(FileHolds(scene, "Каша", true), Listed({"Борщ", "Щи", "Каша"}));
     }},
    {"Enter_Rates", [](Scene&) { ShowRating("Каша"); }, [] { return FormOZ->Edit1; }, Key(Qt::Key_Return),
     [](Scene& scene) { return FileHolds(scene, "Каша", true); }},
    {"BitBtn2_Leave", [](Scene&) { ShowRating(); }, [] { return FormOZ->BitBtn2; }, Click(), Left},
    {"Esc_OnTheRating", [](Scene&) { ShowRating(); }, [] { return FormOZ; }, Key(Qt::Key_Escape), Left},

    {"ListBox1_ClickOnARating", [](Scene&) { ShowList(-1); }, [] { return FormOZ->ListBox1; }, ClickEntry(1),
     [](Scene&) { return FieldsShow("2", "Январь"); }},
    {"ListBox1_ArrowDown", [](Scene&) { ShowList(0); }, [] { return FormOZ->ListBox1; }, Key(Qt::Key_Down),
     [](Scene&) { return FieldsShow("2", "Январь"); }},
    // A click on the rating already chosen changes no row: only the click itself offers the edit.
    {"ListBox1_ClickOnTheChosenRatingAfterAnEdit",
     [](Scene&) {
         ShowList(0);
         FormOZ->Edit4->setText(QStringLiteral("4"));
     },
     [] { return FormOZ->ListBox1; }, ClickEntry(0),
     [](Scene& scene) { return Asked(scene, "Сохранить внесенные изменения "); }},
    {"Edit4_TypedLetter", [](Scene&) { ShowList(0); }, [] { return FormOZ->Edit4; }, Type("x"),
     [](Scene& scene) { return Asked(scene, kNotANumber); }},
    {"Edit5_TypedLetter", [](Scene&) { ShowList(0); }, [] { return FormOZ->Edit5; }, Type("x"),
     [](Scene& scene) { return Asked(scene, kNotANumber); }},
    {"ComboBox2_EnterAfterALetter",
     [](Scene&) {
         ShowList(0);
         FormOZ->ComboBox2->setFocus();
         FormOZ->ComboBox2->lineEdit()->selectAll();
         QTest::keyClicks(FormOZ->ComboBox2, QStringLiteral("x"));
     },
     [] { return FormOZ->ComboBox2; }, Key(Qt::Key_Return),
     [](Scene& scene) { return Asked(scene, kUseTheList); }},
    {"BitBtn4_Delete", [](Scene&) { ShowList(1); }, [] { return FormOZ->BitBtn4; }, Click(),
     [](Scene& scene) { return Both(FileHolds(scene, "Щи", false), Listed({"Борщ"})); }},
    {"BitBtn6_FirstClickOffersTheOrders", [](Scene&) { ShowList(-1); }, [] { return FormOZ->BitBtn6; },
     Click(),
     [](Scene&) {
         return Both(Shown(FormOZ->Panel4, "the choice of order"),
                     Seen(FormOZ->BitBtn6->text() == QStringLiteral("Старт"), "the button reads \"Старт\""));
     }},
    {"BitBtn6_SecondClickSorts",
     [](Scene&) {
         ShowList(-1);
         FormOZ->BitBtn5Click();
         FormOZ->RadioButton3->setChecked(true); // by date: January before May
     },
     [] { return FormOZ->BitBtn6; }, Click(),
     [](Scene&) {
         return Listed({"Щи", "Борщ"});
     }},
    {"BitBtn3_Leave", [](Scene&) { ShowList(0); }, [] { return FormOZ->BitBtn3; }, Click(), Left},
    {"Esc_OnTheList", [](Scene&) { ShowList(0); }, [] { return FormOZ; }, Key(Qt::Key_Escape), Left},
};
INSTANTIATE_TEST_SUITE_P(TFormOZ, RatingsWiring, ::testing::ValuesIn(kRatingsWindow), RowName);

TEST_F(RatingsWiring, EveryFormOZButtonHasARow) {
    ExpectEveryButtonHasARow(FormOZ, kRatingsWindow);
}

} // namespace
