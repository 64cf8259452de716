// The wiring of the collection window, the article window and the did-you-know window: every
// button, list and key they answer, used as the user uses it.
#include "app/Forms.h"
#include "core/AppState.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "library/TipsWindow.h"
#include "platform/BitBtn.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "support/WiringTable.h"

#include <QLabel>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;
using namespace testing_support;

namespace {

class LibraryWiring : public WiringTest {
protected:
    void WriteData() override {
        data.Write("db/Help.db", Lines({"####", "Как искать", "Нажмите «Поиск».", "####", "Как печатать",
                                        "Кнопка «Печать».", "####"}));
        const std::string gif = FixtureBytes("gif/plain-7x5.gif");
        for (const char* name : {"gif/help.gif", "gif/baner2.gif"})
            data.Write(name, gif);
    }
};

TEST_P(LibraryWiring, EventReachesItsEffect) {
    RunRow();
}

// The help collection, opened as the main window opens it.
void ShowHelp(Scene&) {
    App().ActiveCollection = {"db\\Help.db", "gif\\help.gif", snedaria::kBlue, snedaria::kWhite, false};
    Show(Form2);
}

const std::vector<WiringRow> kCollectionWindow = {
    {"Outline1_ClickOnATitle", ShowHelp, [] { return Form2->Outline1; }, ClickEntry(1),
     [](Scene&) {
         return Both(Shown(Form4, "the article window"),
                     PlayerGot(Form2->MediaPlayer1.get(), "wav\\whip.wav"));
     }},
    {"BitBtn2_PictureButton", ShowHelp, [] { return Form2->BitBtn2; }, Click(),
     [](Scene&) { return Both(Hidden(Form2->Outline1, "the list"), Hidden(Form2->BitBtn1, "\"Ok\"")); }},
    {"BitBtn1_Ok", ShowHelp, [] { return Form2->BitBtn1; }, Click(),
     [](Scene&) { return Hidden(Form2, "the collection window"); }},
    {"Esc", ShowHelp, [] { return Form2; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form2, "the collection window"); }},
    // The picture button hid the list and "Ok" with it; Esc still leaves.
    {"Esc_WithTheListHidden",
     [](Scene& scene) {
         ShowHelp(scene);
         Form2->BitBtn2Click();
     },
     [] { return Form2; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form2, "the collection window"); }},
    {"Enter_OnATitle",
     [](Scene& scene) {
         ShowHelp(scene);
         Form2->Outline1->SelectItem(2);
     },
     [] { return Form2->Outline1; }, Key(Qt::Key_Return),
     [](Scene&) {
         return Both(
             Shown(Form4, "the article window"),
             Seen(App().ActiveArticleTitle == Cp<"Как печатать">(), "the chosen title is the article's"));
     }},
};
INSTANTIATE_TEST_SUITE_P(TForm2, LibraryWiring, ::testing::ValuesIn(kCollectionWindow), RowName);

TEST_F(LibraryWiring, EveryForm2ButtonHasARow) {
    ExpectEveryButtonHasARow(Form2, kCollectionWindow);
}

// An article of the help, as a click on its title shows it.
void ShowArticle(Scene&) {
    App().ActiveCollection = {"db\\Help.db", "gif\\help.gif", snedaria::kBlue, snedaria::kWhite, false};
    App().ActiveArticleTitle = Cp<"Как искать">();
    Show(Form4);
}

const std::vector<WiringRow> kArticleWindow = {
    {"BitBtn2_InPrint", ShowArticle, [] { return Form4->BitBtn2; }, Click(),
     [](Scene&) {
         const auto& queue = App().PrintQueue;
         return Seen(queue.Count == 1 && queue.Title[0] == Cp<"Как искать">() &&
                         queue.SourceFile[0] == "db\\Help.db",
                     "the article is queued from its collection");
     }},
    {"BitBtn1_Ok", ShowArticle, [] { return Form4->BitBtn1; }, Click(),
     [](Scene&) { return Hidden(Form4, "the article window"); }},
    {"Esc", ShowArticle, [] { return Form4; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form4, "the article window"); }},
    // The window opens on "Ok": Enter closes it and adds no line to the article's text.
    {"Enter", ShowArticle, [] { return Form4; }, Key(Qt::Key_Return),
     [](Scene&) {
         return Both(Hidden(Form4, "the article window"),
                     Seen(!Form4->Memo1->toPlainText().endsWith(u'\n'), "the text has no new line"));
     }},
};
INSTANTIATE_TEST_SUITE_P(TForm4, LibraryWiring, ::testing::ValuesIn(kArticleWindow), RowName);

TEST_F(LibraryWiring, EveryForm4ButtonHasARow) {
    ExpectEveryButtonHasARow(Form4, kArticleWindow);
}

// The tips window shown, its memo emptied after the activation's pick, so that the next pick shows.
// The data folder's Secret.db holds one tip.
void ShowTips(Scene&) {
    Show(Form5);
    Form5->Memo1->SetLines({});
}
::testing::AssertionResult TipShown(Scene&) {
    return Seen(Form5->Memo1->Lines() == std::vector<std::string>{Cp<"Совет">(), Cp<"текст">()},
                "the tip is shown");
}

const std::vector<WiringRow> kTipsWindow = {
    {"BitBtn1_Next", ShowTips, [] { return Form5->BitBtn1; }, Click(), TipShown},
    {"BitBtn2_Ok", ShowTips, [] { return Form5->BitBtn2; }, Click(),
     [](Scene&) { return Hidden(Form5, "the tips window"); }},
    {"Enter", ShowTips, [] { return Form5; }, Key(Qt::Key_Return),
     [](Scene&) { return Hidden(Form5, "the tips window"); }},
    {"Esc", ShowTips, [] { return Form5; }, Key(Qt::Key_Escape),
     [](Scene&) { return Hidden(Form5, "the tips window"); }},
};
INSTANTIATE_TEST_SUITE_P(TForm5, LibraryWiring, ::testing::ValuesIn(kTipsWindow), RowName);

TEST_F(LibraryWiring, EveryForm5ButtonHasARow) {
    ExpectEveryButtonHasARow(Form5, kTipsWindow);
}

} // namespace
