// The search panel's commands: choosing the ingredients and running the search of the selected mode.
// The walks themselves are in SearchWalk; here they get their input from the controls, and their
// results become the contents tree, through the scratch file, as a contents list of titles.
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/ScratchFile.h"
#include "library/ContentsList.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "platform/QtText.h"
#include "platform/Wait.h"
#include "search/SearchWalk.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

using snedaria::App;

namespace {

constexpr const char* kNothingFound = "Ничего не найдено";

// Every mode ends here: the titles go through the scratch file into the tree, which shows them as
// top-level entries, so that a double click opens a result like an entry of the full contents. An
// empty result is said in a message, so that an empty tree is not taken for a fault.
void ShowResults(TForm1& form, snedaria::ScratchFile& scratch, const std::vector<std::string>& titles) {
    scratch.WriteLines(titles);
    snedaria::ContentsList list = snedaria::ParseContentsList(scratch.LoadAndErase());
    std::vector<OutlineItem> items;
    items.reserve(list.entries.size());
    for (const auto& entry : list.entries)
        items.push_back({entry.parent, entry.text});
    form.Outline1->SetItems(items);
    if (list.loadFailed)
        throw snedaria::AppError(snedaria::kFileLoadError);
    form.Outline1->show();
    form.Gauge1->setValue(0);
    form.Gauge1->hide();
    if (titles.empty())
        MessageDlg(snedaria::Cp(kNothingFound), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}

// The gauge repaints at once, since no window message is handled during the walk.
void SetGauge(TForm1& form, int percent) {
    if (form.Gauge1->value() == percent)
        return;
    form.Gauge1->setValue(percent);
    form.Gauge1->repaint();
}

// The buttons that could change the panel's state while a search waits for its wait panel to show
// (window messages are handled then): "Поиск", "Выход" and "Вернуть" are off until the search ends.
void LockSearchButtons(TForm1& form, bool locked) {
    for (auto* button : {form.BitBtn11, form.BitBtn10, form.BitBtn4})
        button->setEnabled(!locked);
}

// The wait panel stays up through the pause and the walk: the search counts as running before the
// pause, since the tick hides the panel whenever no search runs.
void ShowWaitPanel(TForm1& form) {
    App().SearchRunning = true;
    LockSearchButtons(form, true);
    form.Panel17->show();
    WaitWithMessages(form.SearchPauseMs);
}

void SearchContentsMode(TForm1& form) {
    auto& app = App();
    const std::string text = ToCp(form.Edit1->text());
    form.Gauge1->show();
    ShowWaitPanel(form);
    form.Outline1->hide();
    snedaria::ScratchFile scratch(app.ScratchFile());
    // The contents are walked item by item as the start-up counted its lines.
    std::vector<std::string> items;
    for (int i = 1; i <= app.ContentsLineCount; ++i)
        items.push_back(form.Outline1->ItemText(i));
    const auto found =
        snedaria::SearchContents(items, text, [&form](int percent) { SetGauge(form, percent); });
    form.Panel1->hide();
    form.Panel17->hide();
    app.SearchRunning = false;
    LockSearchButtons(form, false);
    ShowResults(form, scratch, found);
}

void SearchFullTextMode(TForm1& form) {
    auto& app = App();
    const std::string text = ToCp(form.Edit1->text());
    ShowWaitPanel(form);
    form.Outline1->hide();
    snedaria::ScratchFile scratch(app.ScratchFile());
    const auto found = snedaria::SearchFullText(app.DataRoot, text, [&form] { form.Timer1Timer(); });
    form.Panel1->hide();
    app.SearchRunning = false; // the next tick hides the wait panel
    LockSearchButtons(form, false);
    ShowResults(form, scratch, found);
}

void SearchIngredientsMode(TForm1& form) {
    auto& app = App();
    LockSearchButtons(form, true);
    form.Outline1->hide();
    app.SearchRunning = true;
    snedaria::ScratchFile scratch(app.ScratchFile());
    std::vector<std::string> items(form.SelectedIngredients.begin(),
                                   form.SelectedIngredients.begin() + form.SelectedCount);
    const auto found = snedaria::SearchIngredients(app.DataRoot, items, [&form] { form.Timer1Timer(); });
    form.Panel1->hide();
    app.SearchRunning = false;
    LockSearchButtons(form, false);
    ShowResults(form, scratch, found);
}

template <class Walk> void ListMode(TForm1& form, Walk walk) {
    form.Panel1->hide();
    form.Outline1->hide();
    snedaria::ScratchFile scratch(App().ScratchFile());
    ShowResults(form, scratch, walk(App().DataRoot));
}

// A search that fails gives the window back: the tree (with what it held), the buttons and the
// tick's control of the wait panel. Otherwise one missing database would leave the main window
// without its tree and the search without its button for the rest of the run.
void RecoverFromFailedSearch(TForm1& form) {
    App().SearchRunning = false;
    LockSearchButtons(form, false);
    form.Outline1->show();
    form.Gauge1->setValue(0);
    form.Gauge1->hide();
}

} // namespace

void TForm1::BitBtn11Click() {
    RunEvent([this] {
        Bevel3->show();
        try {
            if (RadioButton3->isChecked())
                SearchIngredientsMode(*this);
            else if (RadioButton5->isChecked())
                ListMode(*this, snedaria::SearchFolders);
            else if (RadioButton4->isChecked())
                ListMode(*this, snedaria::SearchPictures);
            else if (RadioButton2->isChecked())
                SearchFullTextMode(*this);
            else if (RadioButton1->isChecked())
                SearchContentsMode(*this);
        } catch (...) {
            RecoverFromFailedSearch(*this);
            throw;
        }
    });
}

void TForm1::RadioButton3Click() {
    ListBox4->setEnabled(true);
    ListBox5->setEnabled(true);
}

void TForm1::RadioButton4Click() {
    ListBox4->setEnabled(false);
    ListBox5->setEnabled(false);
}

void TForm1::ListBox4DblClick() {
    if (SelectedCount >= snedaria::kMaxSelectedIngredients) {
        ListBox4->setEnabled(false);
        BitBtn22->show();
        Memo4->show();
        return;
    }
    const int row = ListBox4->currentRow();
    if (row < 0)
        return;
    const std::string item = ListBox4->ItemText(row);
    ListBox5->AddItem(item);
    SelectedIngredients[SelectedCount] = item;
    ++SelectedCount;
}

void TForm1::ListBox5DblClick() {
    const int row = ListBox5->currentRow();
    if (row < 0)
        return;
    delete ListBox5->takeItem(row);
    if (row >= SelectedCount)
        return;
    auto first = SelectedIngredients.begin();
    std::move(first + row + 1, first + SelectedCount, first + row);
    SelectedIngredients[SelectedCount - 1].clear();
    --SelectedCount;
}

void TForm1::BitBtn22Click() {
    Memo4->hide();
    BitBtn22->hide();
    ListBox4->setEnabled(true);
}
