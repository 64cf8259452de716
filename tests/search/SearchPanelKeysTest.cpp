// The search panel's keys on the main window, pressed as the user presses them: Enter in the search
// field runs the search and nothing else, whatever button has the focus once the panel hides; Esc
// leaves the panel as "Выход" does.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/PictureWindow.h"
#include "core/Cp1251.h"
#include "platform/BitBtn.h"
#include "platform/Outline.h"
#include "search/SearchPanel.h"
#include "support/WiringTable.h"
#include "userbook/CookbookWindow.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace testing_support;

namespace {

class SearchPanelKeys : public WiringTest {};

TEST_P(SearchPanelKeys, EventReachesItsEffect) {
    RunRow();
}

// The panel opened by "Поиск рецепта" on the active main window, a word in the field.
void OpenSearch(Scene&) {
    Show(Form1);
    Form1->Panel1->SearchPauseMs = 0;
    Form1->BitBtn4Click();
    Form1->Panel1->Edit1->setText(QString::fromUtf8("Борщ"));
}

bool TreeShowsOnlyBorsch() {
    return Form1->Outline1->ItemCount() == 1 && Form1->Outline1->ItemText(1) == snedaria::Cp<"Борщ">();
}

::testing::AssertionResult FoundAndNothingElse(Scene&) {
    if (!TreeShowsOnlyBorsch())
        return ::testing::AssertionFailure() << "the tree does not show the one recipe found";
    return Both(Hidden(Form6, "the personal cookbook"), Hidden(ViewF, "the picture window"));
}

const std::vector<WiringRow> kSearchPanelKeys = {
    {"Enter_InTheSearchField", OpenSearch, [] { return Form1->Panel1->Edit1; }, Key(Qt::Key_Return),
     FoundAndNothingElse},
    // Enter on the panel elsewhere than in the field is "Поиск" too.
    {"Enter_OnAMode", OpenSearch, [] { return Form1->Panel1->RadioButton1; }, Key(Qt::Key_Return),
     FoundAndNothingElse},
    {"Esc_InTheSearchField", OpenSearch, [] { return Form1->Panel1->Edit1; }, Key(Qt::Key_Escape),
     [](Scene&) {
         return Both(
             Hidden(Form1->Panel1, "the search panel"),
             Seen(Form1->BitBtn4->text() == QStringLiteral("Поиск рецепта"), "\"Поиск рецепта\" is back"));
     }},
};
INSTANTIATE_TEST_SUITE_P(SearchPanel, SearchPanelKeys, ::testing::ValuesIn(kSearchPanelKeys), RowName);

} // namespace
