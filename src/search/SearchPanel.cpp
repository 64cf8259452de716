// The search panel of the main window: its controls, the ingredient choice and the search of the
// selected mode. The walks themselves are in SearchWalk and run on the worker (SearchWorker); here
// they get their input from the controls, and their results go, through the scratch file, to the
// tree as a contents list of titles.
#include "search/SearchPanel.h"

#include "controls/EffectControls.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/ScratchFile.h"
#include "library/ContentsList.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/Wait.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "search/IngredientTable.h"
#include "search/SearchWalk.h"
#include "search/SearchWorker.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using snedaria::App;

namespace {

constexpr const char* kNothingFound = "Ничего не найдено";

TPanel* HeadingPanel(QWidget* parent, const char* caption, int left, int top, int width) {
    auto* panel = new TPanel(parent, QString::fromUtf8(caption));
    panel->setGeometry(left, top, width, 22);
    return panel;
}

} // namespace

SearchPanel::SearchPanel(QWidget* parent) : TPanel(parent), worker_(new SearchWorker(this)) {
    SetColor(QColor(0x00, 0x80, 0x80));
    CreateControls();
    ConnectHandlers();
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::CreateControls() {
    Panel12 = HeadingPanel(this, "Строка для поиска", 8, 8, 408);
    Edit1 = new QLineEdit(this);
    Edit1->setAccessibleName(Panel12->Caption());
    Edit1->setGeometry(8, 32, 408, 24);
    Edit1->setFrame(false);

    Panel13 = new QWidget(this);
    Panel13->setGeometry(8, 62, 226, 130);
    Panel13->setAutoFillBackground(true);
    auto* modes = new QVBoxLayout(Panel13);
    modes->setContentsMargins(8, 4, 4, 4);
    auto radio = [&](const char* caption, const char* hint) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), Panel13);
        button->setToolTip(QString::fromUtf8(hint));
        modes->addWidget(button);
        return button;
    };
    RadioButton1 = radio("Поиск по оглавлению", "Поиск только в оглавлении");
    RadioButton2 = radio("Полный поиск", "Поиск в базе и оглавлении");
    RadioButton3 = radio("Подбор", "Подбор по ингредиентам");
    RadioButton4 = radio("Подобрать картинки", "Показать все картинки");
    RadioButton5 = radio("Подобрать папки", "Показать папки");
    RadioButton1->setChecked(true);

    Memo3 = new TMemo(this);
    Memo3->setAccessibleName(QStringLiteral("Предупреждение"));
    Memo3->setGeometry(240, 62, 176, 130);
    Memo3->setReadOnly(true);
    ShowCaretWhenFocused(Memo3);
    Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo3->SetLines({snedaria::Cp<"Этот режим поиска может занять много времени">(),
                     snedaria::Cp<"  Это зависит от мощности вашего компьютера">(),
                     snedaria::Cp<"        Используя его придется подождать......">()});
    Memo3->SetColors(QColor(0xFF, 0xFF, 0xE0), QColor(0x80, 0x00, 0x00));
    Memo3->setFont(PixelFont("System", 11, true)); // the three lines fit the box, wrapped
    Memo3->hide();

    Panel14 = HeadingPanel(this, "Ингредиенты", 8, 198, 200);
    ListBox4 = new TListBox(this);
    ListBox4->setAccessibleName(Panel14->Caption());
    ChooseBySpace(ListBox4, ItemClick::Double);
    ListBox4->setGeometry(8, 222, 200, 108);
    ListBox4->setToolTip(QStringLiteral("Возможные ингредиенты"));
    FillIngredients();
    Panel15 = HeadingPanel(this, "Выбрано", 216, 198, 200);
    ListBox5 = new TListBox(this);
    ListBox5->setAccessibleName(Panel15->Caption());
    ChooseBySpace(ListBox5, ItemClick::Double);
    ListBox5->setGeometry(216, 222, 200, 108);
    ListBox5->setToolTip(QStringLiteral("Выбранные ингредиенты"));

    Memo4 = new TMemo(this);
    Memo4->setAccessibleName(QStringLiteral("Предупреждение"));
    Memo4->setGeometry(8, 222, 408, 60);
    Memo4->setReadOnly(true);
    ShowCaretWhenFocused(Memo4);
    Memo4->SetLines({snedaria::Cp<"Вы не можете выбрать более 10 ингредиентов для">(),
                     snedaria::Cp<"поиска, так как это займет очень много времени">()});
    Memo4->setFont(PixelFont("System", 12, true));
    Memo4->hide();
    BitBtn22 = new TBitBtn(this, QStringLiteral("Ок"));
    BitBtn22->setGeometry(356, 288, 60, 26);
    BitBtn22->hide();

    Gauge1 = new QProgressBar(this);
    Gauge1->setAccessibleName(QStringLiteral("Ход поиска"));
    Gauge1->setGeometry(8, 338, 142, 26);
    Gauge1->setRange(0, 100);
    Gauge1->hide();
    BitBtn21 = new TBitBtn(this, QStringLiteral("&Помощь"), TBitBtnKind::bkHelp);
    BitBtn21->setGeometry(156, 338, 84, 26);
    BitBtn11 = new TBitBtn(this, QStringLiteral("Поиск"));
    BitBtn11->SetGlyph("g-search");
    BitBtn11->setGeometry(244, 338, 84, 26);
    BitBtn10 = new TBitBtn(this, QStringLiteral("Выход"));
    BitBtn10->SetGlyph("g-abort");
    BitBtn10->setGeometry(332, 338, 84, 26);

    Panel17 = new TPanel(this);
    Panel17->setGeometry(62, 96, 300, 160);
    Animated2 = PlacePictureStrip(Panel17, 85, 12, 129, 97,
                                  {.picture = "anim-search", .frameCount = 3, .interval = 150, .frame = 2});
    FxLabel2 = new TFxLabel(Panel17, QStringLiteral("Идет поиск, ждите....."));
    FxLabel2->setGeometry(8, 116, 284, 32);
    FxLabel2->SetEffect(35);
    FxLabel2->SetBoxWidth(3);
    Panel17->hide();
}

void SearchPanel::ConnectHandlers() {
    connect(BitBtn10, &QPushButton::clicked, this, &SearchPanel::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &SearchPanel::BitBtn11Click);
    // Enter in the search field is "Поиск"; while a search runs the button is off, and so is Enter.
    connect(Edit1, &QLineEdit::returnPressed, BitBtn11, &QAbstractButton::click);
    InstallWindowKeys(this, BitBtn11, {BitBtn10});
    connect(RadioButton3, &QRadioButton::clicked, this, &SearchPanel::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &SearchPanel::RadioButton4Click);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, &SearchPanel::ListBox4DblClick);
    connect(ListBox5, &QListWidget::itemDoubleClicked, this, &SearchPanel::ListBox5DblClick);
    connect(BitBtn22, &QPushButton::clicked, this, &SearchPanel::BitBtn22Click);
    // The walk's reports: the contents mode moves the gauge, the long walks ask for the tick.
    connect(worker_, &SearchWorker::Progress, Gauge1, &QProgressBar::setValue);
    connect(worker_, &SearchWorker::Ticked, this, &SearchPanel::WalkTicked);
}

void SearchPanel::SetTreeItemText(std::function<std::string(int item)> itemText) {
    treeItemText_ = std::move(itemText);
}

void SearchPanel::TimerTick() {
    Memo3->setVisible(RadioButton2->isChecked() || RadioButton3->isChecked());
    ListBox4->setEnabled(RadioButton3->isChecked());
    ListBox5->setEnabled(RadioButton3->isChecked());
    if (!App().SearchRunning)
        Panel17->hide();
}

void SearchPanel::FillIngredients() {
    std::vector<snedaria::IngredientForms> table;
    try {
        table = snedaria::ReadIngredientTable(App().DataRoot);
    } catch (const snedaria::IoError&) {
        // The panel's own items; the search by them reports the table that cannot be read.
    }
    ListBox4->SetItems(snedaria::PanelIngredients(table));
}

void SearchPanel::setVisible(bool visible) {
    // Also while the window is not on the screen yet: opening the panel is what reads the table.
    if (visible && isHidden())
        FillIngredients();
    TPanel::setVisible(visible);
}

void SearchPanel::ClearChosenIngredients() {
    ListBox5->clear();
    SelectedIngredients.fill({});
    SelectedCount = 0;
}

void SearchPanel::BitBtn10Click() {
    hide();
    emit Closed();
}

// ---- the search ----

// The buttons that could change the panel's state while a search waits for its wait panel or walks
// (window messages are handled then): "Поиск", "Выход" and the window's "Вернуть" are off until the
// search ends.
void SearchPanel::LockSearchButtons(bool locked) {
    for (auto* button : {BitBtn11, BitBtn10})
        button->setEnabled(!locked);
    emit SearchLocked(locked);
}

// The wait panel stays up through the pause and the walk: the search counts as running before the
// pause, since the tick hides the panel whenever no search runs.
void SearchPanel::ShowWaitPanel() {
    App().SearchRunning = true;
    LockSearchButtons(true);
    Panel17->show();
    WaitWithMessages(SearchPauseMs);
}

// Every mode ends here: the titles are written to the scratch file and the tree shows them as
// top-level entries, so that a double click opens a result like an entry of the full contents. The
// tree takes the titles themselves, which are what the file's lines read back as: a title has no
// line end, no Ctrl-Z and at most 255 characters. An empty result is said in a message, so that an
// empty tree is not taken for a fault.
void SearchPanel::ShowResults(snedaria::ScratchFile& scratch, const std::vector<std::string>& titles) {
    const snedaria::ContentsList list = worker_->Run([&scratch, &titles](WalkReports&) {
        scratch.WriteLines(titles);
        scratch.Erase();
        return snedaria::ParseContentsList(titles);
    });
    emit ShowTitles(list);
    if (list.loadFailed)
        throw snedaria::AppError(snedaria::kFileLoadError);
    emit TreeShown(true);
    Gauge1->setValue(0);
    Gauge1->hide();
    LockSearchButtons(false);
    if (titles.empty())
        MessageDlg(snedaria::Utf8ToCp1251(kNothingFound), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}

void SearchPanel::SearchContentsMode() {
    auto& app = App();
    const std::string text = ToCp(Edit1->text());
    Gauge1->show();
    ShowWaitPanel();
    emit TreeShown(false);
    snedaria::ScratchFile scratch(app.ScratchFile());
    // The contents are walked item by item as the start-up counted its lines.
    std::vector<std::string> items;
    items.reserve(app.ContentsLineCount > 0 ? app.ContentsLineCount : 0);
    for (int i = 1; i <= app.ContentsLineCount; ++i)
        items.push_back(treeItemText_ ? treeItemText_(i) : std::string());
    const auto found = worker_->Run([&items, &text](WalkReports& reports) {
        return snedaria::SearchContents(items, text, [&reports](int percent) { reports.Progress(percent); });
    });
    hide();
    Panel17->hide();
    app.SearchRunning = false;
    ShowResults(scratch, found);
}

void SearchPanel::SearchFullTextMode() {
    auto& app = App();
    const std::string text = ToCp(Edit1->text());
    ShowWaitPanel();
    emit TreeShown(false);
    snedaria::ScratchFile scratch(app.ScratchFile());
    const std::string root = app.DataRoot;
    const auto found = worker_->Run([&root, &text](WalkReports& reports) {
        return snedaria::SearchFullText(root, text, [&reports] { reports.Tick(); });
    });
    hide();
    app.SearchRunning = false; // the next tick hides the wait panel
    ShowResults(scratch, found);
}

void SearchPanel::SearchIngredientsMode() {
    auto& app = App();
    LockSearchButtons(true);
    emit TreeShown(false);
    app.SearchRunning = true;
    snedaria::ScratchFile scratch(app.ScratchFile());
    const std::string root = app.DataRoot;
    const std::vector<std::string> items(SelectedIngredients.begin(),
                                         SelectedIngredients.begin() + SelectedCount);
    const auto found = worker_->Run([&root, &items](WalkReports& reports) {
        return snedaria::SearchIngredients(root, items, [&reports] { reports.Tick(); });
    });
    hide();
    app.SearchRunning = false;
    ShowResults(scratch, found);
}

// The pictures and the folders: the panel goes at once. The window's "Вернуть" is off while the walk
// runs, since its contents would be overwritten by the results.
void SearchPanel::SearchListMode(std::vector<std::string> (*walk)(const std::string& dataRoot)) {
    hide();
    emit TreeShown(false);
    LockSearchButtons(true);
    snedaria::ScratchFile scratch(App().ScratchFile());
    const std::string root = App().DataRoot;
    const auto found = worker_->Run([walk, &root](WalkReports&) { return walk(root); });
    ShowResults(scratch, found);
}

// A search that fails gives the window back: the tree (with what it held), the buttons and the
// tick's control of the wait panel. Otherwise one missing database would leave the main window
// without its tree and the search without its button for the rest of the run.
void SearchPanel::RecoverFromFailedSearch() {
    App().SearchRunning = false;
    LockSearchButtons(false);
    emit TreeShown(true);
    Gauge1->setValue(0);
    Gauge1->hide();
}

void SearchPanel::BitBtn11Click() {
    if (searching_)
        return; // one search at a time; its buttons are off, but a handler may be called directly
    RunEvent([this] {
        searching_ = true;
        struct Done {
            bool& searching;
            ~Done() { searching = false; }
        } done{searching_};
        emit SearchBegun();
        try {
            if (RadioButton3->isChecked())
                SearchIngredientsMode();
            else if (RadioButton5->isChecked())
                SearchListMode(snedaria::SearchFolders);
            else if (RadioButton4->isChecked())
                SearchListMode(snedaria::SearchPictures);
            else if (RadioButton2->isChecked())
                SearchFullTextMode();
            else if (RadioButton1->isChecked())
                SearchContentsMode();
        } catch (const WalkAbandoned&) {
            RecoverFromFailedSearch(); // the program quits; nothing to report
        } catch (...) {
            RecoverFromFailedSearch();
            throw;
        }
    });
}

// ---- the ingredients ----

void SearchPanel::RadioButton3Click() {
    ListBox4->setEnabled(true);
    ListBox5->setEnabled(true);
}

void SearchPanel::RadioButton4Click() {
    ListBox4->setEnabled(false);
    ListBox5->setEnabled(false);
}

void SearchPanel::ListBox4DblClick() {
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

void SearchPanel::ListBox5DblClick() {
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

void SearchPanel::BitBtn22Click() {
    Memo4->hide();
    BitBtn22->hide();
    ListBox4->setEnabled(true);
}
