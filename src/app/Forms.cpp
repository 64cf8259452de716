#include "app/Forms.h"

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "core/AppState.h"
#include "films/FilmWindow.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "library/RecipeIndex.h"
#include "library/TipsWindow.h"
#include "platform/WindowLayout.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "userbook/CookbookWindow.h"

#include <QTimer>

#include <memory>
#include <vector>

TForm1* Form1 = nullptr;
TForm20* Form20 = nullptr;
TForm5* Form5 = nullptr;
TForm2* Form2 = nullptr;
TForm4* Form4 = nullptr;
TForm6* Form6 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TViewF* ViewF = nullptr;
TFilm_f* Film_f = nullptr;
TFormOZ* FormOZ = nullptr;

namespace {

// The windows in the order they were created, owned here; the handles above only point at them.
std::vector<std::unique_ptr<QWidget>>& CreatedWindows() {
    static std::vector<std::unique_ptr<QWidget>> windows;
    return windows;
}

template <class Window> void Create(Window*& handle) {
    auto window = std::make_unique<Window>();
    handle = window.get();
    CreatedWindows().push_back(std::move(window));
}

} // namespace

void CreateForms() {
    Create(Form1);
    Create(Form20);
    Create(Form5);
    Create(Form2);
    Create(Form4);
    Create(Form6);
    Create(Form9);
    Create(Form10);
    Create(ViewF);
    Create(Film_f);
    Create(FormOZ);
    // A window that opens another says so; the windows are wired here, where all of them are known.
    QObject::connect(Form2, &TForm2::ArticleWanted, Form4, [] { OpenWindow(Form4); });
    // Once the main window is up, the recipe lookups' index is built beside it, so that the first
    // recipe opened costs no more than the next; a lookup made meanwhile waits for its file.
    QTimer::singleShot(0, Form1,
                       [] { snedaria::RecipeIndex::Shared().PrepareInBackground(snedaria::App().DataRoot); });
}

void DestroyForms() {
    snedaria::RecipeIndex::Shared().StopPreparing();
    // The last one created goes first, the main window last.
    auto& windows = CreatedWindows();
    while (!windows.empty())
        windows.pop_back();
    FormOZ = nullptr;
    Film_f = nullptr;
    ViewF = nullptr;
    Form10 = nullptr;
    Form9 = nullptr;
    Form6 = nullptr;
    Form4 = nullptr;
    Form2 = nullptr;
    Form5 = nullptr;
    Form20 = nullptr;
    Form1 = nullptr;
}
