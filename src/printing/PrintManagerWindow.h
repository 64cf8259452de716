#pragma once
// The print manager: the queued titles, removed, cleared and printed in one job; beside each recipe
// the servings to shop for, and the shopping list of them all.
#include "platform/ProgramWindow.h"

#include "printing/PrintJob.h"

#include <filesystem>
#include <memory>

class QLabel;
class TFxLabel;
class TBitBtn;
class TListBox;
class ServingsColumn;
class ShoppingListWindow;

class TForm9 : public TProgramWindow {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Runs each time the window becomes active: the list and the buttons follow the queue.
    void FormCreate();
    void FormActivate() override { FormCreate(); } // the list is read anew on every activation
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
    TBitBtn* BitBtn1;         // "Удалить"
    TBitBtn* BitBtn2;         // "Очистить"
    TBitBtn* BitBtn4;         // "Печать"
    TBitBtn* BitBtn3;         // "Выход"
    ServingsColumn* Servings; // beside ListBox1, a row for a row
    TBitBtn* ShoppingListButton;

    // The shopping list window, once the button has opened it.
    ShoppingListWindow* ShoppingList() const { return shoppingList_; }

private:
    void EnableCommands(bool on);
    std::filesystem::path lastPdfFile_;
    std::unique_ptr<snedaria::OnePrintAtATime> print_; // "Печать" stays disabled while it runs
    ShoppingListWindow* shoppingList_ = nullptr;
};
