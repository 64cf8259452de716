// The recipe panel of the main window, driven through the window's handlers on a small library.
#include "library/RecipePanel.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/PictureWindow.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "films/FilmWindow.h"
#include "library/CollectionWindow.h"
#include "library/TipsWindow.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "support/FormsFixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidgetItem>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;

namespace {

// One database record, as the data files hold it.
std::vector<std::string> Record(const std::string& title, const std::string& picture, const std::string& mark,
                                const std::vector<std::string>& body) {
    // The marker lines are spelled out here and not taken from the library's constants, so a
    // change to those constants shows up as records that are no longer found.
    std::vector<std::string> lines{"@@@@@-START-@@@@@", title, picture, mark, "#####-LIST-######"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("@@@@@-STOP-@@@@@@");
    return lines;
}

std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Whether every line of the recipe's text is in view without scrolling down.
bool EveryLineShown() {
    // Pending layout work has to run first, or the scroll range and the viewport size may still
    // belong to the previous text.
    QApplication::processEvents();
    TMemo* memo = Form1->Panel7->Memo1;
    if (memo->verticalScrollBar()->maximum() != 0)
        return false;
    // A scroll range of zero is not enough: the lower edge of the last line could still be cut
    // off. The cursor is put at the end of the text and its rectangle must end inside the
    // viewport.
    QTextCursor last(memo->document()->lastBlock());
    last.movePosition(QTextCursor::EndOfBlock);
    return memo->cursorRect(last).bottom() < memo->viewport()->height();
}

// The title stands whole in the strip above the text.
void ExpectTitleShown(const std::string& utf8Title) {
    const QString title = QString::fromStdString(utf8Title);
    const QLabel* label = Form1->Panel7->CaptionLabel();
    EXPECT_EQ(Form1->Panel7->Caption(), title);
    EXPECT_FALSE(label->isHidden());
    // The label must be at least as wide as the title drawn in its own font, so the check holds
    // for whichever font the machine supplies.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(title), label->width());
    // The text may not begin before one full line of the title has fitted above it.
    EXPECT_GE(Form1->Panel7->Memo1->y(), label->fontMetrics().height());
    EXPECT_EQ(Form1->Panel7->toolTip(), title);
}

class RecipePanelTest : public FormsTest {
protected:
    // The whole library is written before Start(), because the contents tree is filled from
    // base.lst while the windows start. Messages gathered up to then are cleared, so a test sees
    // just its own.
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        // A leading blank puts an entry under the section before it. The entries cover the
        // different outcomes: Раздел is listed as free, Уха is in no index and falls to base.dba,
        // and Ничего has no record anywhere.
        data.Write("base.lst", Lines({"Супы", " Борщ", " Щи", " Уха", " Пусто", "Разное", " Раздел", " ПИЦЦА",
                                      " Праздничный стол", " Ничего"}));
        data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
        data.WriteEmptyIndexes();
        data.Write("inf/Free.inf", Lines({"Раздел"}));
        data.Write("inf/Cupi.inf", Lines({"Борщ", "Щи", "Пусто"}));
        // This is the longest line in both Борщ and Щи, so their natural widths are alike and only
        // the picture mark can make the panels differ.
        const std::string thirty(30, 'x');
        data.Write("db/Cupi.Dba",
                   Lines(Concat({Record("Борщ", "borsch.gif", "1", {"a", "", thirty, " ", "bbb", "cc", "d"}),
                                 Record("Щи", "", " ", {"a", thirty, "b", "c", "d"}),
                                 Record("Пусто", "x.gif", "1", {"", " ", ""})})));
        // 23 lines is the smallest count that gives the panel its standard size.
        std::vector<std::string> long23;
        for (int i = 0; i < 23; ++i)
            long23.push_back("line " + std::to_string(i));
        data.Write("db/base.dba", Lines(Record("Уха", "", "", long23)));
        Start();
        answers.Clear();
    }

    // Double-clicks the contents entry with the given text.
    void Open(const std::string& utf8Text) {
        // Outline items are numbered from 1 and hold their text in code page 1251, hence the
        // conversion. The item is selected before the handler is called, because the handler takes
        // no argument and works on the selection.
        for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i) {
            if (Form1->Outline1->ItemText(i) == Utf8ToCp1251(utf8Text.c_str())) {
                Form1->Outline1->SelectItem(i);
                Form1->Outline1Click();
                return;
            }
        }
        // FAIL() returns from this helper alone; the test that called it runs on with the failure
        // recorded.
        FAIL() << "no entry " << utf8Text;
    }

    // What "&Рассмотреть" shows: the picture window's caption and the path of its picture.
    using Picture = std::pair<QString, QString>;
    static Picture ViewedPicture() {
        Form1->BitBtn23Click();
        EXPECT_TRUE(ViewF->isVisible());
        // Hidden again so that the visibility check of a later call cannot pass on a window left
        // open by this one.
        ViewF->hide();
        return {ViewF->windowTitle(), ViewF->Label1->text()};
    }

    QSize PanelSize() const { return Form1->Panel7->size(); }
    QSize MemoSize() const { return Form1->Panel7->Memo1->size(); }
    // A recipe on view swaps the buttons: BitBtn9, BitBtn3 and BitBtn4 go away and BitBtn1
    // appears. isHidden() is asked because it reports a widget's own state even while the main
    // window is not shown, when isVisible() would be false for all of them.
    bool RecipeShown() const {
        return !Form1->Panel7->isHidden() && Form1->BitBtn9->isHidden() && Form1->BitBtn3->isHidden() &&
               Form1->BitBtn4->isHidden() && !Form1->BitBtn1->isHidden();
    }
};

TEST_F(RecipePanelTest, PanelFollowsTheTextOfShortRecipes) {
    Form1->show();
    struct Case {
        const char* entry;
        bool standardWidth, standardHeight;
        bool viewButton;
    } cases[] = {
        // Five body lines, the longest 30 characters: a picture mark keeps the standard width.
        {"Борщ", true, false, true},
        // The same with a blank mark: the width follows the text too.
        {"Щи", false, false, false},
        // Twenty-three lines or more: the standard size, whatever the line lengths.
        {"Уха", true, true, false},
    };
    // The recipes open one after another in the same window, so each size must be worked out
    // afresh and not carried over from the recipe before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Open(c.entry);
        EXPECT_TRUE(answers.Texts().empty());
        EXPECT_TRUE(RecipeShown());
        // Both sides are booleans: for Щи the width must differ from 359, while the other two must
        // have exactly that. The real width is printed on failure.
        EXPECT_EQ(PanelSize().width() == 359, c.standardWidth) << PanelSize().width();
        EXPECT_EQ(PanelSize().height() == 417, c.standardHeight) << PanelSize().height();
        EXPECT_LE(PanelSize().height(), 417);
        EXPECT_EQ(MemoSize().width(), PanelSize().width() - 10);
        EXPECT_TRUE(EveryLineShown());
        EXPECT_EQ(Form1->Panel7->Memo1->horizontalScrollBar()->maximum(), 0) << "the widest line shows whole";
        ExpectTitleShown(c.entry);
        EXPECT_EQ(!Form1->BitBtn23->isHidden(), c.viewButton);
        // The tree is disabled and given a wait cursor while an entry opens; both must be undone
        // by the time the handler returns.
        EXPECT_TRUE(Form1->Outline1->isEnabled());
        EXPECT_FALSE(Form1->Outline1->testAttribute(Qt::WA_SetCursor));
        // The scratch file is gone once the text is in the memo.
        EXPECT_TRUE(data.NoScratchFiles());
    }
    // Уха was opened last and stands in no index, so the default database is the current one.
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
}

TEST_F(RecipePanelTest, BlankLinesAreDroppedFromTheText) {
    Open("Борщ");
    const std::vector<std::string> expected{"a", std::string(30, 'x'), "bbb", "cc", "d"};
    EXPECT_EQ(Form1->Panel7->Memo1->Lines(), expected);
    EXPECT_EQ(App().CurrentRecipeBase, "Cupi.Dba");
    // The record holds only "borsch.gif"; the panel puts the gif folder in front of it.
    EXPECT_EQ(ViewedPicture(), Picture("Борщ", "gif\\borsch.gif"));
}

TEST_F(RecipePanelTest, OnlyBlankLinesShowNothingAndKeepTheButtons) {
    // The body of this record is an empty line, a space and another empty line, all of which are
    // dropped.
    Open("Пусто");
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_FALSE(Form1->BitBtn9->isHidden());
    EXPECT_TRUE(Form1->BitBtn1->isHidden());
    EXPECT_TRUE(Form1->Panel7->Memo1->Lines().empty());
    // The record was found: its picture is offered anyway.
    EXPECT_FALSE(Form1->BitBtn23->isHidden());
    EXPECT_EQ(ViewedPicture(), Picture("Пусто", "gif\\x.gif"));
}

TEST_F(RecipePanelTest, AnEntryWithoutARecordEmptiesTheMemoAndKeepsTheView) {
    Open("Борщ");
    ASSERT_FALSE(Form1->Panel7->Memo1->Lines().empty());
    // The title is in no index, so base.dba is searched, and the only record there is Уха.
    Open("Ничего");
    EXPECT_TRUE(Form1->Panel7->Memo1->Lines().empty());
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
    // "&Рассмотреть" keeps the last recipe's picture; the buttons stay as the recipe left them.
    EXPECT_FALSE(Form1->BitBtn23->isHidden());
    EXPECT_EQ(ViewedPicture(), Picture("Борщ", "gif\\borsch.gif"));
    EXPECT_FALSE(Form1->BitBtn1->isHidden());
    EXPECT_TRUE(Form1->BitBtn9->isHidden());
    // The way back still works after the failed search: BitBtn1 hides itself and returns the three
    // buttons that the recipe had replaced.
    Form1->BitBtn1Click();
    EXPECT_FALSE(Form1->BitBtn9->isHidden());
    EXPECT_FALSE(Form1->BitBtn3->isHidden());
    EXPECT_FALSE(Form1->BitBtn4->isHidden());
    EXPECT_TRUE(Form1->BitBtn1->isHidden());
}

TEST_F(RecipePanelTest, AFreeEntryOpensNothingButMakesPrintingAvailable) {
    // The timer handler is what brings BitBtn12 up to date, so it is called by hand before and
    // after opening the entry instead of waiting for the timer.
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->BitBtn12->isEnabled());
    Open("Раздел");
    EXPECT_TRUE(Form1->Panel7->isHidden());
    // A free entry has no database of its own, yet the current base is still set to the default
    // name.
    EXPECT_EQ(App().CurrentRecipeBase, "base.dba");
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->BitBtn12->isEnabled());
}

TEST_F(RecipePanelTest, CollectionEntriesOpenTheCollectionWindow) {
    // This title is not in list.lst, so its file and picture cannot come from there.
    Open("ПИЦЦА");
    EXPECT_EQ(App().ActiveCollection.File, "db\\pizza.db");
    EXPECT_EQ(App().ActiveCollection.Picture, "gif\\pizza.gif");
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form1->Outline1->isEnabled());
    Form2->hide();
    // Cleared so that the check further down shows whether opening a listed collection turns it on
    // again.
    App().ActiveCollection.ShowWaitLabel = false;
    Open("Праздничный стол");
    // The list names the file without a folder and db is added; its picture line already contains
    // gif and stays as it is.
    EXPECT_EQ(App().ActiveCollection.File, "db\\prazd.db");
    EXPECT_EQ(App().ActiveCollection.Picture, "gif\\prazd.gif");
    EXPECT_EQ(App().ActiveCollection.ListColor, snedaria::kBlue);
    EXPECT_EQ(App().ActiveCollection.TextColor, snedaria::kYellow);
    EXPECT_FALSE(App().ActiveCollection.ShowWaitLabel);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RecipePanelTest, TheSlideFilmEntryOpensTheFilmWindow) {
    data.Write("base.lst", Lines({"Тематические подборки", " Слайд-фильмы"}));
    Form1->LoadContents("base.lst");
    // Set to something other than the default: an ordinary lookup of this title would end at
    // base.dba, so the unchanged value proves that none was made.
    App().CurrentRecipeBase = "Cupi.Dba";
    Open("Слайд-фильмы");
    EXPECT_TRUE(Film_f->isVisible());
    EXPECT_TRUE(answers.Texts().empty()) << "no index nor database is read for it";
    EXPECT_EQ(App().CurrentRecipeBase, "Cupi.Dba");
    EXPECT_TRUE(Form1->Panel7->isHidden());
    EXPECT_TRUE(Form1->Outline1->isEnabled());
}

TEST_F(RecipePanelTest, AnEntryTooLongForTheTreeShowsWholeInItsTooltip) {
    const std::string longTitle = "Салат из помидоров и огурцов со сметаной, зеленью и жареными гренками";
    data.Write("base.lst", Lines({"Салаты", " " + longTitle, " Щи"}));
    Form1->LoadContents("base.lst");
    Form1->show();
    // Entries in a collapsed section have no rectangle on screen, and without one there is no
    // point to aim the tooltip at.
    Form1->Outline1->expandAll();
    QApplication::processEvents();
    auto tipOver = [](int index) {
        const QModelIndex section = Form1->Outline1->model()->index(0, 0);
        const QPoint at =
            Form1->Outline1->visualRect(Form1->Outline1->model()->index(index, 0, section)).center();
        // The event goes straight to the viewport, so no real mouse or hover delay is involved. It
        // carries the point twice, in viewport and in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, at, Form1->Outline1->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Form1->Outline1->viewport(), &help);
        return QToolTip::text().toStdString();
    };
    EXPECT_EQ(tipOver(0), longTitle);
    EXPECT_EQ(tipOver(1), "Содержание, нажми здесь") << "an entry that shows whole keeps the tree's own tip";
}

TEST_F(RecipePanelTest, AFailureGivesTheTreeBackAndShowsTheError) {
    // Уха is in no index, so its lookup reads on until it meets the missing file.
    data.Remove("inf/Maco.inf");
    Open("Уха");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "inf/Maco.inf")});
    EXPECT_TRUE(Form1->Outline1->isEnabled());
    EXPECT_FALSE(Form1->Outline1->testAttribute(Qt::WA_SetCursor));
    // An error must leave the tree usable and must not bring up a panel with no recipe in it.
    EXPECT_TRUE(Form1->Panel7->isHidden());
}

TEST_F(RecipePanelTest, ViewingAMissingPictureOpensAnEmptyWindow) {
    Open("Борщ");
    // No file was written for borsch.gif. The window opens all the same, without a message, and
    // the empty GifFileName shows that no picture was loaded.
    Form1->BitBtn23Click();
    EXPECT_TRUE(ViewF->isVisible());
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(ViewF->GifImage1->GifFileName(), "");
}

// The panel alone, without the windows it asks for: what each kind of entry says it needs.
TEST(RecipePanelAloneTest, EachEntryAsksForWhatItNeeds) {
    // The application state is global and this test has no fixture to reset it, so values left by
    // earlier tests are wiped here.
    App() = snedaria::AppState{};
    testing_support::DataFolder data;
    MessageAnswerer answers;
    data.Write("wav/click.wav", testing_support::TinyWav());
    data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
    // Titles that are in no index make the lookup read through the index files, so all of them
    // must exist, even empty.
    for (const char* index : {"Free", "Cupi", "Hide", "Conserv", "Couci", "Maco", "Salaty", "Zakuski"})
        data.Write(std::string("inf/") + index + ".inf", "");
    data.Write("db/base.dba",
               Lines(Concat({Record("Борщ", "borsch.gif", "", {"Свекла"}), Record("Пусто", "", "", {" "})})));
    // The panel takes the player by reference, so the player is declared first and is destroyed
    // after the panel.
    TMediaPlayer cues;
    RecipePanel panel(nullptr, cues);
    // All signals write to one list, so a case checks their order and also that no other signal
    // came.
    std::vector<std::string> asked;
    QObject::connect(&panel, &RecipePanel::CollectionWanted, [&] { asked.push_back("collection"); });
    QObject::connect(&panel, &RecipePanel::FilmsWanted, [&] { asked.push_back("films"); });
    QObject::connect(&panel, &RecipePanel::RecipeShown, [&] { asked.push_back("shown"); });
    QObject::connect(&panel, &RecipePanel::PictureOffered,
                     [&](bool offered) { asked.push_back(offered ? "picture" : "no picture"); });
    QObject::connect(&panel, &RecipePanel::PictureWanted, [&](const QString& title, const std::string& file) {
        asked.push_back(title.toStdString() + " " + file);
    });

    // Борщ has an empty mark but a picture name, and its picture is offered: the name decides the
    // offer, while the mark only affects the panel width. The order of the rows matters as well,
    // since the check after the loop relies on Борщ being the last recipe with a picture.
    const struct {
        const char* entry;
        std::vector<std::string> asked;
    } cases[] = {
        {"ПИЦЦА", {"collection"}},
        {"Праздничный стол", {"collection"}},
        {"Слайд-фильмы", {"films"}},
        {"Борщ", {"picture", "shown"}},
        {"Пусто", {"no picture"}}, // found, but nothing to show
        {"Ничего", {}},            // no record at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        asked.clear();
        // Emptied before each entry, or the cue left by the previous one would satisfy the check
        // below.
        cues.SetFileName("");
        panel.OpenEntry(snedaria::Utf8ToCp1251(c.entry));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(cues.FileName(), "wav\\click.wav") << "the click cue first";
    }
    // The picture offered is the last recipe's that had one.
    asked.clear();
    // Пусто and Ничего were opened after Борщ, and neither may have cleared the remembered
    // picture.
    panel.ViewPicture();
    EXPECT_EQ(asked, std::vector<std::string>{"Борщ gif\\borsch.gif"});
    EXPECT_TRUE(answers.Texts().empty());
}

// The shipped cookbook: every recipe of fewer than 23 lines shows all its lines, and its title.
class ShippedRecipesTest : public FormsTest {
protected:
    // The startup files are written first and the shipped ones copied over them, so where both
    // exist the shipped file wins. Everything must be in place before Start() reads the contents.
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        namespace fs = std::filesystem;
        const fs::path shipped(SNEDARIA_SHIPPED_DATA);
        for (const char* part : {"db", "inf"})
            fs::copy(shipped / part, data.Root() / part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* file : {"base.lst", "list.lst"})
            fs::copy_file(shipped / file, data.Root() / file, fs::copy_options::overwrite_existing);
        Start();
        Form5->Timer1->stop(); // its pictures are not in this folder, and the walk takes a while
        answers.Clear();
    }
};

TEST_F(ShippedRecipesTest, EveryShortRecipeShowsWhole) {
    Form1->show();
    int shown = 0;
    // Cut recipes are collected and the loop goes on, so a single run reports how many there are.
    std::vector<std::string> cut;
    for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i) {
        // The entries that open windows of their own are left out: only recipes are looked at.
        static const std::set<std::string> kWindows = {"Клубничный пир",
                                                       "Рецепты для микроволновой печи",
                                                       "ПИЦЦА",
                                                       "Деликатесы из яиц",
                                                       "Праздничный стол",
                                                       "Постный стол",
                                                       "Слайд-фильмы"};
        // The names in the set are UTF-8 while the tree holds code page 1251, so the item's text
        // is converted before the search.
        if (kWindows.contains(snedaria::Cp1251ToUtf8(Form1->Outline1->ItemText(i))))
            continue;
        Form1->Outline1->SelectItem(i);
        Form1->Outline1Click();
        // Entries that show no recipe leave the panel hidden and are passed over. Texts of 23
        // lines or more get the standard size and are allowed to scroll.
        if (Form1->Panel7->isHidden() || Form1->Panel7->Memo1->Lines().size() >= 23)
            continue;
        ++shown;
        if (!EveryLineShown())
            cut.push_back(snedaria::Cp1251ToUtf8(Form1->Outline1->ItemText(i)));
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list; the same holds for the last check.
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    // Without a lower bound the test would also pass if no recipe opened at all.
    EXPECT_GT(shown, 150);
    EXPECT_TRUE(cut.empty()) << cut.size() << " of " << shown << ", the first " << cut.front();
}

} // namespace
