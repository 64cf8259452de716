#pragma once
// The print manager: the queued titles, removed, cleared and printed in one job; beside each recipe
// the servings it is to be made for, and the shopping list of them all.
#include "shopping/ServingsPlan.h"

#include <QWidget>

#include <filesystem>
#include <vector>

class QLabel;
class TFxLabel;
class TBitBtn;
class TListBox;
class QDoubleSpinBox;
class ShoppingListWindow;

class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Runs each time the window becomes active: the list and the buttons follow the queue.
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn3Click();
    // "Список покупок": the shopping list of the queued recipes, for the servings beside them.
    void ShoppingListButtonClick();

    // The PDF file of the last print that went to a file instead of a printer; empty before.
    const std::filesystem::path& LastPdfFile() const { return lastPdfFile_; }

    TFxLabel* FxLabel1;
    TListBox* ListBox1;
    TBitBtn* BitBtn1; // "Удалить"
    TBitBtn* BitBtn2; // "Очистить"
    TBitBtn* BitBtn4; // "Печать"
    TBitBtn* BitBtn3; // "Выход"
    TBitBtn* ShoppingListButton;
    QWidget* ServingsColumn; // an editor of the servings beside each recipe row of ListBox1

    // The servings editors, one a queue entry; null for an entry that is no recipe with servings.
    const std::vector<QDoubleSpinBox*>& ServingsEditors() const { return servingsEditors_; }
    ShoppingListWindow* ShoppingList() const { return shoppingList_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void EnableCommands(bool on);
    // The servings follow the queue; the editors are laid beside the list's rows.
    void FollowQueueServings();
    void PlaceServingsEditors();
    std::filesystem::path lastPdfFile_;
    std::vector<snedaria::shopping::PlannedEntry> servings_; // one a queue entry
    std::vector<QDoubleSpinBox*> servingsEditors_;
    ShoppingListWindow* shoppingList_ = nullptr;
};
