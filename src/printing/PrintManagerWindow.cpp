#include "printing/PrintManagerWindow.h"

#include "controls/EffectControls.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/PrinterOutput.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "printing/PrintDocument.h"
#include "printing/PrintJob.h"
#include "shopping/ScaledRecipe.h"
#include "shopping/ServingsColumn.h"
#include "shopping/ShoppingListWindow.h"

#include <QEvent>
#include <QLabel>

using snedaria::App;

namespace {
// The servings column widens the window; the list keeps its place and size.
constexpr int kServingsWidth = 76, kLeft = 238 + kServingsWidth, kWidth = kLeft + 132 + 6;
} // namespace

TForm9::TForm9(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Менеджер печати"), TFrame::SystemMenuOnly, kWidth, 203) {
    FxLabel1 = new TFxLabel(this, QStringLiteral("Выбранные рецепты"));
    FxLabel1->setGeometry(0, 2, kWidth, 28);
    FxLabel1->setFont(PixelFont("System", 18, true));

    ListBox1 = new TListBox(this);
    ListBox1->setAccessibleName(FxLabel1->Caption());
    ListBox1->setGeometry(0, 32, 231, 167);
    Servings = new ServingsColumn(this, ListBox1);
    Servings->setGeometry(233, 32, kServingsWidth, 167);

    BitBtn1 = new TBitBtn(this, QStringLiteral("Удалить"));
    BitBtn1->setGeometry(kLeft, 32, 132, 27);
    BitBtn2 = new TBitBtn(this, QStringLiteral("Очистить"));
    BitBtn2->setGeometry(kLeft, 64, 132, 27);
    BitBtn4 = new TBitBtn(this, QStringLiteral("Печать"));
    BitBtn4->SetGlyph("g-print");
    BitBtn4->setGeometry(kLeft, 96, 132, 27);
    ShoppingListButton = new TBitBtn(this, QStringLiteral("Список покупок"));
    ShoppingListButton->setGeometry(kLeft, 128, 132, 27);
    BitBtn3 = new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    BitBtn3->setGeometry(kLeft, 172, 132, 27);
    print_ = std::make_unique<snedaria::OnePrintAtATime>(BitBtn4, [] { return App().PrintQueue.Count > 0; });
    EnableCommands(false);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm9::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm9::BitBtn3Click);
    connect(ShoppingListButton, &QPushButton::clicked, this, &TForm9::ShoppingListButtonClick);
    InstallWindowKeys(this, nullptr, {BitBtn3});
}

void TForm9::EnableCommands(bool on) {
    BitBtn4->setEnabled(on && !print_->Running());
    BitBtn1->setEnabled(on);
    BitBtn2->setEnabled(on);
    ShoppingListButton->setEnabled(on);
}

void TForm9::FormCreate() {
    const auto& queue = App().PrintQueue;
    if (queue.Count == 0) {
        EnableCommands(false);
        Servings->FollowQueue(queue);
        return;
    }
    EnableCommands(true);
    ListBox1->SetItems(std::vector<std::string>(queue.Title.begin(), queue.Title.begin() + queue.Count));
    Servings->FollowQueue(queue);
}

void TForm9::BitBtn1Click() {
    auto selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return; // nothing chosen: no entry is touched
    int row = ListBox1->row(selected.front());
    auto& queue = App().PrintQueue;
    if (row >= queue.Count)
        return;
    for (int i = row; i + 1 < queue.Count; ++i) {
        queue.Title[i] = queue.Title[i + 1];
        queue.SourceFile[i] = queue.SourceFile[i + 1];
    }
    --queue.Count;
    queue.Title[queue.Count].clear();
    queue.SourceFile[queue.Count].clear();
    delete ListBox1->takeItem(row);
    Servings->RemoveEntry(row);
    Servings->FollowQueue(queue);
    if (queue.Count <= 0)
        EnableCommands(false);
}

void TForm9::BitBtn2Click() {
    ListBox1->clear();
    App().PrintQueue = snedaria::PrintQueueState{};
    EnableCommands(false);
    Servings->FollowQueue(App().PrintQueue);
}

void TForm9::BitBtn4Click() {
    print_->Run([this] {
        RunEvent([this] {
            // A recipe whose servings were changed beside it prints its amounts for them.
            const auto scaled = [this](int entry, std::vector<std::string> body) {
                if (const auto wanted = Servings->ChangedServings(entry))
                    return snedaria::shopping::ScaleRecipeBody(body, *wanted).body;
                return body;
            };
            const std::vector<snedaria::PrintLine> lines =
                snedaria::PreparePrint(App().PrintQueue, snedaria::kPrintScratchName, scaled);

            if (auto pdf = snedaria::PrintAndTell(lines, ListBox1->font(), 14,
                                                  snedaria::Cp<"Страницы сохранены в файл">());
                !pdf.empty())
                lastPdfFile_ = std::move(pdf);
        });
    });
}

void TForm9::BitBtn3Click() {
    close();
}

void TForm9::ShoppingListButtonClick() {
    if (!shoppingList_)
        shoppingList_ = new ShoppingListWindow(this);
    shoppingList_->ShowList(Servings->Recipes());
}
