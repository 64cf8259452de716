#include "userbook/CookbookWindow.h"

#include "controls/EffectControls.h"

#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/PrintQueue.h"
#include "core/ScratchFile.h"
#include "platform/Accessibility.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "platform/QtText.h"
#include "platform/UserFileWatch.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"
#include "userbook/UserBook.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using snedaria::App;

namespace {

// The desktop's colour behind the list and the text: a dark teal, so that the red titles stand out
// from it (a contrast of 4.8 to 1) and the yellow text more so.
const QColor kDesktop(0x06, 0x14, 0x14);

TFxLabel* Heading(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* label = new TFxLabel(parent, caption);
    label->setGeometry(x, y, w, h);
    return label;
}

void SetColors(QWidget* w, const QColor& background, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

std::vector<OutlineItem> FlatItems(const std::vector<std::string>& titles) {
    std::vector<OutlineItem> items;
    for (const auto& title : titles)
        items.push_back({0, title});
    return items;
}

// The code points of the characters, for a message box, which shows CP1251 text only.
std::string CodePoints(const QString& characters) {
    std::string named;
    for (char32_t c : characters.toUcs4())
        named += (named.empty() ? "" : ", ") +
                 QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper().toStdString();
    return named;
}

// Refuses characters that the book's code page cannot hold, naming them, rather than saving "?".
bool AllWritable(const QString& title, const QString& text) {
    const QString outside = CharactersOutsideCp1251(title + text);
    if (outside.isEmpty())
        return true;
    MessageDlg(snedaria::Utf8ToCp1251("Этих знаков нет в кодировке книги: " + CodePoints(outside) +
                                      ". Замените их, и рецепт можно будет сохранить."),
               TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return false;
}

// The place (from 1) of the last item reading `title`, 0 when none does.
int LastPlaceOf(const std::vector<std::string>& titles, const std::string& title) {
    const auto found = std::find(titles.rbegin(), titles.rend(), title);
    return found == titles.rend() ? 0 : static_cast<int>(titles.rend() - found);
}

std::vector<std::string> ItemTexts(const TOutline* outline) {
    std::vector<std::string> texts;
    for (int i = 1; i <= outline->ItemCount(); ++i)
        texts.push_back(outline->ItemText(i));
    return texts;
}

} // namespace

TForm6::TForm6(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Личная кулинарная книга"), TFrame::SystemMenuOnly, 623, 370) {
    FxLabel2 = Heading(this, QStringLiteral("Перечень"), 6, 2, 161, 22);
    Outline1 = new TOutline(this);
    Outline1->setAccessibleName(FxLabel2->Caption());
    ChooseBySpace(Outline1, ItemClick::Single);
    Outline1->setGeometry(6, 26, 161, 308);
    Outline1->SetItemHeight(16);
    Outline1->setRootIsDecorated(false);
    Outline1->setIndentation(4);
    Outline1->setFont(PixelFont("System", 13, true));
    SetColors(Outline1, kDesktop, Qt::red);

    FxLabel3 = Heading(this, QStringLiteral("Описание"), 173, 2, 314, 22);
    Memo1 = new TMemo(this);
    Memo1->setAccessibleName(FxLabel3->Caption());
    Memo1->setGeometry(173, 26, 314, 308);
    Memo1->setFont(PixelFont("System", 13, true));
    Memo1->SetColors(kDesktop, Qt::yellow);

    FxLabel1 = Heading(this, QStringLiteral("Новый рецепт"), 2, 338, 116, 22);
    FxLabel1->setFont(PixelFont("System", 13, true));
    Edit1 = new QLineEdit(this);
    Edit1->setAccessibleName(FxLabel1->Caption());
    Edit1->setGeometry(122, 339, 365, 20);
    Edit1->setFrame(false);
    Edit1->setMaxLength(255); // a title is one line of the book

    BitBtn4 = new TBitBtn(this, QStringLiteral("В печать"));
    BitBtn4->SetGlyph("g-queue");
    BitBtn4->setGeometry(495, 26, 122, 27);
    BitBtn3 = new TBitBtn(this, QStringLiteral("Удалить"));
    BitBtn3->setGeometry(495, 60, 122, 27);
    BitBtn1 = new TBitBtn(this, QStringLiteral("Сохранить"));
    BitBtn1->setGeometry(495, 94, 122, 27);

    Animated1 = PlacePictureStrip(this, 495, 150, 123, 109,
                                  {.picture = "anim-userbook", .frameCount = 8, .interval = 150, .frame = 6});

    BitBtn2 = new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    BitBtn2->setGeometry(495, 333, 122, 27);

    connect(Outline1, &TOutline::Click, this, &TForm6::Outline1Click);
    connect(Outline1, &TOutline::EnterPressed, this, &TForm6::Outline1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm6::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
    InstallWindowKeys(this, nullptr, {BitBtn2});
    FormCreate();
}

std::string TForm6::BookName() const {
    return snedaria::UserBookName(App().WorkDir);
}

TUserFileWatch* TForm6::BookWatch() {
    if (!bookWatch_) {
        bookWatch_ = new TUserFileWatch(this, BookName());
        connect(bookWatch_, &TUserFileWatch::Changed, this, &TForm6::BookChanged);
    }
    return bookWatch_;
}

void TForm6::FormCreate() {
    RunEvent(
        [this] { Outline1->SetItems(FlatItems(snedaria::LoadUserBook(BookName(), &BookWatch()->View()))); });
}

void TForm6::BookChanged() {
    // No command of the user asked for this: a book that cannot be read now says nothing here, and
    // the next command on it reports why.
    try {
        const auto titles = snedaria::UserBookTitles(BookName(), &BookWatch()->View());
        // A book gone for a moment (between two steps of a sync tool) leaves the list as it is.
        if (titles)
            ShowTitles(*titles, Outline1->SelectedText(), Outline1->SelectedItem());
    } catch (const snedaria::AppError&) {
    }
}

void TForm6::ShowTitles(const std::vector<std::string>& titles, const std::string& chosen, int chosenAt) {
    Outline1->SetItems(FlatItems(titles));
    Outline1->SelectItem(PlaceToChooseAgain(titles, chosen, chosenAt));
}

void TForm6::Outline1Click() {
    const std::string title = Outline1->SelectedText();
    if (title.empty())
        return;
    RunEvent([&] {
        Memo1->SetLines(
            snedaria::ThroughScratchFile(App().ScratchFile(), snedaria::UserBookRecord(BookName(), title)));
    });
}

void TForm6::BitBtn1Click() {
    if (Edit1->text().isEmpty()) {
        MessageDlg(snedaria::Cp<"Нет Названия рецепта!">(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    if (!AllWritable(Edit1->text(), Memo1->toPlainText()))
        return;
    const std::string title = snedaria::WithoutControlCharacters(ToCp(Edit1->text()));
    std::vector<std::string> lines = Memo1->Lines();
    for (auto& line : lines)
        line = snedaria::WithoutControlCharacters(std::move(line));
    if (auto problem = snedaria::RecordProblem(title, lines)) {
        MessageDlg(*problem, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    RunEvent([&] {
        snedaria::FileView& view = BookWatch()->View();
        snedaria::SaveUserBookRecord(BookName(), App().WorkDir + "Temp.$$$", title, lines, &view);
        std::vector<std::string> titles = ItemTexts(Outline1);
        titles.push_back(title);
        // Another program changed the book since the list was read: the list is read again.
        if (view.outdated)
            titles = snedaria::UserBookTitles(BookName(), &view).value_or(titles);
        Outline1->SetItems(FlatItems(titles));
        // The record just saved is the one chosen, for an immediate "В печать" or "Удалить".
        Outline1->SelectItem(LastPlaceOf(titles, title));
    });
}

void TForm6::BitBtn3Click() {
    const int selected = Outline1->SelectedItem();
    if (selected == 0)
        return; // an empty list or nothing chosen: the book stays as it is
    if (selected == 1) {
        MessageDlg(snedaria::Cp<"Вы не можете удалить первую запись">(), TMsgDlgType::mtError,
                   TMsgDlgButtons::mbOK);
        return;
    }
    RunEvent([&] {
        snedaria::FileView& view = BookWatch()->View();
        snedaria::DeleteUserBookRecord(BookName(), Outline1->ItemText(selected), &view);
        std::vector<std::string> titles = ItemTexts(Outline1);
        titles.erase(titles.begin() + (selected - 1));
        if (view.outdated)
            titles = snedaria::UserBookTitles(BookName(), &view).value_or(titles);
        Outline1->SetItems(FlatItems(titles));
        // The title that took its place is chosen, or the one before it when the last went; the
        // deleted text leaves the editor.
        Outline1->SelectItem(std::min(selected, Outline1->ItemCount()));
        Memo1->SetLines({});
    });
}

void TForm6::BitBtn4Click() {
    QueueForPrinting(Outline1->SelectedText(), BookName());
}

void TForm6::BitBtn2Click() {
    close();
}
