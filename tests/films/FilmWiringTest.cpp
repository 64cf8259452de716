// The wiring of the slide-film window: the catalogue's double click, the step buttons, the panels'
// buttons and the keys, used as the user uses them. A film's steps load on the window's 3-second
// tick, called here directly after the event; each step's sound is long enough to last the row.
#include "app/Forms.h"
#include "controls/GifImage.h"
#include "core/AppState.h"
#include "films/FilmWindow.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Panel.h"
#include "support/WiringTable.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using snedaria::App;
using testing_support::Lines;
using namespace testing_support;

namespace {

class FilmWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write("inf/film.inf", Lines({"Name:", "Блины", "Step", "a.gif", "a.wav", "end", "Step", "b.gif",
                                          "b.wav", "end", "Step", "c.gif", "c.wav", "end"}));
        const std::string gif = FixtureBytes("gif/plain-7x5.gif");
        for (const char* step : {"a", "b", "c"}) {
            data.Write(std::string("film/") + step + ".gif", gif);
            data.Write(std::string("film/") + step + ".wav", TinyWav(20000));
        }
    }
};

TEST_P(FilmWiring, EventReachesItsEffect) {
    RunRow();
}

void Tick(Scene&) {
    Film_f->Timer1Timer();
}

// The window shown with the chooser still over the catalogue; its timers run only when a row calls
// their ticks.
void ShowFilms(Scene&) {
    Film_f->Timer1->stop();
    Film_f->Timer2->stop();
    Show(Film_f);
}
// The chooser closed, the catalogue and the exit button usable.
void ShowCatalogue(Scene& scene) {
    ShowFilms(scene);
    Film_f->BitBtn4Click();
    Film_f->Timer2Timer();
}
// The film's first step playing.
void PlayFilm(Scene& scene) {
    ShowCatalogue(scene);
    Film_f->ListBox1->setCurrentRow(0);
    Film_f->ListBox1DblClick();
    Film_f->Timer1Timer();
}
// The notice of a run without sound over the catalogue.
void ShowNotice(Scene& scene) {
    App().VoiceOn = false;
    ShowFilms(scene);
}

::testing::AssertionResult Playing(const char* sound) {
    return Both(Shown(Film_f->GifImage1, "the step's picture"), PlayerGot(Film_f->MediaPlayer1.get(), sound));
}
::testing::AssertionResult NoticeLeft(Scene&) {
    return Both(Hidden(Film_f, "the film window"), Seen(Film_f->Panel2->isHidden(), "the notice is closed"));
}

const std::vector<WiringRow> kFilmWindow = {
    {"ListBox1_DoubleClickOnAFilm", ShowCatalogue, [] { return Film_f->ListBox1; }, DoubleClickEntry(0),
     [](Scene&) { return Playing("a.wav"); }, Tick},
    {"Button1_NextStep", PlayFilm, [] { return Film_f->Button1; }, Click(),
     [](Scene&) { return Playing("b.wav"); }, Tick},
    {"Button2_StepBack",
     [](Scene& scene) {
         PlayFilm(scene);
         Film_f->Button1Click();
         Film_f->Timer1Timer();
     },
     [] { return Film_f->Button2; }, Click(), [](Scene&) { return Playing("a.wav"); }, Tick},
    {"Button3_Stop", PlayFilm, [] { return Film_f->Button3; }, Click(),
     [](Scene&) {
         return Both(Shown(Film_f->ListBox1, "the catalogue"), Hidden(Film_f->Button3, "\"Прервать\""));
     },
     Tick},
    {"BitBtn1_Exit", ShowCatalogue, [] { return Film_f->BitBtn1; }, Click(),
     [](Scene&) {
         return Both(Hidden(Film_f, "the film window"),
                     Seen(!Film_f->Panel3->isHidden(), "the chooser is back"));
     }},
    {"BitBtn2_Help", ShowFilms, [] { return Film_f->BitBtn2; }, Click(),
     [](Scene&) { return Shown(Film_f->Panel4, "the help panel"); }},
    {"BitBtn4_ChooserOk", ShowFilms, [] { return Film_f->BitBtn4; }, Click(),
     [](Scene&) { return Hidden(Film_f->Panel3, "the chooser"); }},
    // "Рецепты" leaves the films for the recipes; the chooser waits for the next showing.
    {"BitBtn4_ChooserOkOnRecipes",
     [](Scene& scene) {
         ShowFilms(scene);
         Film_f->RadioButton2->setChecked(true);
     },
     [] { return Film_f->BitBtn4; }, Click(),
     [](Scene&) {
         return Both(Hidden(Film_f, "the film window"),
                     Seen(!Film_f->Panel3->isHidden(), "the chooser stays"));
     }},
    {"Enter_OnTheChooser", ShowFilms, [] { return Film_f; }, Key(Qt::Key_Return),
     [](Scene&) { return Hidden(Film_f->Panel3, "the chooser"); }},
    {"BitBtn3_NoticeOk", ShowNotice, [] { return Film_f->BitBtn3; }, Click(), NoticeLeft},
    {"Esc_OnTheNotice", ShowNotice, [] { return Film_f; }, Key(Qt::Key_Escape), NoticeLeft},
};
INSTANTIATE_TEST_SUITE_P(TFilm_f, FilmWiring, ::testing::ValuesIn(kFilmWindow), RowName);

TEST_F(FilmWiring, EveryFilm_fButtonHasARow) {
    ExpectEveryButtonHasARow(Film_f, kFilmWindow);
}

} // namespace
