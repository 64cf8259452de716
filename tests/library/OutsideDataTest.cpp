// A data folder made by somebody else, opened through the main window: names that lead out of the
// folder are refused with a message that names the line's file, scratch files cannot be redirected
// onto a file of the user, and neither a read-only working folder nor a FIFO stops the program.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/OpeningWindow.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "films/FilmWindow.h"
#include "library/CollectionWindow.h"
#include "library/RecipePanel.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "ratings/RatingsWindow.h"
#include "support/FormsFixture.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;

namespace {

namespace fs = std::filesystem;

class OutsideDataTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("base.lst", Lines({"Супы", " Борщ", " Чужой", " Картинка", " Фото"}));
        data.Write("list.lst", Lines({"Чужой", "..\\..\\..\\etc\\passwd", "gif\\x.gif", "Картинка", "x.db",
                                      "/dev/zero"}));
        data.WriteEmptyIndexes();
        data.Write("inf/Cupi.inf", Lines({"Борщ", "Фото"}));
        data.Write("db/Cupi.Dba",
                   Lines({"@@@@@-START-@@@@@", "Борщ", "", "", "#####-LIST-######", "свёкла",
                          "@@@@@-STOP-@@@@@@", "@@@@@-START-@@@@@", "Фото", "..\\..\\..\\..\\dev\\zero", "*",
                          "#####-LIST-######", "снимок", "@@@@@-STOP-@@@@@@"}));
        data.Write("mine.txt", "the user's own file");
    }

    void Open(const std::string& utf8Text) {
        for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i) {
            if (Form1->Outline1->ItemText(i) == Utf8ToCp1251(utf8Text)) {
                Form1->Outline1->SelectItem(i);
                Form1->Outline1Click();
                return;
            }
        }
        FAIL() << "no entry " << utf8Text;
    }
    std::vector<std::string> Memo() const { return Form1->Panel7->Memo1->Lines(); }
    std::string Path(const std::string& name) const {
        return (data.Root() / name).lexically_normal().string();
    }
};

TEST_F(OutsideDataTest, ACollectionListLineLeadingOutIsRefusedWithItsFile) {
    Start();
    answers.Clear();
    const auto before = App().ActiveCollection.File;
    struct Case {
        const char* entry;
        const char* name;
    } cases[] = {{"Чужой", "db\\..\\..\\..\\etc\\passwd"}, {"Картинка", "/dev/zero"}};
    for (const auto& c : cases) {
        answers.Clear();
        Open(c.entry);
        ASSERT_EQ(answers.Texts().size(), 1u) << c.entry;
        const std::string text = answers.Texts()[0];
        EXPECT_NE(text.find(std::string("\"") + c.name + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(Path("list.lst")), std::string::npos) << text;
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_EQ(App().ActiveCollection.File, before);
        EXPECT_TRUE(Form1->Outline1->isEnabled());
    }
}

TEST_F(OutsideDataTest, ARecipePictureLeadingOutIsRefusedAndTheTextStillShows) {
    Start();
    answers.Clear();
    Open("Фото");
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_NE(answers.Texts()[0].find(Path("db/Cupi.Dba")), std::string::npos) << answers.Texts()[0];
    EXPECT_EQ(Memo(), std::vector<std::string>{Cp<"снимок">()});
    EXPECT_TRUE(Form1->BitBtn23->isHidden());
}

// Links under the old scratch names, in the working folder and in the data folder, point at a file
// of the user; showing a recipe writes through none of them.
TEST_F(OutsideDataTest, ScratchNamesLinkedToAUserFileLeaveItUnchanged) {
    fs::create_directories(data.Root() / "xdg/snedaria/drive_c/broskar");
    for (const char* link : {"xdg/snedaria/drive_c/broskar/temp.###", "temp.###", "Temp.$$$"})
        fs::create_symlink(data.Root() / "mine.txt", data.Root() / link);
    Start();
    answers.Clear();
    Open("Борщ");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Memo(), std::vector<std::string>{Cp<"свёкла">()});
    EXPECT_EQ(data.Read("mine.txt"), "the user's own file");
}

// A working folder that cannot be written (read-only, and its scratch name taken by a folder, which
// stops a writer even with every permission) still shows every recipe.
TEST_F(OutsideDataTest, AReadOnlyWorkingFolderStillShowsRecipes) {
    const fs::path work = data.Root() / "xdg/snedaria/drive_c/broskar";
    fs::create_directories(work / "temp.###");
    ::chmod(work.c_str(), 0555);
    Start();
    answers.Clear();
    Open("Борщ");
    ::chmod(work.c_str(), 0755);
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Memo(), std::vector<std::string>{Cp<"свёкла">()});
}

TEST_F(OutsideDataTest, AFifoForTheContentsListIsReportedAtOnce) {
    data.Remove("base.lst");
    ASSERT_EQ(::mkfifo((data.Root() / "base.lst").c_str(), 0600), 0);
    Start();
    ASSERT_FALSE(answers.Texts().empty());
    EXPECT_EQ(answers.Texts()[0], "File access denied\n" + Path("base.lst") + ": это не обычный файл");
    EXPECT_EQ(Form1->Outline1->ItemCount(), 0);
}

// A film step naming a picture outside the data folder is refused once, with the catalogue named,
// and the film goes on to its next step.
TEST_F(OutsideDataTest, AFilmStepLeadingOutIsRefusedOnceAndTheFilmGoesOn) {
    data.Write("inf/film.inf", Lines({"Name:", "Фильм", "Step", "..\\..\\..\\secret.gif", "end", "Step",
                                      "next.gif", "next.wav", "end"}));
    data.Write("film/next.wav", testing_support::TinyWav(40));
    Start();
    Film_f->Timer1->stop();
    Film_f->Timer2->stop();
    answers.Clear();
    Film_f->BitBtn4Click();
    Film_f->ListBox1->setCurrentRow(0);
    Film_f->ListBox1DblClick();
    for (int tick = 0; tick < 4; ++tick)
        Film_f->Timer1Timer();
    ASSERT_EQ(answers.Texts().size(), 1u) << ::testing::PrintToString(answers.Texts());
    EXPECT_NE(answers.Texts()[0].find("\"film\\..\\..\\..\\secret.gif\""), std::string::npos);
    EXPECT_NE(answers.Texts()[0].find(Path("inf/film.inf")), std::string::npos);
    EXPECT_GE(Film_f->CurrentFilmStep, 2);
}

// A ratings file that is there and cannot be read (here a folder under its name) is said to be
// so when the ratings window starts, instead of an empty list that the next rating would replace.
TEST_F(OutsideDataTest, AnUnreadableRatingsFileIsReportedNotShownEmpty) {
    fs::create_directories(data.Root() / "xdg/snedaria/drive_c/broskar/Ozenka.inf");
    Start();
    const std::string expected =
        "File access denied\n" + Path("xdg/snedaria/drive_c/broskar/Ozenka.inf") + ": это не обычный файл";
    const auto texts = answers.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << ::testing::PrintToString(texts);
    EXPECT_TRUE(fs::is_directory(data.Root() / "xdg/snedaria/drive_c/broskar/Ozenka.inf"));
}

} // namespace
