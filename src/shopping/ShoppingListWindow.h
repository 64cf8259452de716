#pragma once
// The shopping list window: what to buy for the recipes of the print queue, summed for the servings
// the cook chose in the print manager, to print or to copy as plain text.
#include "platform/ProgramWindow.h"
#include "shopping/ShoppingList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTreeWidget;
class TBitBtn;
class TFxLabel;
namespace snedaria {
class OnePrintAtATime;
}

namespace snedaria::shopping {

struct QueuedRecipe {
    std::string title, sourceFile;  // as in the print queue, CP1251
    std::optional<double> servings; // wanted; none for a recipe without a servings line
};

// The body of a queued recipe as its database holds it; none when the record is not there. IoError
// when the database cannot be read.
std::optional<std::vector<std::string>> QueuedRecipeBody(const std::string& title,
                                                         const std::string& sourceFile);

} // namespace snedaria::shopping

class ShoppingListWindow : public TProgramWindow {
    Q_OBJECT
public:
    explicit ShoppingListWindow(QWidget* parent = nullptr);
    ~ShoppingListWindow() override;

    // Makes the list for these recipes, shows it and brings the window to the front. The table of
    // kinds and the recipes are read now; a failure to read one is shown in the standard error box
    // and leaves the window as it was.
    void ShowList(const std::vector<snedaria::shopping::QueuedRecipe>& recipes);

    void PrintClick();
    void CopyClick();
    void ExitClick();

    // The list shown, as plain text lines (CP1251).
    const std::vector<std::string>& TextLines() const { return text_; }
    const std::filesystem::path& LastPdfFile() const { return lastPdfFile_; }

    TFxLabel* Heading;
    QLabel* RecipesLabel;  // the recipes and the servings the list is for
    QTreeWidget* ListTree; // a top-level item a kind of product, its rows below it
    TBitBtn* PrintButton;
    TBitBtn* CopyButton;
    TBitBtn* ExitButton;

private:
    void Fill(const snedaria::shopping::ShoppingList& list);
    std::vector<std::string> text_;
    std::filesystem::path lastPdfFile_;
    std::unique_ptr<snedaria::OnePrintAtATime> print_; // "Печать" stays disabled while it runs
};
