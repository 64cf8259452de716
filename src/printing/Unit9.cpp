#include "printing/Unit9.h"

#include "controls/FxImage.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "printing/PrintDocument.h"
#include "shopping/ShoppingListWindow.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

using snedaria::App;

TForm9::TForm9(QWidget* parent) : QWidget(parent) {
    // The servings column widens the window by its width; the list keeps its place and size.
    constexpr int kServingsWidth = 76, kButtonsLeft = 238 + kServingsWidth, kButtonWidth = 132;
    SetUpWindow(this, QStringLiteral("Менеджер печати"), TFrame::SystemMenuOnly,
                kButtonsLeft + kButtonWidth + 6, 203);
    setFont(PixelFont("System", 14, true));

    FxLabel1 = new TFxLabel(this, QStringLiteral("Выбранные рецепты"));
    FxLabel1->setGeometry(0, 2, kButtonsLeft + kButtonWidth + 6, 28);
    FxLabel1->setFont(PixelFont("System", 18, true));

    ListBox1 = new TListBox(this);
    ListBox1->setGeometry(0, 32, 231, 167);

    // Drawn like the list box, so that the servings read as a column of its rows.
    auto* column = new QFrame(this);
    column->setFrameStyle(ListBox1->frameStyle());
    column->setAutoFillBackground(true);
    column->setBackgroundRole(QPalette::Base);
    ServingsColumn = column;
    ServingsColumn->setGeometry(233, 32, kServingsWidth, 167);
    ServingsColumn->setToolTip(QStringLiteral("На сколько порций покупать продукты"));
    connect(ListBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm9::PlaceServingsEditors);

    BitBtn1 = new TBitBtn(this, QStringLiteral("Удалить"));
    BitBtn1->setGeometry(kButtonsLeft, 32, kButtonWidth, 27);
    BitBtn2 = new TBitBtn(this, QStringLiteral("Очистить"));
    BitBtn2->setGeometry(kButtonsLeft, 64, kButtonWidth, 27);
    BitBtn4 = new TBitBtn(this, QStringLiteral("Печать"));
    BitBtn4->SetGlyph("g-print");
    BitBtn4->setGeometry(kButtonsLeft, 96, kButtonWidth, 27);
    ShoppingListButton = new TBitBtn(this, QStringLiteral("Список покупок"));
    ShoppingListButton->setGeometry(kButtonsLeft, 128, kButtonWidth, 27);
    BitBtn3 = new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    BitBtn3->setGeometry(kButtonsLeft, 172, kButtonWidth, 27);
    EnableCommands(false);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm9::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm9::BitBtn3Click);
    connect(ShoppingListButton, &QPushButton::clicked, this, &TForm9::ShoppingListButtonClick);
    InstallWindowKeys(this, nullptr, {BitBtn3});
}

void TForm9::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormCreate();
}

void TForm9::EnableCommands(bool on) {
    BitBtn4->setEnabled(on);
    BitBtn1->setEnabled(on);
    BitBtn2->setEnabled(on);
    ShoppingListButton->setEnabled(on);
}

void TForm9::FormCreate() {
    const auto& queue = App().PrintQueue;
    if (queue.Count == 0) {
        EnableCommands(false);
        FollowQueueServings();
        return;
    }
    EnableCommands(true);
    ListBox1->SetItems(std::vector<std::string>(queue.Title.begin(), queue.Title.begin() + queue.Count));
    FollowQueueServings();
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
    if (row < static_cast<int>(servings_.size()))
        servings_.erase(servings_.begin() + row);
    FollowQueueServings();
    if (queue.Count <= 0)
        EnableCommands(false);
}

void TForm9::BitBtn2Click() {
    ListBox1->clear();
    App().PrintQueue = snedaria::PrintQueueState{};
    EnableCommands(false);
    FollowQueueServings();
}

void TForm9::BitBtn4Click() {
    RunEvent([this] {
        const std::vector<snedaria::PrintLine> lines = snedaria::PreparePrint(App().PrintQueue);

        const PrintTarget target = ChoosePrintTarget(snedaria::ResolvePath(App().WorkDir));
        QFont font = ListBox1->font();
        font.setPointSizeF(PointsForScreenPixels(font.pixelSize() > 0 ? font.pixelSize() : 14));
        PrinterOutput printer(target, font);
        const qreal normal = printer.PointSize(), larger = normal + snedaria::kLargerFontPoints;
        auto useFont = [&](bool large) {
            qreal wanted = large ? larger : normal;
            if (printer.PointSize() != wanted)
                printer.SetPointSize(wanted);
        };
        snedaria::TextMeasure measure{[&](bool large) {
                                          useFont(large);
                                          return printer.TextHeight();
                                      },
                                      [&](const std::string& text, bool large) {
                                          useFont(large);
                                          return printer.TextWidth(FromCp(text));
                                      }};
        const auto placed = snedaria::LayOutPrint(lines, printer.PageWidth(), printer.PageHeight(), measure);
        int page = 0;
        for (const auto& line : placed) {
            for (; page < line.page; ++page)
                printer.NewPage();
            useFont(line.large);
            printer.TextOut(line.x, line.y, FromCp(line.text));
        }
        printer.EndDoc();

        if (target.ToPdf()) {
            lastPdfFile_ = target.pdfFile;
            MessageDlg(snedaria::Cp("Принтер не найден. Страницы сохранены в файл\n") +
                           snedaria::Utf8ToCp1251(target.pdfFile.string()),
                       TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
        }
    });
}

void TForm9::BitBtn3Click() {
    close();
}

void TForm9::FollowQueueServings() {
    snedaria::shopping::FollowQueue(
        servings_, App().PrintQueue, [](const std::string& title, const std::string& source) {
            snedaria::shopping::QueuedText text;
            text.recipe = snedaria::IsRecipeDatabase(source);
            // A recipe that cannot be read now has no servings to edit; the list says what is missing.
            try {
                if (text.recipe)
                    text.body = snedaria::shopping::QueuedRecipeBody(title, source);
            } catch (const snedaria::AppError&) {
            }
            return text;
        });
    for (QDoubleSpinBox* editor : servingsEditors_)
        delete editor;
    servingsEditors_.clear();
    for (std::size_t i = 0; i < servings_.size(); ++i) {
        auto& entry = servings_[i];
        QDoubleSpinBox* editor = nullptr;
        if (entry.own) {
            editor = new QDoubleSpinBox(ServingsColumn);
            const bool whole = entry.own->count == static_cast<int>(entry.own->count);
            editor->setDecimals(whole ? 0 : 1);
            editor->setSingleStep(whole ? 1 : 0.5);
            editor->setRange(snedaria::shopping::kMinServings, snedaria::shopping::kMaxServings);
            editor->setValue(entry.wanted);
            editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
            editor->setFrame(false);
            editor->setAlignment(Qt::AlignRight);
            editor->setSuffix(FromCp(snedaria::shopping::ServingsUnit(*entry.own)));
            editor->setFont(ListBox1->font());
            editor->setToolTip(FromCp(snedaria::Cp("По рецепту: на ") +
                                      snedaria::shopping::FormatNumber(entry.own->count) + " " +
                                      entry.own->what));
            connect(editor, &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
                if (i < servings_.size())
                    servings_[i].wanted = value;
            });
            editor->show();
        }
        servingsEditors_.push_back(editor);
    }
    PlaceServingsEditors();
}

void TForm9::PlaceServingsEditors() {
    for (std::size_t i = 0; i < servingsEditors_.size(); ++i) {
        QDoubleSpinBox* editor = servingsEditors_[i];
        QListWidgetItem* item = ListBox1->item(static_cast<int>(i));
        if (!editor)
            continue;
        if (!item) {
            editor->hide();
            continue;
        }
        // Row i of the list, in the column's coordinates.
        const QRect row = ListBox1->visualItemRect(item);
        const QPoint top = ServingsColumn->mapFrom(this, ListBox1->viewport()->mapTo(this, row.topLeft()));
        const bool visible = row.bottom() >= 0 && row.top() < ListBox1->viewport()->height();
        const int inside = ServingsColumn->contentsRect().left();
        editor->setGeometry(inside, top.y(), ServingsColumn->width() - 2 * inside - 2, row.height());
        editor->setVisible(visible);
    }
}

void TForm9::ShoppingListButtonClick() {
    std::vector<snedaria::shopping::QueuedRecipe> recipes;
    for (const auto& entry : servings_) {
        if (!entry.recipe)
            continue; // articles and the personal cookbook's entries buy nothing
        recipes.push_back(
            {entry.title, entry.sourceFile, entry.own ? std::optional<double>(entry.wanted) : std::nullopt});
    }
    if (!shoppingList_)
        shoppingList_ = new ShoppingListWindow(this);
    shoppingList_->ShowList(recipes);
}
