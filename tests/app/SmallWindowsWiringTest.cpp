// The wiring of the small windows: the opening window, the about window and the picture window,
// their buttons and keys used as the user uses them.
#include "app/AboutWindow.h"
#include "app/Forms.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "core/AppState.h"
#include "library/TipsWindow.h"
#include "platform/BitBtn.h"
#include "support/WiringTable.h"

#include <QPlainTextEdit>

using snedaria::App;
using namespace testing_support;

namespace {

// Adds nothing to WiringTest: the type exists so that one test body can serve three tables. Each
// row holds a name, a step that shows the window, the widget to act on, the input to send and a
// check of what followed. The tables are instantiated under the forms' own names, so a failing row
// shows its window.
class SmallWindowsWiring : public WiringTest {};

TEST_P(SmallWindowsWiring, EventReachesItsEffect) {
    RunRow();
}

// The opening window once the start-up is over, when its button shows; the tips are still to come.
void ShowOpening(Scene&) {
    Show(Form20);
}
::testing::AssertionResult OpeningLedToTheTips(Scene&) {
    // Both halves matter: the row fails if the opening window stays up, and also if it closes
    // without the tips appearing.
    return Both(Hidden(Form20, "the opening window"), Shown(Form5, "the tips window"));
}

// The widget is given as a lambda, so the global Form20 is read when the row runs and not when
// this table is initialised.
const std::vector<WiringRow> kOpeningWindow = {
    {"BitBtn1_Forward", ShowOpening, [] { return Form20->BitBtn1; }, Click(), OpeningLedToTheTips},
    {"Enter", ShowOpening, [] { return Form20; }, Key(Qt::Key_Return), OpeningLedToTheTips},
    {"Esc", ShowOpening, [] { return Form20; }, Key(Qt::Key_Escape), OpeningLedToTheTips},
};
INSTANTIATE_TEST_SUITE_P(TForm20, SmallWindowsWiring, ::testing::ValuesIn(kOpeningWindow), RowName);

TEST_F(SmallWindowsWiring, EveryForm20ButtonHasARow) {
    ExpectEveryButtonHasARow(Form20, kOpeningWindow);
}

void ShowAbout(Scene&) {
    Show(Form10);
}

const std::vector<WiringRow> kAboutWindow = {
    {"BitBtn1_Ok", ShowAbout, [] { return Form10->BitBtn1; }, Click(),
     [](Scene&) { return Hidden(Form10, "the about window"); }},
    {"Esc", ShowAbout, [] { return Form10; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form10, "the about window"); }},
    // The window opens on "Ok": Enter closes it and adds no line to the note.
    {"Enter", ShowAbout, [] { return Form10; }, Key(Qt::Key_Return),
     [](Scene&) {
         return Both(Hidden(Form10, "the about window"),
                     Seen(!Form10->Memo1->toPlainText().endsWith(u'\n'), "the note has no new line"));
     }},
};
INSTANTIATE_TEST_SUITE_P(TForm10, SmallWindowsWiring, ::testing::ValuesIn(kAboutWindow), RowName);

TEST_F(SmallWindowsWiring, EveryForm10ButtonHasARow) {
    ExpectEveryButtonHasARow(Form10, kAboutWindow);
}

void ShowPicture(Scene&) {
    Show(ViewF);
}
::testing::AssertionResult PictureClosed(Scene&) {
    return Hidden(ViewF, "the picture window");
}

// Enter and Esc go to the window itself rather than to its button, so these rows cover the
// window's key handling separately from the click.
const std::vector<WiringRow> kPictureWindow = {
    {"BitBtn1_Ok", ShowPicture, [] { return ViewF->BitBtn1; }, Click(), PictureClosed},
    {"Enter", ShowPicture, [] { return ViewF; }, Key(Qt::Key_Return), PictureClosed},
    {"Esc", ShowPicture, [] { return ViewF; }, Key(Qt::Key_Escape), PictureClosed},
};
INSTANTIATE_TEST_SUITE_P(TViewF, SmallWindowsWiring, ::testing::ValuesIn(kPictureWindow), RowName);

TEST_F(SmallWindowsWiring, EveryViewFButtonHasARow) {
    ExpectEveryButtonHasARow(ViewF, kPictureWindow);
}

} // namespace
