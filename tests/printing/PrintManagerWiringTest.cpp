// The wiring of the print manager: its buttons, the servings editors and Esc, used as the user uses
// them, each seen in the list, the print queue, a printed file or the shopping list window.
#include "app/Forms.h"
#include "core/AppState.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/PrinterOutput.h"
#include "printing/PrintManagerWindow.h"
#include "shopping/ServingsColumn.h"
#include "shopping/ShoppingListWindow.h"
#include "support/WiringTable.h"

#include <QDoubleSpinBox>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using namespace testing_support;

namespace {

class PrintManagerWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write("db/base.dba",
                   Lines({"@@@@@-START-@@@@@", "Борщ", "", "", "#####-LIST-######",
                          "На 6 порций:", "Свёкла — 2 шт.", "  ", "  1. Сварите.", "@@@@@-STOP-@@@@@@"}));
        data.Write("db/Secret.db", Lines({"####", "Совет", "Соль кладут в конце.", "####"}));
        CopyShippedFile(data, "inf/shop.tab");
    }
    PdfPrintingOnly pdfOnly;
};

TEST_P(PrintManagerWiring, EventReachesItsEffect) {
    RunRow();
}

// A recipe and an article in the queue; the manager's activation lists them.
void ShowQueue(Scene&) {
    auto& queue = App().PrintQueue;
    queue.Title[0] = Cp<"Борщ">();
    queue.SourceFile[0] = "db\\base.dba";
    queue.Title[1] = Cp<"Совет">();
    queue.SourceFile[1] = "db\\Secret.db";
    queue.Count = 2;
    Show(Form9);
}

const std::vector<WiringRow> kPrintManager = {
    {"BitBtn1_Remove",
     [](Scene& scene) {
         ShowQueue(scene);
         Form9->ListBox1->setCurrentRow(0);
     },
     [] { return Form9->BitBtn1; }, Click(),
     [](Scene&) {
         return Seen(Form9->ListBox1->Items() == std::vector<std::string>{Cp<"Совет">()} &&
                         App().PrintQueue.Count == 1 && App().PrintQueue.Title[0] == Cp<"Совет">(),
                     "the recipe has left the list and the queue");
     }},
    {"BitBtn2_Clear", ShowQueue, [] { return Form9->BitBtn2; }, Click(),
     [](Scene&) {
         return Seen(Form9->ListBox1->count() == 0 && App().PrintQueue.Count == 0,
                     "the list and the queue are empty");
     }},
    {"BitBtn4_Print", ShowQueue, [] { return Form9->BitBtn4; }, Click(), PrintedToFile},
    {"Servings_TypedNumber",
     [](Scene& scene) {
         ShowQueue(scene);
         QDoubleSpinBox* editor = Form9->Servings->Editors().at(0);
         editor->setFocus();
         editor->selectAll();
     },
     []() -> QWidget* {
         const auto& editors = Form9->Servings->Editors();
         return editors.empty() ? nullptr : editors[0];
     },
     Type(QStringLiteral("12")),
     [](Scene&) {
         const auto recipes = Form9->Servings->Recipes();
         return Seen(recipes.size() == 1 && recipes[0].servings == 12.0,
                     "the recipe is for the servings typed");
     }},
    {"ShoppingListButton", ShowQueue, [] { return Form9->ShoppingListButton; }, Click(),
     [](Scene&) { return Shown(Form9->ShoppingList(), "the shopping list window"); }},
    {"BitBtn3_Exit", ShowQueue, [] { return Form9->BitBtn3; }, Click(),
     [](Scene&) { return Hidden(Form9, "the print manager"); }},
    {"Esc", ShowQueue, [] { return Form9; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form9, "the print manager"); }},
    // The window has no default button: Enter presses the button that has the focus.
    {"Enter_OnClear", ShowQueue, [] { return Form9->BitBtn2; }, Key(Qt::Key_Return),
     [](Scene&) {
         return Both(Seen(Form9->ListBox1->count() == 0 && App().PrintQueue.Count == 0,
                          "the list and the queue are empty"),
                     Shown(Form9, "the print manager"));
     }},
};
INSTANTIATE_TEST_SUITE_P(TForm9, PrintManagerWiring, ::testing::ValuesIn(kPrintManager), RowName);

TEST_F(PrintManagerWiring, EveryForm9ButtonHasARow) {
    ExpectEveryButtonHasARow(Form9, kPrintManager);
}

} // namespace
