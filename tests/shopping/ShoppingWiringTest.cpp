// The wiring of the shopping list window: its buttons and Esc, used as the user uses them, each seen
// in a printed file, the clipboard or the window.
#include "app/Forms.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "platform/BitBtn.h"
#include "platform/PrinterOutput.h"
#include "printing/PrintManagerWindow.h"
#include "shopping/ShoppingListWindow.h"
#include "support/WiringTable.h"

#include <QClipboard>
#include <QGuiApplication>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using namespace testing_support;

namespace {

class ShoppingWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write("db/base.dba",
                   Lines({"@@@@@-START-@@@@@", "Борщ", "", "", "#####-LIST-######",
                          "На 6 порций:", "Свёкла — 2 шт.", "  ", "  1. Сварите.", "@@@@@-STOP-@@@@@@"}));
        CopyShippedFile(data, "inf/shop.tab");
    }
    PdfPrintingOnly pdfOnly;
};

TEST_P(ShoppingWiring, EventReachesItsEffect) {
    RunRow();
}

ShoppingListWindow* List() {
    return Form9->ShoppingList();
}

// The list of one queued recipe, opened from the print manager.
void ShowList(Scene&) {
    auto& queue = App().PrintQueue;
    queue.Title[0] = Cp<"Борщ">();
    queue.SourceFile[0] = "db\\base.dba";
    queue.Count = 1;
    Show(Form9);
    Form9->ShoppingListButtonClick();
    ASSERT_NE(List(), nullptr);
    Show(List());
    QGuiApplication::clipboard()->clear();
}

const std::vector<WiringRow> kShoppingListWindow = {
    {"PrintButton", ShowList, [] { return List() ? List()->PrintButton : nullptr; }, Click(), PrintedToFile},
    {"CopyButton", ShowList, [] { return List() ? List()->CopyButton : nullptr; }, Click(),
     [](Scene&) {
         const QString copied = QGuiApplication::clipboard()->text();
         return Seen(
             !List()->TextLines().empty() &&
                 copied.startsWith(QString::fromStdString(snedaria::Cp1251ToUtf8(List()->TextLines()[0]))) &&
                 copied.contains(QStringLiteral("Свёкла")),
             "the list is on the clipboard");
     }},
    {"ExitButton", ShowList, [] { return List() ? List()->ExitButton : nullptr; }, Click(),
     [](Scene&) { return Hidden(List(), "the shopping list window"); }},
    {"Esc", ShowList, [] { return List(); }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(List(), "the shopping list window"); }},
    // The window has no default button: Enter presses the button that has the focus.
    {"Enter_OnExit", ShowList, [] { return List() ? List()->ExitButton : nullptr; }, Key(Qt::Key_Return),
     [](Scene&) { return Hidden(List(), "the shopping list window"); }},
};
INSTANTIATE_TEST_SUITE_P(ShoppingListWindow, ShoppingWiring, ::testing::ValuesIn(kShoppingListWindow),
                         RowName);

TEST_F(ShoppingWiring, EveryShoppingListButtonHasARow) {
    Scene scene{data, answers};
    ShowList(scene);
    ExpectEveryButtonHasARow(List(), kShoppingListWindow);
}

} // namespace
