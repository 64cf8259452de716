// The wiring of the personal cookbook window: its list, its buttons and Esc, used as the user uses
// them, each seen in the book's file, the list, the editor or the print queue.
#include "app/Forms.h"
#include "core/AppState.h"
#include "platform/BitBtn.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "support/WiringTable.h"
#include "userbook/CookbookWindow.h"

#include <QLineEdit>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using namespace testing_support;

namespace {

const char* const kBookFile = "xdg/snedaria/drive_c/broskar/User.db";

class CookbookWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write(kBookFile, Lines({"####", "Пирог", " ", "Мука", "####", "Суп", " ", "Вода", "####"}));
    }
};

TEST_P(CookbookWiring, EventReachesItsEffect) {
    RunRow();
}

void ShowBook(Scene&) {
    Show(Form6);
}
void ShowBookWithChosen(int item) {
    Show(Form6);
    Form6->Outline1->SelectItem(item);
}
::testing::AssertionResult BookHolds(const Scene& scene, const char* title, bool holds) {
    const bool found =
        scene.data.Read(kBookFile).find("\r\n" + snedaria::Utf8ToCp1251(title) + "\r\n") != std::string::npos;
    if (found == holds)
        return ::testing::AssertionSuccess() << "the book " << (holds ? "holds " : "lacks ") << title;
    return ::testing::AssertionFailure() << "the book " << (found ? "holds " : "lacks ") << title;
}

const std::vector<WiringRow> kCookbookWindow = {
    {"Outline1_ClickOnATitle", ShowBook, [] { return Form6->Outline1; }, ClickEntry(1),
     [](Scene&) {
         return Seen(Form6->Memo1->toPlainText().contains(QStringLiteral("Вода")),
                     "the record of Суп is shown");
     }},
    {"Outline1_EnterOnATitle", [](Scene&) { ShowBookWithChosen(2); }, [] { return Form6->Outline1; },
     Key(Qt::Key_Return),
     [](Scene&) {
         return Seen(Form6->Memo1->toPlainText().contains(QStringLiteral("Вода")),
                     "the record of Суп is shown");
     }},
    {"BitBtn1_Save",
     [](Scene&) {
         Show(Form6);
         Form6->Edit1->setText(QStringLiteral("Каша"));
         Form6->Memo1->setPlainText(QStringLiteral("Крупа"));
     },
     [] { return Form6->BitBtn1; }, Click(),
     [](Scene& scene) {
         return Both(BookHolds(scene, "Каша", true),
                     Seen(Form6->Outline1->ItemCount() == 3, "the title is listed"));
     }},
    {"BitBtn3_Delete", [](Scene&) { ShowBookWithChosen(2); }, [] { return Form6->BitBtn3; }, Click(),
     [](Scene& scene) { return BookHolds(scene, "Суп", false); }},
    {"BitBtn4_InPrint", [](Scene&) { ShowBookWithChosen(1); }, [] { return Form6->BitBtn4; }, Click(),
     [](Scene&) {
         const auto& queue = App().PrintQueue;
         return Seen(queue.Count == 1 && queue.Title[0] == Cp<"Пирог">(), "the record is queued");
     }},
    {"BitBtn2_Exit", ShowBook, [] { return Form6->BitBtn2; }, Click(),
     [](Scene&) { return Hidden(Form6, "the cookbook"); }},
    {"Esc", ShowBook, [] { return Form6; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form6, "the cookbook"); }},
    // The window has no default button: Enter presses the button that has the focus, once.
    {"Enter_OnInPrint", [](Scene&) { ShowBookWithChosen(1); }, [] { return Form6->BitBtn4; },
     Key(Qt::Key_Return),
     [](Scene&) {
         const auto& queue = App().PrintQueue;
         return Seen(queue.Count == 1 && queue.Title[0] == Cp<"Пирог">(), "the record is queued once");
     }},
};
INSTANTIATE_TEST_SUITE_P(TForm6, CookbookWiring, ::testing::ValuesIn(kCookbookWindow), RowName);

TEST_F(CookbookWiring, EveryForm6ButtonHasARow) {
    ExpectEveryButtonHasARow(Form6, kCookbookWindow);
}

} // namespace
