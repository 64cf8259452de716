#include "ratings/RatingsWindow.h"

#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/QtText.h"
#include "platform/TabbedNotebook.h"
#include "platform/UserFileWatch.h"
#include "platform/Wait.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "ratings/RatingsFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

using snedaria::App;
using snedaria::RatingsFile;

namespace {

bool IsAllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The month whose name the typed text begins, as 0 to 11: letter case and ё/е do not matter, and
// the text must fit one month only ("Ма" fits March and May); -1 when it fits none or several.
int MonthByPrefix(const QString& typed) {
    auto fold = [](QString text) { return text.toLower().replace(u'ё', u'е'); };
    const QString key = fold(typed.trimmed());
    if (key.isEmpty())
        return -1;
    int found = -1;
    for (int i = 0; i < 12; ++i) {
        if (!fold(FromCp(snedaria::MonthNames()[i])).startsWith(key))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

// A month field: a name chosen from the list, which opens on the month shown, or typed. A typed
// text is taken when the user leaves the field or presses Enter: a beginning that fits one month
// becomes that month's name, anything else is refused by the window's check. Text the window sets
// is checked at once.
class MonthBox : public QComboBox {
public:
    MonthBox(QWidget* parent, std::function<void()> check) : QComboBox(parent), check_(std::move(check)) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        // No completion while typing: a beginning that fits two months must not become one of them.
        setCompleter(nullptr);
        for (const auto& name : snedaria::MonthNames())
            addItem(FromCp(name));
        setCurrentIndex(-1);
        setEditText(QString());
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typing_ = true; });
        connect(this, &QComboBox::currentTextChanged, this, [this] {
            if (!typing_)
                check_();
        });
        connect(this, &QComboBox::textActivated, this, [this] {
            typing_ = false;
            check_();
        });
        connect(lineEdit(), &QLineEdit::returnPressed, this, &MonthBox::TakeTyped);
    }

    void showPopup() override {
        // The text is set by typing or by the window, which leave the list's own choice behind.
        const int shown = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (shown >= 0 && shown != currentIndex()) {
            QSignalBlocker quiet(this);
            setCurrentIndex(shown);
        }
        QComboBox::showPopup();
        if (shown < 0) {
            view()->clearSelection();
            view()->setCurrentIndex(QModelIndex());
        }
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QComboBox::focusOutEvent(event);
        // Opening the drop-down list does not leave the field; leaving the window by Esc or by its
        // exit buttons does not ask about a text left half typed.
        if (event->reason() != Qt::PopupFocusReason && window()->isVisible())
            TakeTyped();
    }

private:
    void TakeTyped() {
        if (!typing_)
            return;
        typing_ = false;
        const int month = MonthByPrefix(currentText());
        if (month >= 0 && currentText() != itemText(month))
            setEditText(itemText(month)); // checked as the window's own text
        else
            check_();
    }

    std::function<void()> check_;
    bool typing_ = false; // the user has typed since the text was last taken
};

// A rating's mark and date as the list shows them beside its title: "5 · 4 января", the month
// in the genitive as a date reads. A day or month left empty, or a month that is no name, is left
// out of the date.
QString RatingNote(const snedaria::RatingValues& values) {
    static const char16_t* const kOfMonth[12] = {u"января",   u"февраля", u"марта",  u"апреля",
                                                 u"мая",      u"июня",    u"июля",   u"августа",
                                                 u"сентября", u"октября", u"ноября", u"декабря"};
    const int month = snedaria::MonthNumber(values.month);
    const QString day = FromCp(values.day);
    QString date;
    if (month != 0)
        date = day.isEmpty() ? FromCp(values.month) : day + u' ' + QString::fromUtf16(kOfMonth[month - 1]);
    else
        date = day;
    const QString mark = FromCp(values.mark);
    if (mark.isEmpty() || date.isEmpty())
        return mark + date;
    return mark + QStringLiteral(" · ") + date;
}

constexpr int kNoteRole = Qt::UserRole; // the entry's mark and date; its text stays the title

// Draws an entry's mark and date at the right of the list, the title cut short before them.
class MarkColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString note = index.data(kNoteRole).toString();
        if (note.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem title = option;
        initStyleOption(&title, index);
        const int noteWidth = title.fontMetrics.horizontalAdvance(note) + 8;
        const QWidget* list = option.widget;
        QStyle* style = list ? list->style() : QApplication::style();
        // The whole row is highlighted as usual, then the title and the note share it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &title, painter, list);
        title.rect.setRight(title.rect.right() - noteWidth);
        title.text = title.fontMetrics.elidedText(title.text, Qt::ElideRight, title.rect.width() - 4);
        title.backgroundBrush = Qt::NoBrush;
        title.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, title, index);
        const bool chosen = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(title.font);
        painter->setPen(option.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, note);
        painter->restore();
    }
};

QComboBox* MonthList(QWidget* parent, std::function<void()> check) {
    return new MonthBox(parent, std::move(check));
}

std::string RangeMessage(int highest) {
    return "Число должно быть в диапазоне (1-" + std::to_string(highest) + ")";
}

// What keeps a rating from being written, as the message that says so; nothing when it may be.
// A mark or a day that is no number the sort can read would stop every later sort at it.
std::optional<std::string> RatingProblem(const QString& mark, const QString& day, const QString& month) {
    auto inRange = [](const QString& text, int highest) {
        if (!IsAllDigits(text) || text.isEmpty())
            return false;
        try {
            const int value = snedaria::RatingNumber(ToCp(text));
            return value >= 1 && value <= highest;
        } catch (const snedaria::ConvertError&) {
            return false;
        }
    };
    if (!inRange(mark, 5))
        return RangeMessage(5);
    if (day.isEmpty() || snedaria::MonthNumber(ToCp(month)) == 0)
        return "Задание даты обязательно: укажите число и месяц";
    if (!inRange(day, 31))
        return RangeMessage(31);
    return std::nullopt;
}

QLineEdit* Field(QWidget* parent, int x, int y, int w, bool frame = true) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(x, y, w, 22);
    edit->setFrame(frame);
    return edit;
}

} // namespace

TFormOZ::TFormOZ(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Оценка приготовленных блюд"), TFrame::NoTitleButtons, 426, 294) {
    TabbedNotebook1 = new TTabbedNotebook(this);
    TabbedNotebook1->setGeometry(0, 0, 426, 294);
    TabbedNotebook1->setAccessibleName(QStringLiteral("Оценки"));
    auto* rate = new QWidget;
    auto* rated = new QWidget;
    TabbedNotebook1->addTab(rate, QStringLiteral("Оценка"));
    TabbedNotebook1->addTab(rated, QStringLiteral("Оценено"));

    // Page "Оценка".
    Panel1 = new TPanel(rate);
    Panel1->setGeometry(6, 4, 408, 30);
    Panel1->SetColor(QColor(0xFF, 0xFF, 0xE0));
    Panel2 = new TPanel(rate, QStringLiteral("Оценка") + QString(13, u' '));
    Panel2->setGeometry(6, 40, 200, 30);
    Edit1 = Field(Panel2, 120, 4, 70, false);
    Edit1->setAccessibleName(QStringLiteral("Оценка"));
    Panel3 = new TPanel(rate, QStringLiteral("   Число") + QString(14, u' ') + QStringLiteral("месяц"));
    Panel3->CaptionLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel3->setGeometry(6, 76, 330, 30);
    Edit2 = Field(Panel3, 68, 4, 40, false);
    Edit2->setAccessibleName(QStringLiteral("Число"));
    ComboBox1 = MonthList(Panel3, [this] { ComboBox1Change(); });
    ComboBox1->setAccessibleName(QStringLiteral("Месяц"));
    ComboBox1->lineEdit()->setAccessibleName(QStringLiteral("Месяц"));
    ComboBox1->setGeometry(190, 3, 134, 24);

    Memo1 = new TMemo(rate);
    Memo1->setAccessibleName(QStringLiteral("Как оценивать"));
    Memo1->setGeometry(6, 112, 330, 48);
    Memo1->SetColors(QColor(0, 0, 0xFF), QColor(0xFF, 0xFF, 0));
    Memo1->setFont(PixelFont("System", 13, true));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        QStringLiteral("Рецепты оцениваются вами по 5-балльной\nсистеме, задание даты обязательно"));
    CentreLines(Memo1);

    Image1 = new TImage(rate);
    Image1->setGeometry(344, 40, 70, 122);
    Image1->SetStretch(true);
    Image1->SetPicture(ResourceImage("rating"));

    // The five stars of a frame stand one above the other: the column must fit the page whole.
    Animated1 = PlacePictureStrip(
        rate, 6, 164, 59, 97,
        {.picture = "anim-rate", .frameCount = 5, .interval = 200, .frame = 1, .play = false});

    BitBtn1 = new TBitBtn(rate, QStringLiteral("Оценить"), TBitBtnKind::bkOK);
    BitBtn1->setGeometry(200, 230, 104, 30);
    BitBtn2 = new TBitBtn(rate, QStringLiteral("Выйти"), TBitBtnKind::bkAbort);
    BitBtn2->setGeometry(310, 230, 104, 30);

    // Page "Оценено".
    ListBox1 = new TListBox(rated);
    ListBox1->setAccessibleName(QStringLiteral("Оценённые блюда"));
    ListBox1->setGeometry(6, 6, 260, 164);
    ListBox1->setItemDelegate(new MarkColumn(ListBox1));
    // The caption spaces its two words over the mark field and the date fields below them.
    GroupBox1 = new QGroupBox(
        QStringLiteral("Оценка") + QString(49, u' ') + QStringLiteral("Дата") + QString(45, u' '), rated);
    GroupBox1->setGeometry(6, 176, 408, 52);
    GroupBox1->setAccessibleName(QStringLiteral("Оценка и дата"));
    Edit4 = Field(GroupBox1, 10, 22, 50);
    Edit4->setAccessibleName(QStringLiteral("Оценка"));
    Edit5 = Field(GroupBox1, 236, 22, 40);
    Edit5->setAccessibleName(QStringLiteral("Число"));
    ComboBox2 = MonthList(GroupBox1, [this] { ComboBox2Change(); });
    ComboBox2->setAccessibleName(QStringLiteral("Месяц"));
    ComboBox2->lineEdit()->setAccessibleName(QStringLiteral("Месяц"));
    ComboBox2->setGeometry(282, 21, 118, 24);

    BitBtn6 = new TBitBtn(rated, QStringLiteral("&Сортировать"), TBitBtnKind::bkRetry);
    BitBtn6->setGeometry(274, 6, 140, 30);
    Panel4 = new QWidget(rated);
    Panel4->setGeometry(274, 40, 140, 50);
    RadioButton1 = new QRadioButton(QStringLiteral("По оценкам"), Panel4);
    RadioButton1->setGeometry(4, 2, 134, 22);
    RadioButton1->setChecked(true);
    RadioButton3 = new QRadioButton(QStringLiteral("По дате"), Panel4);
    RadioButton3->setGeometry(4, 26, 134, 22);
    Panel4->hide();
    BitBtn4 = new TBitBtn(rated, QStringLiteral("&Удалить"));
    BitBtn4->SetGlyph("g-abort");
    BitBtn4->setGeometry(274, 94, 140, 30);
    Animated2 = PlacePictureStrip(rated, 310, 124, 67, 54,
                                  {.picture = "anim-rated", .frameCount = 6, .interval = 140, .frame = 4});
    BitBtn3 = new TBitBtn(rated, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    BitBtn3->setGeometry(274, 232, 140, 30);

    connect(TabbedNotebook1, &TTabbedNotebook::Change, this, &TFormOZ::TabbedNotebook1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormOZ::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormOZ::Edit2Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TFormOZ::Edit4Change);
    connect(Edit5, &QLineEdit::textChanged, this, &TFormOZ::Edit5Change);
    // A rating is chosen by a click or by the arrow keys; either way its values are shown.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !filling_)
            ListBox1Click();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, &TFormOZ::ListBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormOZ::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormOZ::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormOZ::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormOZ::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormOZ::BitBtn5Click);
    InstallWindowKeys(this, BitBtn1, {BitBtn2, BitBtn3});

    FormCreate();
}

std::string TFormOZ::RatingsFileFolder() const {
    return App().WorkDir;
}

TUserFileWatch* TFormOZ::RatingsWatch() {
    if (!ratingsWatch_) {
        ratingsWatch_ = new TUserFileWatch(this, RatingsFile(RatingsFileFolder()).Name());
        connect(ratingsWatch_, &TUserFileWatch::Changed, this, &TFormOZ::RatingsFileChanged);
    }
    return ratingsWatch_;
}

RatingsFile TFormOZ::Ratings() {
    return RatingsFile(RatingsFileFolder(), &RatingsWatch()->View());
}

void TFormOZ::RatingsFileChanged() {
    // No command of the user asked for this: a file that cannot be read now says nothing here, and
    // the next command on it reports why.
    try {
        RatingsFile file = Ratings();
        std::vector<std::string> titles = file.ReadRatingTitles().titles;
        if (listOrder_)
            titles = file.SortRatings(*listOrder_).titles;
        const int row = ListBox1->currentRow();
        const std::string chosen = row >= 0 ? ListBox1->ItemText(row) : std::string();
        FillList(titles, listOrder_);
        filling_ = true;
        ListBox1->setCurrentRow(PlaceToChooseAgain(titles, chosen, row + 1) - 1);
        filling_ = false;
    } catch (const snedaria::AppError&) {
    }
}

void TFormOZ::ListWritten(bool existed, const std::string& title) {
    if (RatingsWatch()->View().outdated)
        RatingsFileChanged();
    else if (!existed)
        ListBox1->AddItem(title);
}

void TFormOZ::FormCreate() {
    RatingsStartDate = QDateTime::currentDateTime();
    RunEvent([this] {
        auto titles = Ratings().ReadRatingTitles();
        FillList(titles.titles);
        if (titles.first) {
            Edit4->setText(FromCp(titles.first->mark));
            Edit5->setText(FromCp(titles.first->day));
            ComboBox2->setEditText(FromCp(titles.first->month));
        }
    });
}

void TFormOZ::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The day and month of the program's start, whatever day it is now, proposed each time the window
// is opened. Coming back to the window (from a message box, from the main window) keeps what the
// user typed.
void TFormOZ::FormShow() {
    Edit2->setText(QString::number(RatingsStartDate.date().day()));
    ComboBox1->setEditText(FromCp(snedaria::MonthNames()[RatingsStartDate.date().month() - 1]));
}

// The chosen rating and the fields that show it stay as they were; only a list without a choice
// gets its first entry.
void TFormOZ::FormActivate() {
    if (TabbedNotebook1->currentIndex() == 1) {
        if (ListBox1->currentRow() < 0)
            SelectFirstEntry();
    } else {
        Edit1->setFocus();
    }
}

void TFormOZ::TabbedNotebook1Change(int) {
    if (TabbedNotebook1->currentIndex() == 1)
        SelectFirstEntry();
}

// The first entry, shown in the fields as a click on it shows it; an empty list leaves the fields
// empty, so that they never show a rating that is gone.
void TFormOZ::SelectFirstEntry() {
    if (ListBox1->count() == 0) {
        emptying_ = true;
        Edit4->clear();
        Edit5->clear();
        ComboBox2->setEditText(QString());
        emptying_ = false;
        return;
    }
    // The list may hold its first entry as the current one without showing it chosen.
    const bool alreadyCurrent = ListBox1->currentRow() == 0;
    ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect); // a change shows the rating
    if (alreadyCurrent)
        ListBox1Click();
}

void TFormOZ::FillList(const std::vector<std::string>& titles, std::optional<snedaria::SortOrder> order) {
    listOrder_ = order;
    filling_ = true;
    ListBox1->SetItems(titles);
    filling_ = false;
    ShowMarks();
}

// Each listed title's last mark and date, read from the ratings file.
void TFormOZ::ShowMarks() {
    const RatingsFile file(RatingsFileFolder());
    for (int row = 0; row < ListBox1->count(); ++row) {
        const auto values = file.ReadRating(ListBox1->ItemText(row));
        ListBox1->item(row)->setData(kNoteRole, values ? RatingNote(*values) : QString());
    }
}

void TFormOZ::Reject(const char* message, const std::function<void()>& empty) {
    MessageDlg(snedaria::Utf8ToCp1251(message), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    emptying_ = true;
    empty();
    emptying_ = false;
}

bool TFormOZ::CheckNumberField(QLineEdit* field, int highest) {
    const QString text = field->text();
    if (text.isEmpty())
        return true;
    if (!IsAllDigits(text)) {
        Reject("Здесь должно быть число", [field] { field->clear(); });
        return false;
    }
    int value = 0;
    try {
        value = snedaria::RatingNumber(ToCp(text));
    } catch (const snedaria::ConvertError& e) {
        ShowException(e); // the field keeps its text
        return false;
    }
    if (value < 1 || value > highest) {
        Reject(RangeMessage(highest).c_str(), [field] { field->clear(); });
        return false;
    }
    return true;
}

bool TFormOZ::CheckMonthField(QComboBox* field) {
    if (snedaria::MonthNumber(ToCp(field->currentText())) != 0)
        return true;
    Reject("Воспользуйтесь списком !", [field] { field->setEditText(QString()); });
    return false;
}

void TFormOZ::Edit1Change() {
    if (!emptying_)
        CheckNumberField(Edit1, 5);
}

void TFormOZ::Edit2Change() {
    if (!emptying_)
        CheckNumberField(Edit2, 31);
}

void TFormOZ::ComboBox1Change() {
    if (!emptying_)
        CheckMonthField(ComboBox1);
}

// An accepted change of a chosen rating is an edit to offer for saving.
void TFormOZ::EditedFieldAccepted(bool accepted, const QString& text) {
    if (accepted && !text.isEmpty()) {
        RatingsModified = true;
        EditedRatingTitle = ListBox1->ItemText(ListBox1->currentRow());
    }
}

void TFormOZ::Edit4Change() {
    if (emptying_ || ListBox1->currentRow() < 0)
        return;
    EditedFieldAccepted(CheckNumberField(Edit4, 5), Edit4->text());
}

void TFormOZ::Edit5Change() {
    if (emptying_ || ListBox1->currentRow() < 0)
        return;
    EditedFieldAccepted(CheckNumberField(Edit5, 31), Edit5->text());
}

void TFormOZ::ComboBox2Change() {
    if (emptying_ || ListBox1->currentRow() < 0)
        return;
    EditedFieldAccepted(CheckMonthField(ComboBox2), ComboBox2->currentText());
}

void TFormOZ::RateEntry(const std::string& title) {
    Panel1->SetCaption(FromCp(title));
    TabbedNotebook1->SetPageIndex(0); // the last rating left the window on "Оценено"
    OpenWindow(this);
}

void TFormOZ::BitBtn1Click() {
    const QString title = Panel1->Caption();
    if (title.isEmpty() || Edit1->text().isEmpty() || !IsAllDigits(Edit1->text()))
        return;
    if (auto problem = RatingProblem(Edit1->text(), Edit2->text(), ComboBox1->currentText())) {
        MessageDlg(snedaria::Utf8ToCp1251(*problem), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    RunEvent([&] {
        Animated1->SetFrame(0);
        Animated1->SetPlay(true);
        WaitWithMessages(RatingWaitMs);
        const bool existed = Ratings().WriteRating(
            ToCp(title), {ToCp(Edit1->text()), ToCp(Edit2->text()), ToCp(ComboBox1->currentText())});
        ListWritten(existed, ToCp(title));
        ShowMarks();
        BitBtn4->setEnabled(true);
        TabbedNotebook1->SetPageIndex(1);
        SelectFirstEntry();
    });
    Animated1->SetPlay(false);
    Animated1->SetFrame(0);
}

void TFormOZ::BitBtn2Click() {
    if (RatingsModified)
        SaveList();
    hide();
}

void TFormOZ::BitBtn3Click() {
    BitBtn2Click();
}

void TFormOZ::SaveList() {
    RatingsModified = false;
    if (MessageDlg(snedaria::Cp<"Сохранить внесенные изменения ">(), TMsgDlgType::mtInformation,
                   TMsgDlgButtons::mbYesNo) == TModalResult::mrNo)
        return;
    // The edit is dropped rather than written when the sort could not read it back.
    if (auto problem = RatingProblem(Edit4->text(), Edit5->text(), ComboBox2->currentText())) {
        MessageDlg(snedaria::Utf8ToCp1251(*problem + ". Изменения не сохранены"), TMsgDlgType::mtError,
                   TMsgDlgButtons::mbOK);
        return;
    }
    RunEvent([this] {
        const bool existed = Ratings().WriteRating(
            EditedRatingTitle, {ToCp(Edit4->text()), ToCp(Edit5->text()), ToCp(ComboBox2->currentText())});
        ListWritten(existed, EditedRatingTitle);
        ShowMarks();
        BitBtn4->setEnabled(true);
    });
}

void TFormOZ::ListBox1Click() {
    if (RatingsModified)
        SaveList();
    RunEvent([this] {
        const int row = ListBox1->currentRow();
        if (row < 0)
            return;
        if (auto values = RatingsFile(RatingsFileFolder()).ReadRating(ListBox1->ItemText(row))) {
            Edit4->setText(FromCp(values->mark));
            Edit5->setText(FromCp(values->day));
            ComboBox2->setEditText(FromCp(values->month));
        }
    });
    RatingsModified = false;
}

void TFormOZ::BitBtn4Click() {
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    RunEvent([&] {
        RatingsFile file = Ratings();
        const std::string title = ListBox1->ItemText(row);
        if (!file.DeleteRating(title)) {
            BitBtn4->setEnabled(false);
            return;
        }
        // A pending edit of the rating just deleted would bring it back.
        if (RatingsModified && EditedRatingTitle == title)
            RatingsModified = false;
        FillList(file.ReadRatingTitles().titles);
        SelectFirstEntry();
    });
}

void TFormOZ::BitBtn5Click() {
    if (RatingsModified)
        SaveList();
    if (Panel4->isHidden()) {
        Panel4->show();
        BitBtn6->setText(QStringLiteral("Старт"));
        return;
    }
    Panel4->hide();
    BitBtn6->setText(QStringLiteral("Сортировать"));
    RunEvent([this] {
        const auto order =
            RadioButton1->isChecked() ? snedaria::SortOrder::ByMark : snedaria::SortOrder::ByDate;
        auto sorted = RatingsFile(RatingsFileFolder()).SortRatings(order);
        if (!sorted.opened) {
            MessageDlg(snedaria::Cp<"Сортировка невозможна, нет данных">(), TMsgDlgType::mtError,
                       TMsgDlgButtons::mbOK);
            return;
        }
        FillList(sorted.titles, order);
        ListBox1->setCurrentRow(-1);
        if (sorted.error)
            throw snedaria::AppError(*sorted.error);
    });
}
