/*
 * Starts the whole program on a made-up data folder and checks its windows: start-up and its
 * failures, cues and music, the periodic tick, leaving, collections, the print queue and the keys.
 * Files must be written or removed before Start, which reads them. After that a test calls
 * handlers directly or sends real mouse and key events, and reads the outcome from the forms, from
 * the shared App() state and from the message texts the answerer has gathered. A test that is not
 * about a missing file expects no error text, so a step that fails quietly shows up there.
 */
#include "app/AboutWindow.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "controls/FrameStripAnimation.h"
#include "core/AppState.h"
#include "films/FilmWindow.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "library/TipsWindow.h"
#include "platform/BitBtn.h"
#include "platform/ImageControl.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "reference/ReferenceNotebook.h"
#include "search/SearchPanel.h"
#include "support/FormsFixture.h"
#include "userbook/CookbookWindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

// Compares just the end of a path, since what stands before it depends on the data root. A name
// shorter than the tail is turned down before the subtraction could wrap.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(FormsTest, StartsOnTheShippedKindOfFolderWithoutAnyMessage) {
    data.WriteStartupFiles();
    Start();
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element, so front() is not called on an empty one.
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_EQ(Form1->Outline1->ItemCount(), 4);
    EXPECT_EQ(Form1->Outline1->ItemText(2), Cp<"Борщ">());
    // Both counts read 10 until their step of start-up has run, as the failure tests show, so 4
    // and 2 prove that the files were counted.
    EXPECT_EQ(App().ContentsLineCount, 4);
    EXPECT_EQ(App().TipCount, 2);
    EXPECT_TRUE(Form1->Image1->HasPicture());
    EXPECT_TRUE(Form1->Image2->HasPicture());
    EXPECT_TRUE(EndsWith(Form1->MediaPlayer2->FileName(), "wav\\start.wav"));
    // MediaPlayer1 plays the music and MediaPlayer2 the short cues, so a cue does not interrupt
    // the tune.
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Playing);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Снедария 1.01"));
    EXPECT_EQ(App().WorkDir, "c:\\broskar\\");
}

TEST_F(FormsTest, NoSettingsFileStopsStartUpWithFileNotFound) {
    data.WriteStartupFiles();
    data.Remove("Brosk.ini");
    Start();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "Brosk.ini")});
    // The settings come first, so without them nothing later happens: no contents, no tune, no
    // pictures, and both counts keep their initial 10.
    EXPECT_EQ(App().WorkDir, "");
    EXPECT_EQ(Form1->Outline1->ItemCount(), 0);
    EXPECT_EQ(App().ContentsLineCount, 10);
    EXPECT_EQ(App().TipCount, 10);
    EXPECT_EQ(Form1->MediaPlayer1->FileName(), "");
    EXPECT_FALSE(Form1->Image1->HasPicture());
}

// One damaged start-up file with the messages and counts it must lead to. The counts show how far
// start-up got before it gave up.
struct BrokenStart {
    const char* name;
    const char* file;    // removed, or written with `content`
    std::string content; // empty: removed
    std::vector<std::string> messages;
    int items, lineCount, tipCount;
};

class BrokenStartTest : public FormsTest, public ::testing::WithParamInterface<BrokenStart> {};

TEST_P(BrokenStartTest, ReportsAndSkipsTheRemainingSteps) {
    const auto& c = GetParam();
    data.WriteStartupFiles();
    // An empty string stands for removal, so a file without entries cannot be given as "":
    // EmptyContents writes a lone "\x1a" instead.
    if (c.content.empty())
        data.Remove(c.file);
    else
        data.Write(c.file, c.content);
    Start();
    std::vector<std::string> messages;
    // The table holds just the short text, because the full message is made by the test's own data
    // folder, which does not exist yet when the table is built.
    for (const auto& text : c.messages)
        messages.push_back(text == "File not found" ? data.IoMessage(text, c.file) : text);
    EXPECT_EQ(answers.Texts(), messages);
    EXPECT_EQ(Form1->Outline1->ItemCount(), c.items);
    EXPECT_EQ(App().ContentsLineCount, c.lineCount);
    EXPECT_EQ(App().TipCount, c.tipCount);
}

// The rows trace the order of the steps. Without the strip or the contents there are no entries
// and both counts stay 10; without the secrets the contents are already loaded and counted (4 and
// 4) and only the tips stay at 10. A contents file with no entries is no error and still counts as
// one line.
INSTANTIATE_TEST_SUITE_P(
    Steps, BrokenStartTest,
    ::testing::Values(
        BrokenStart{"NoContents", "base.lst", "", {"File not found"}, 0, 10, 10},
        // The did-you-know window, created next, cannot pick its first tip either.
        BrokenStart{"NoSecrets", "db/Secret.db", "", {"File not found", "File not found"}, 4, 4, 10},
        BrokenStart{"NoStrip", "gif/10.bmp", "", {"File not found"}, 0, 10, 10},
        BrokenStart{"EmptyContents", "base.lst", std::string("\x1a"), {}, 0, 1, 2},
        // The second line goes two levels deeper: the first entry stays, the counts are skipped.
        BrokenStart{
            "ContentsTooDeep", "base.lst", Lines({"Супы", "  Борщ", "Щи"}), {"File load error"}, 1, 10, 10}),
    [](const auto& info) { return info.param.name; });

TEST_F(FormsTest, CuesOffPlaysNoCueAnywhere) {
    data.WriteStartupFiles(Lines({"1", "0", "", "", "c:\\broskar\\"}));
    for (const char* cue : {"start", "kick", "glasbk", "click"})
        data.Remove(std::string("wav/") + cue + ".wav"); // a cue that played would now fail
    Start();
    EXPECT_FALSE(Form1->BitBtn8->isEnabled());
    Form1->BitBtn5Click();
    Form1->BitBtn2Click();
    Form1->BitBtn3Click();
    // The question is answered Yes here, so closing goes on to the point where the goodbye cue
    // would be played.
    EXPECT_TRUE(Form1->FormClose());
    EXPECT_TRUE(answers.Texts().size() == 1) << "only the exit question";
    // An empty name shows that no cue was even opened, which the lack of error messages alone
    // would not prove.
    EXPECT_EQ(Form1->MediaPlayer2->FileName(), "");
}

TEST_F(FormsTest, MusicOffOpensNoTuneAtStart) {
    data.WriteStartupFiles(Lines({"0", "1", "", "", ""}));
    Start();
    EXPECT_FALSE(Form1->BitBtn7->isEnabled());
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::NotReady);
    // The tick looks after the music as well, so it must also respect the setting and not open the
    // first tune late.
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::NotReady);
}

TEST_F(FormsTest, MusicSwitchStopsTheTuneAndNoTuneOpensAgain) {
    data.WriteStartupFiles();
    Start();
    ASSERT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Playing);
    Form1->BitBtn7Click();
    EXPECT_FALSE(App().MusicOn);
    EXPECT_FALSE(Form1->BitBtn7->isEnabled());
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Stopped);
    // The tick normally reacts to a tune that has stopped. With MusicOn false it must leave the
    // player alone however often it comes.
    for (int i = 0; i < 3; ++i)
        Form1->Timer1Timer(); // sees the stopped state every time
    EXPECT_EQ(Form1->MediaPlayer1->Mode(), TMPModes::Stopped);
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(FormsTest, MusicSwitchWorksWhenTheFirstTuneNeverOpened) {
    data.WriteStartupFiles();
    // The tune is drawn at random from these eight, so all must go; with one left, the outcome
    // would depend on the draw.
    for (int i = 1; i <= 8; ++i)
        data.Remove("midi/Tovla" + std::to_string(i) + ".mid");
    Start();
    ASSERT_EQ(answers.Texts().size(), 1u); // the tune that could not be opened
    Form1->Timer1Timer();
    EXPECT_EQ(answers.Texts().size(), 1u) << "a missing tune is not retried every second";
    // Switching off must cope with a player that has nothing open: the count of messages stays at
    // one.
    Form1->BitBtn7Click();
    EXPECT_FALSE(App().MusicOn);
    EXPECT_FALSE(Form1->BitBtn7->isEnabled());
    EXPECT_EQ(answers.Texts().size(), 1u);
}

TEST_F(FormsTest, TickKeepsTheControlsInStep) {
    data.WriteStartupFiles();
    Start();
    Form1->Timer1Timer();
    // No recipe has been shown yet, so there is no base and the tick disables the print button.
    EXPECT_FALSE(Form1->BitBtn12->isEnabled());
    App().CurrentRecipeBase = "base.dba";
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->BitBtn12->isEnabled());

    // What the tick must make of each search mode: the warning memo shows for the second and
    // third, and the two lists are enabled for the third alone.
    struct Mode {
        QRadioButton* button;
        bool warning, lists;
    } modes[] = {{Form1->Panel1->RadioButton1, false, false},
                 {Form1->Panel1->RadioButton2, true, false},
                 {Form1->Panel1->RadioButton3, true, true},
                 {Form1->Panel1->RadioButton4, false, false},
                 {Form1->Panel1->RadioButton5, false, false}};
    for (const auto& m : modes) {
        // Checking one radio button clears the others of its group. The memo and the lists are
        // compared after the tick, which brings them into line with the choice.
        m.button->setChecked(true);
        Form1->Timer1Timer();
        EXPECT_EQ(!Form1->Panel1->Memo3->isHidden(), m.warning) << m.button->text().toStdString();
        EXPECT_EQ(Form1->Panel1->ListBox4->isEnabled(), m.lists);
        EXPECT_EQ(Form1->Panel1->ListBox5->isEnabled(), m.lists);
    }

    // Shown by hand, because the tick only takes this panel away: it stays while a search is
    // running and goes on the first tick after.
    Form1->Panel1->Panel17->show();
    App().SearchRunning = true;
    Form1->Timer1Timer();
    EXPECT_FALSE(Form1->Panel1->Panel17->isHidden());
    App().SearchRunning = false;
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->Panel1->Panel17->isHidden());
}

TEST_F(FormsTest, ExitQuestionYesEndsAndNoGoesOn) {
    data.WriteStartupFiles();
    Start();
    // The newest answerer gets the boxes, so this one replaces the fixture's, and its list starts
    // empty.
    MessageAnswerer no({TModalResult::mrNo});
    EXPECT_FALSE(Form1->FormClose());
    ASSERT_EQ(no.Asked().size(), 1u);
    EXPECT_EQ(no.Texts()[0], "Выйти из программы ?");
    EXPECT_EQ(no.Asked()[0].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(no.Asked()[0].buttons, TMsgDlgButtons::mbYesNo);
    // After No the last cue is still the one from start-up: the goodbye is played only once the
    // user has agreed.
    EXPECT_TRUE(EndsWith(Form1->MediaPlayer2->FileName(), "start.wav"));

    MessageAnswerer yes({TModalResult::mrYes});
    EXPECT_TRUE(Form1->FormClose());
    EXPECT_TRUE(EndsWith(Form1->MediaPlayer2->FileName(), "wav\\glasbk.wav"));
}

TEST_F(FormsTest, ExitStillEndsWhenTheGoodbyeCueIsMissing) {
    data.WriteStartupFiles();
    data.Remove("wav/glasbk.wav");
    Start();
    EXPECT_TRUE(Form1->FormClose());
    // The failing cue is reported but does not change the result; FormClose has still returned
    // true.
    ASSERT_EQ(answers.Texts().size(), 2u); // the question, then the cue's error
}

TEST_F(FormsTest, OpeningWindowOnceThenTheTips) {
    data.WriteStartupFiles();
    Start();
    // The first activation uses up SplashPending and shows the opening window in place of the
    // usual work.
    Form1->FormActivate();
    EXPECT_FALSE(App().SplashPending);
    EXPECT_TRUE(Form20->isVisible());
    Form20->FormActivate();
    EXPECT_TRUE(Form20->BitBtn1->isVisible());
    // Leaving the opening window leads to the tips and clears TipsAfterSplash, so neither window
    // comes a second time.
    Form20->BitBtn1Click();
    EXPECT_FALSE(Form20->isVisible());
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_FALSE(App().TipsAfterSplash);

    Form5->hide();
    // With both flags used up, activation goes straight to the main window and its animation.
    Form1->FormActivate();
    EXPECT_FALSE(Form20->isVisible());
    EXPECT_TRUE(Form1->Animated1->Play());
}

TEST_F(FormsTest, ReferenceNotebookToggleStopsTheAnimation) {
    data.WriteStartupFiles();
    Start();
    ASSERT_TRUE(Form1->Animated1->Play());
    Form1->Image6Click();
    EXPECT_FALSE(Form1->Panel8->isHidden());
    EXPECT_FALSE(Form1->Animated1->Play());
    Form1->Image6Click();
    EXPECT_TRUE(Form1->Panel8->isHidden());
    // Closing the notebook does not start the animation again; the toggle only ever stops it here.
    EXPECT_FALSE(Form1->Animated1->Play());
}

TEST_F(FormsTest, CollectionCommandsSetTheCollectionAfterTheCue) {
    // The fourth line is the data root, which is put before each path: "d\\" and "db\\Secret.db"
    // give "d\\db\\Secret.db".
    data.WriteStartupFiles(Lines({"1", "1", "", "d\\", ""}));
    data.Write("d/wav/kick.wav", testing_support::TinyWav());
    Start();
    // Only the kick cue is written under the new root, so anything start-up reported about other
    // files is dropped before the commands are tested.
    answers.Clear();
    Form1->BitBtn3Click();
    EXPECT_EQ(App().ActiveCollection.File, "d\\db\\Secret.db");
    EXPECT_EQ(App().ActiveCollection.Picture, "d\\gif\\secret.gif");
    EXPECT_EQ(App().ActiveCollection.ListColor, snedaria::kGreen);
    EXPECT_EQ(App().ActiveCollection.TextColor, snedaria::kYellow);
    EXPECT_TRUE(App().ActiveCollection.ShowWaitLabel);
    EXPECT_TRUE(Form2->isVisible());
    Form2->hide();

    // Reset by hand, so that the true found below can only come from the second command.
    App().ActiveCollection.ShowWaitLabel = false;
    Form1->Image8Click();
    EXPECT_EQ(App().ActiveCollection.File, "d\\db\\Help.db");
    EXPECT_EQ(App().ActiveCollection.ListColor, snedaria::kBlue);
    EXPECT_EQ(App().ActiveCollection.TextColor, snedaria::kWhite);
    EXPECT_TRUE(App().ActiveCollection.ShowWaitLabel);
    Form2->hide();

    // Without its kick cue the command ends before it changes anything.
    data.Remove("d/wav/kick.wav");
    answers.Clear();
    Form1->BitBtn3Click();
    EXPECT_EQ(answers.Texts().size(), 1u);
    // Still the file of the previous command. The cue is played first, and its failure ends the
    // handler before the collection is set or the window opened.
    EXPECT_EQ(App().ActiveCollection.File, "d\\db\\Help.db");
    EXPECT_FALSE(Form2->isVisible());
}

// A contents list with a folder, a collection and two recipes in two databases, and the indexes
// that tell them apart.
void WriteRecipeLibrary(const testing_support::DataFolder& data) {
    data.Write("base.lst", Lines({"Супы", " Борщ", " Щи", "Праздничный стол"}));
    data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
    // The empty indexes go first, because the two files below replace their entries; in the other
    // order they would be wiped out again.
    data.WriteEmptyIndexes();
    // A title in Free.inf opens no recipe, which marks "Супы" as a mere folder. Cupi.inf sends
    // "Щи" to Cupi.Dba, and "Борщ", listed nowhere, falls to base.dba.
    data.Write("inf/Free.inf", Lines({"Супы"}));
    data.Write("inf/Cupi.inf", Lines({"Щи"}));
    data.Write("db/base.dba", Lines({"@@@@@-START-@@@@@", "Борщ", "", "", "#####-LIST-######", "Свекла",
                                     "@@@@@-STOP-@@@@@@"}));
    data.Write("db/Cupi.Dba", Lines({"@@@@@-START-@@@@@", "Щи", "", "", "#####-LIST-######", "Капуста",
                                     "@@@@@-STOP-@@@@@@"}));
}

TEST_F(FormsTest, TheEleventhQueuedRecipeIsRefused) {
    data.WriteStartupFiles();
    WriteRecipeLibrary(data);
    Start();
    // Set to a different database on purpose: the queue must name the chosen entry's own file,
    // db\\base.dba, and not this one.
    App().CurrentRecipeBase = "Salaty.Dba";
    Form1->Outline1->SelectItem(2);
    // The same entry is taken ten times over, so duplicates are allowed and fill slots 0 to 9.
    for (int i = 0; i < 10; ++i)
        Form1->BitBtn12Click();
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(App().PrintQueue.Count, 10);
    EXPECT_EQ(App().PrintQueue.Title[9], Cp<"Борщ">());
    EXPECT_EQ(App().PrintQueue.SourceFile[9], "db\\base.dba");
    Form1->BitBtn12Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Нельзя распечатать сразу более 10 статей"});
    // The refused entry leaves the count alone, so nothing is written past the last slot.
    EXPECT_EQ(App().PrintQueue.Count, 10);
}

// "В печать" queues the entry chosen in the tree with the database it opens itself, not with the
// database of the recipe shown last; an entry that opens no recipe is not queued. A hint beside the
// button says which happened.
TEST_F(FormsTest, InPrintQueuesTheChosenEntryFromItsOwnDatabase) {
    data.WriteStartupFiles();
    WriteRecipeLibrary(data);
    Start();
    OpenWindow(Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->Outline1->SelectItem(3); // "Щи", shown: the last recipe's database is Cupi.Dba
    Form1->Outline1Click();
    ASSERT_EQ(App().CurrentRecipeBase, "Cupi.Dba");
    // The recipe just shown has set the base, and the tick turns that into an enabled button that
    // can take real clicks.
    Form1->Timer1Timer();
    ASSERT_TRUE(Form1->BitBtn12->isEnabled());
    answers.Clear();

    // Entries 2 and 3 fill slots 0 and 1 and their hints count 1 and 2 of 10. The folder and the
    // collection follow, and the count must stay at 2.
    struct Case {
        int item;
        const char* source; // nullptr: not queued
        const char* hint;
    } cases[] = {
        {2, "db\\base.dba", "«Борщ» поставлен в печать (1 из 10)"},
        {3, "db\\Cupi.Dba", "«Щи» поставлен в печать (2 из 10)"},
        {1, nullptr, "«Супы» — не рецепт, в печать не поставлен"},
        {4, nullptr, "«Праздничный стол» — не рецепт, в печать не поставлен"},
    };
    int queued = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Form1->Outline1->SelectItem(c.item);
        QTest::mouseClick(Form1->BitBtn12, Qt::LeftButton);
        if (c.source) {
            ++queued;
            EXPECT_EQ(App().PrintQueue.Title[queued - 1], Form1->Outline1->ItemText(c.item));
            EXPECT_EQ(App().PrintQueue.SourceFile[queued - 1], c.source);
        }
        EXPECT_EQ(App().PrintQueue.Count, queued);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.hint));
        // The cue sounds for refused entries too, so it cannot tell the user whether the entry was
        // queued; only the hint does.
        EXPECT_TRUE(EndsWith(Form1->MediaPlayer2->FileName(), "wav\\kick.wav"));
    }
    EXPECT_TRUE(answers.Texts().empty());
}

// The keys a person presses in each window reach its buttons: Enter the default one, Esc the exit.
TEST_F(FormsTest, EnterAndEscAnswerInEveryWindow) {
    data.WriteStartupFiles();
    Start();
    // Keeps an activation of the main window from bringing up the opening window in the middle of
    // the table.
    App().SplashPending = false;
    struct Case {
        const char* name;
        QWidget* window;
        Qt::Key key;
    } cases[] = {
        {"opening window, Enter on \"Вперед\"", Form20, Qt::Key_Return},
        {"picture window, Enter on OK", ViewF, Qt::Key_Return},
        {"picture window, Esc", ViewF, Qt::Key_Escape},
        {"about window, Esc", Form10, Qt::Key_Escape},
        {"tips, Esc", Form5, Qt::Key_Escape},
        {"collection window, Esc", Form2, Qt::Key_Escape},
        {"article window, Esc", Form4, Qt::Key_Escape},
        {"print manager, Esc", Form9, Qt::Key_Escape},
        {"personal cookbook, Esc", Form6, Qt::Key_Escape},
        {"ratings, Esc", FormOZ, Qt::Key_Escape},
        {"slide films, Esc", Film_f, Qt::Key_Escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindow(c.window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        // Keys go where the user's would: to the widget holding the focus, from which an unhandled
        // key passes up to its window. Without a focused widget the window gets it directly.
        QWidget* focused = c.window->focusWidget();
        QTest::keyClick(focused ? focused : c.window, c.key);
        EXPECT_FALSE(c.window->isVisible());
    }
    // "Вперед" led on to the tips, as its click does.
    EXPECT_FALSE(App().TipsAfterSplash);
}

TEST(FontsTest, RefusedFontsAreEachReportedWithTheFamilyInQuotes) {
    // Stands alone because the test has no forms fixture. With no font files in it each
    // registration fails, and the five messages show that one refusal does not stop the rest.
    testing_support::DataFolder data; // no font folder at all
    MessageAnswerer answers;
    snedaria::RegisterFonts();
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{
                                   "Не могу зарегистрировать шрифт \"Academy\"",
                                   "Не могу зарегистрировать шрифт \"Ag_Helvetica\"",
                                   "Не могу зарегистрировать шрифт \"Ag_Futuria Bold\"",
                                   "Не могу зарегистрировать шрифт \"Torhok\"",
                                   "Не могу зарегистрировать шрифт \"ArtScript\"",
                               }));
    EXPECT_EQ(answers.Asked()[0].type, TMsgDlgType::mtError);
}

} // namespace
