#pragma once
// The search panel that lays itself over the main window's contents tree: the search string, the
// five modes, the ingredient choice and the wait panel, and the search of the selected mode, whose
// walks run on a worker thread while the window goes on answering.
//
// The panel does not know the window it lies on. It reports outward by signals: the results for
// the tree, the tree hidden and shown again, its own closing, the window's buttons to lock while a
// search runs, and a long walk's wish for the window's tick. The one thing it reads of the window,
// the texts of the tree's items for the contents mode, it gets through SetTreeItemText.
//
// Every handler runs its work through RunEvent: a failure ends that one event with the standard
// error box, and the panel gives the window back its tree and its buttons.
#include "library/ContentsList.h"
#include "platform/Outline.h"
#include "platform/Panel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QProgressBar;
class QRadioButton;
class SearchWorker;
class TAnimated;
class TBitBtn;
class TFxLabel;
class TListBox;
class TMemo;
namespace snedaria {
class ScratchFile;
}

class SearchPanel : public TPanel {
    Q_OBJECT
public:
    explicit SearchPanel(QWidget* parent);
    ~SearchPanel() override;

    // Handlers, named after their control and event.
    void BitBtn10Click(); // "Выход"
    void BitBtn11Click(); // "Поиск"
    void RadioButton3Click();
    void RadioButton4Click();
    void ListBox4DblClick();
    void ListBox5DblClick();
    void BitBtn22Click(); // "Ок" under the warning of the eleventh ingredient

    // The window's tick keeps the panel in step with its modes: the warning of the long modes shown
    // with them, the ingredient lists on with the ingredient mode, the wait panel gone when no
    // search runs.
    void TimerTick();
    // Forgets the chosen ingredients (the window's search button does, whenever it is pressed).
    void ClearChosenIngredients();
    // Whether a search is under way: from the press of "Поиск" until its results are shown.
    bool Searching() const { return searching_; }
    // The text of the tree's item i, counted from 1, which the contents mode walks.
    void SetTreeItemText(std::function<std::string(int item)> itemText);
    SearchWorker* Worker() const { return worker_; }
    // Fills the list of ingredients from the data's table: the panel's own, then the table's
    // further items (IngredientTable.h). The panel does so each time it is opened (shown).
    void FillIngredients();
    void setVisible(bool visible) override;

    // Controls, as the panel lays them out.
    TPanel* Panel12;
    QLineEdit* Edit1;
    QWidget* Panel13;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    TMemo* Memo3;
    TPanel* Panel14;
    TListBox* ListBox4;
    TPanel* Panel15;
    TListBox* ListBox5;
    TMemo* Memo4;
    TBitBtn* BitBtn22;
    QProgressBar* Gauge1;
    TBitBtn* BitBtn21;
    TBitBtn* BitBtn11;
    TBitBtn* BitBtn10;
    TPanel* Panel17;
    TAnimated* Animated2;
    TFxLabel* FxLabel2;

    // The chosen ingredients as the panel lists them; slot n describes row n of ListBox5.
    std::array<std::string, 10> SelectedIngredients;
    int SelectedCount = 0;
    // The pause before the contents and full-text walks, which lets the wait panel and its animation
    // appear before the walk begins (milliseconds).
    int SearchPauseMs = 1000;

signals:
    // "Поиск" was pressed: the frame of the window's large buttons comes back.
    void SearchBegun();
    // "Выход" hid the panel; the window's search button reads "Поиск рецепта" again.
    void Closed();
    void TreeShown(bool shown);
    // The results of a search, as the tree's entries.
    void ShowTitles(const snedaria::ContentsList& titles);
    // While a search waits or walks, the window's buttons that would change the panel are off.
    void SearchLocked(bool locked);
    // A long walk asks for the window's tick, which keeps the background music going.
    void WalkTicked();

private:
    void CreateControls();
    void ConnectHandlers();
    void LockSearchButtons(bool locked);
    void ShowWaitPanel();
    void SearchContentsMode();
    void SearchFullTextMode();
    void SearchIngredientsMode();
    void SearchListMode(std::vector<std::string> (*walk)(const std::string& dataRoot));
    void ShowResults(snedaria::ScratchFile& scratch, const std::vector<std::string>& titles);
    void RecoverFromFailedSearch();

    SearchWorker* worker_;
    std::function<std::string(int)> treeItemText_;
    bool searching_ = false;
};
