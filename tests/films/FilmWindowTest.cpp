// The slide-film window: the catalogue, the tick that plays a film step by step, and its buttons.
// The ticks are called directly; a step's sound is a short cue on the silent audio driver.
#include "films/FilmWindow.h"
#include "app/Forms.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Panel.h"
#include "platform/Wait.h"
#include "support/FormsFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <fstream>
#include <iterator>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(SNEDARIA_FIXTURES) + "/gif/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilmWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("inf/film.inf", Lines({"Name:", "Блины", "Step", "a.gif", "a.wav", "end", "Step", "b.gif",
                                          "c.gif", "b.wav", "end", "Name:", "Пусто", "Name:", "Блины", "Step",
                                          "c.gif", "a.wav", "end"}));
        data.Write("film/a.gif", Fixture("plain-7x5.gif"));
        data.Write("film/b.gif", Fixture("plain-7x5.gif"));
        data.Write("film/c.gif", Fixture("width1-1x6.gif"));
        data.Write("film/a.wav", testing_support::TinyWav(40));
        data.Write("film/b.wav", testing_support::TinyWav(40));
        Start();
        Film_f->Timer1->stop();
        Film_f->Timer2->stop();
        answers.Clear();
    }

    void Choose(int row) {
        Film_f->ListBox1->setCurrentRow(row);
        Film_f->ListBox1DblClick();
    }
    // Lets the short sound of a step end.
    void SoundEnds() {
        for (int i = 0; i < 40 && Film_f->MediaPlayer1->Mode() == TMPModes::Playing; ++i)
            WaitWithMessages(50);
    }
    std::string Picture() const { return Film_f->GifImage1->GifFileName(); }
};

TEST_F(FilmWindowTest, TheCatalogueListsEveryNamedFilm) {
    EXPECT_EQ(Film_f->ListBox1->Items(),
              (std::vector<std::string>{Cp<"Блины">(), Cp<"Пусто">(), Cp<"Блины">()}));
    EXPECT_FALSE(Film_f->Panel3->isHidden());
    Film_f->Timer2Timer();
    EXPECT_FALSE(Film_f->ListBox1->isEnabled());
    Film_f->BitBtn4Click();
    Film_f->Timer2Timer();
    EXPECT_TRUE(Film_f->ListBox1->isEnabled());
    EXPECT_TRUE(Film_f->BitBtn1->isEnabled());
    EXPECT_EQ(Film_f->ListBox1->count(), 3); // reloaded, not doubled
}

TEST_F(FilmWindowTest, AFilmPlaysStepByStepAndEnds) {
    Film_f->BitBtn4Click();
    Choose(2); // the second entry of the same title still plays from the first line equal to it
    EXPECT_TRUE(Film_f->FilmPlaying);
    EXPECT_TRUE(Film_f->FilmStepPending);

    Film_f->Timer1Timer(); // loads and starts step 1
    EXPECT_TRUE(Film_f->ListBox1->isHidden());
    EXPECT_FALSE(Film_f->Button1->isHidden());
    EXPECT_FALSE(Film_f->Button2->isEnabled());
    EXPECT_EQ(Picture(), "FILM\\A.GIF");
    EXPECT_FALSE(Film_f->GifImage1->isHidden());
    EXPECT_EQ(Film_f->MediaPlayer1->Mode(), TMPModes::Playing);
    EXPECT_EQ(Film_f->CurrentFilmStep, 1);

    SoundEnds();
    Film_f->Timer1Timer(); // the sound has ended: step 2 is scheduled
    EXPECT_EQ(Film_f->CurrentFilmStep, 2);
    EXPECT_TRUE(Film_f->FilmStepPending);
    Film_f->Timer1Timer(); // step 2: two pictures, the second stays
    EXPECT_EQ(Picture(), "FILM\\C.GIF");
    EXPECT_TRUE(Film_f->Button2->isEnabled());

    SoundEnds();
    Film_f->Timer1Timer();
    Film_f->Timer1Timer(); // step 3 is not in the film: it ends
    EXPECT_FALSE(Film_f->FilmPlaying);
    Film_f->Timer1Timer();
    EXPECT_FALSE(Film_f->ListBox1->isHidden());
    EXPECT_TRUE(Film_f->Button1->isHidden());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(FilmWindowTest, StepsBackToZeroEndTheFilm) {
    Choose(0);
    Film_f->Timer1Timer();
    Film_f->Button1Click(); // to step 2
    Film_f->Timer1Timer();
    EXPECT_EQ(Picture(), "FILM\\C.GIF");
    Film_f->Button2Click();
    Film_f->Button2Click();
    EXPECT_EQ(Film_f->CurrentFilmStep, 0);
    Film_f->Timer1Timer();
    EXPECT_FALSE(Film_f->FilmPlaying);
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(FilmWindowTest, StepButtonsWithoutASoundReportTheDevice) {
    Film_f->Button1Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"No MCI device open"});
    EXPECT_EQ(Film_f->CurrentFilmStep, 0);
}

TEST_F(FilmWindowTest, AFilmWithoutStepsEndsAtTheFirstTick) {
    Choose(1);
    Film_f->Timer1Timer();
    EXPECT_FALSE(Film_f->FilmPlaying);
    EXPECT_TRUE(Film_f->ListBox1->isHidden()); // the catalogue comes back at the tick after
    Film_f->Timer1Timer();
    EXPECT_FALSE(Film_f->ListBox1->isHidden());
}

TEST_F(FilmWindowTest, AMissingSoundIsReportedAndTheFilmGoesOn) {
    data.Remove("film/a.wav");
    Choose(0);
    Film_f->Timer1Timer();
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_TRUE(Film_f->GifImage1->isHidden());
    Film_f->Timer1Timer(); // schedules the next step
    Film_f->Timer1Timer(); // and loads it
    EXPECT_EQ(Film_f->CurrentFilmStep, 2);
    EXPECT_EQ(Picture(), "FILM\\C.GIF");
}

TEST_F(FilmWindowTest, ExitEndsTheFilmAndBringsTheChooserBack) {
    Film_f->BitBtn4Click();
    Choose(0);
    Film_f->Timer1Timer();
    ASSERT_EQ(Film_f->MediaPlayer1->Mode(), TMPModes::Playing);
    Film_f->BitBtn1Click();
    EXPECT_FALSE(Film_f->FilmPlaying);
    EXPECT_NE(Film_f->MediaPlayer1->Mode(), TMPModes::Playing);
    EXPECT_FALSE(Film_f->Panel3->isHidden());
    EXPECT_FALSE(Film_f->isVisible());
}

TEST_F(FilmWindowTest, WithoutSoundTheNoticeShowsOnActivation) {
    App().VoiceOn = false;
    Film_f->FormActivate();
    EXPECT_FALSE(Film_f->Panel2->isHidden());
    EXPECT_FALSE(Film_f->ListBox1->isEnabled());
    EXPECT_EQ(Film_f->ListBox1->currentRow(), 0);
    Film_f->BitBtn4Click();
    Film_f->Timer2Timer();
    EXPECT_TRUE(Film_f->ListBox1->isEnabled());
    Film_f->BitBtn3Click();
    EXPECT_TRUE(Film_f->Panel2->isHidden());
    EXPECT_FALSE(Film_f->isVisible());
}

} // namespace
