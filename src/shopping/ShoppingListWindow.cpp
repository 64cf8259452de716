#include "shopping/ShoppingListWindow.h"

#include "controls/EffectControls.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "library/RecipeFiles.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "printing/PrintDocument.h"
#include "printing/PrintJob.h"
#include "shopping/KitchenTable.h"
#include "shopping/ProductKinds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

using snedaria::App;
namespace shopping = snedaria::shopping;

namespace snedaria::shopping {

std::optional<std::vector<std::string>> QueuedRecipeBody(const std::string& title,
                                                         const std::string& sourceFile) {
    auto record = ReadRecipeRecord(sourceFile, title);
    if (!record)
        return std::nullopt;
    return record->body;
}

} // namespace snedaria::shopping

namespace {

constexpr int kWidth = 760, kHeight = 460;
enum Column { kProduct, kAmount, kUnit, kRecipes };

} // namespace

ShoppingListWindow::ShoppingListWindow(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Список покупок"), TFrame::SystemMenuOnly, kWidth, kHeight) {
    Heading = new TFxLabel(this, QStringLiteral("Список покупок"));
    Heading->setGeometry(0, 2, kWidth, 28);
    Heading->setFont(PixelFont("System", 18, true));

    RecipesLabel = new QLabel(this);
    RecipesLabel->setGeometry(8, 32, kWidth - 16, 52);
    RecipesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RecipesLabel->setWordWrap(true);
    RecipesLabel->setFont(PixelFont("System", 13, false));

    ListTree = new QTreeWidget(this);
    ListTree->setGeometry(0, 86, kWidth, kHeight - 86 - 40);
    ListTree->setColumnCount(4);
    ListTree->setHeaderLabels({QStringLiteral("Продукт"), QStringLiteral("Количество"), QStringLiteral("Ед."),
                               QStringLiteral("Из рецептов")});
    ListTree->setRootIsDecorated(false);
    ListTree->setItemsExpandable(false);
    ListTree->setSelectionMode(QAbstractItemView::NoSelection);
    ListTree->setFocusPolicy(Qt::NoFocus);
    ListTree->setFont(PixelFont("System", 13, false));
    ListTree->header()->setFont(PixelFont("System", 13, true));
    ListTree->header()->setSectionsMovable(false);
    ListTree->setColumnWidth(kProduct, 212);
    ListTree->setColumnWidth(kAmount, 90);
    // Wide enough for a pack and what it covers: "уп. 300 г (нужно 250 г)".
    ListTree->setColumnWidth(kUnit, 200);

    PrintButton = new TBitBtn(this, QStringLiteral("Печать"));
    PrintButton->SetGlyph("g-print");
    PrintButton->setGeometry(8, kHeight - 34, 110, 27);
    CopyButton = new TBitBtn(this, QStringLiteral("Копировать"));
    CopyButton->SetGlyph("g-list");
    CopyButton->setGeometry(126, kHeight - 34, 130, 27);
    ExitButton = new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    ExitButton->setGeometry(kWidth - 118, kHeight - 34, 110, 27);

    print_ = std::make_unique<snedaria::OnePrintAtATime>(PrintButton);
    connect(PrintButton, &QPushButton::clicked, this, &ShoppingListWindow::PrintClick);
    connect(CopyButton, &QPushButton::clicked, this, &ShoppingListWindow::CopyClick);
    connect(ExitButton, &QPushButton::clicked, this, &ShoppingListWindow::ExitClick);
    InstallWindowKeys(this, nullptr, {ExitButton});
}

ShoppingListWindow::~ShoppingListWindow() = default;

void ShoppingListWindow::ShowList(const std::vector<shopping::QueuedRecipe>& recipes) {
    RunEvent([&] {
        const auto kinds = shopping::ProductKinds::Read(shopping::ProductKindsFile(App().DataRoot));
        const auto kitchen = shopping::KitchenTable::Read(App().DataRoot);
        std::vector<shopping::RecipeRequest> requests;
        for (const auto& recipe : recipes) {
            shopping::RecipeRequest request{recipe.title, false, {}, recipe.servings};
            if (auto body = shopping::QueuedRecipeBody(recipe.title, recipe.sourceFile)) {
                request.found = true;
                request.body = std::move(*body);
            }
            requests.push_back(std::move(request));
        }
        Fill(shopping::MakeShoppingList(requests, kinds, kitchen));
        OpenWindow(this);
    });
}

void ShoppingListWindow::Fill(const shopping::ShoppingList& list) {
    text_ = shopping::ListText(list);
    QStringList recipes;
    for (const std::string& line : list.recipes)
        recipes << FromCp(line);
    RecipesLabel->setText(recipes.isEmpty() ? QStringLiteral("В очереди печати нет рецептов.")
                                            : recipes.join(QStringLiteral("; ")));

    ListTree->clear();
    QFont kindFont = ListTree->font();
    kindFont.setBold(true);
    for (const auto& section : list.sections) {
        auto* kind = new QTreeWidgetItem(ListTree, {FromCp(section.name)});
        kind->setFont(kProduct, kindFont);
        kind->setFirstColumnSpanned(true);
        // The section's name spans the row: whichever cell of it a screen reader reads, it says the name.
        for (int column = kAmount; column <= kRecipes; ++column)
            kind->setData(column, Qt::AccessibleTextRole, kind->text(kProduct));
        kind->setForeground(kProduct, ToQColor(snedaria::kBlue));
        for (const auto& row : section.rows) {
            QStringList from;
            for (const std::string& title : row.recipes)
                from << FromCp(title);
            QString unit = FromCp(row.unit);
            if (!row.also.empty())
                unit += (unit.isEmpty() ? "" : " ") + FromCp(row.also);
            auto* item = new QTreeWidgetItem(
                kind, {FromCp(row.product), FromCp(row.amount), unit, from.join(QStringLiteral(", "))});
            item->setTextAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(kProduct, FromCp(shopping::RowText(row)));
            if (!row.detail.empty())
                item->setToolTip(kAmount, QStringLiteral("В рецептах: ") + FromCp(row.detail));
            item->setToolTip(kRecipes, item->text(kRecipes));
        }
    }
    ListTree->expandAll();
}

void ShoppingListWindow::PrintClick() {
    print_->Run([this] {
        RunEvent([this] {
            // The list prints as the pages of the print manager do: the heading in the larger font.
            std::vector<snedaria::PrintLine> lines;
            for (std::size_t i = 0; i < text_.size(); ++i)
                lines.push_back({i == 0 ? text_[i] : "   " + text_[i], i == 0});
            if (auto pdf = snedaria::PrintAndTell(lines, ListTree->font(), 13,
                                                  snedaria::Cp<"Список сохранён в файл">());
                !pdf.empty())
                lastPdfFile_ = std::move(pdf);
        });
    });
}

void ShoppingListWindow::CopyClick() {
    QStringList lines;
    for (const std::string& line : text_)
        lines << FromCp(line);
    QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void ShoppingListWindow::ExitClick() {
    close();
}
