// window-shots OUT_DIR: every window of the program on the shipped data, drawn on the headless
// platform and saved as OUT_DIR/<window>.png, so that two builds can be compared picture by picture
// (scripts/compare-windows). Not a test: it checks nothing itself.
#include "app/AboutWindow.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "cooking/CookModeWindow.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/PrintQueue.h"
#include "core/Random.h"
#include "films/FilmWindow.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "library/RecipePanel.h"
#include "library/TipsWindow.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Outline.h"
#include "printing/PrintDocument.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "reference/ReferenceNotebook.h"
#include "shopping/ScaledRecipeWindow.h"
#include "shopping/ShoppingListWindow.h"
#include "userbook/CookbookWindow.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Save(QWidget* window, const fs::path& dir, const char* name) {
    Settle();
    const fs::path file = dir / (std::string(name) + ".png");
    if (!window->grab().save(QString::fromStdString(file.string()))) {
        std::cerr << "window-shots: cannot write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: window-shots OUT_DIR\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out);
    const std::string home = (out / "home").string();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);

    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("System"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    fs::current_path(SNEDARIA_SHIPPED_DATA);
    snedaria::SeedRandom(1);
    MessageAnswerer answers{{TModalResult::mrNo}};

    CreateForms();
    bool ok = true;
    Form1->show();
    ok &= Save(Form1, out, "main");
    Form1->Outline1->SelectItem(3);
    Form1->Outline1Click();
    ok &= Save(Form1, out, "main-recipe");
    // The recipe text's menu: the recipe cooked step by step with two timers running, and worked
    // out for eight servings.
    const auto choose = [](const QString& command) {
        for (QAction* action : Form1->Panel7->TextMenu()->actions())
            if (action->text() == command)
                action->trigger();
    };
    choose(QStringLiteral("&Готовлю по шагам"));
    CookModeWindow* cook = Form1->CookMode();
    cook->SetClock([] { return CookModeWindow::Clock::time_point{}; });
    for (int timers = 0; timers < 2 && cook->StepNumber() <= cook->StepCount();) {
        if (!cook->TimerButtonTexts().isEmpty()) {
            cook->StartTimer(0);
            ++timers;
        }
        if (timers < 2 && cook->StepNumber() == cook->StepCount())
            break;
        if (timers < 2)
            cook->NextStep();
    }
    ok &= Save(cook, out, "cook-mode");
    cook->hide();
    choose(QStringLiteral("&Пересчитать на другое число порций"));
    Form1->ScaledCopy()->SetServings(8);
    ok &= Save(Form1->ScaledCopy(), out, "scaled-copy");
    Form1->ScaledCopy()->hide();
    Form1->BitBtn1Click();
    Form1->Image6Click();
    for (int page = 0; page < 3; ++page) {
        Form1->Panel8->TabbedNotebook1->setCurrentIndex(page);
        const std::string name = "main-notebook-" + std::to_string(page);
        ok &= Save(Form1, out, name.c_str());
    }
    Form1->Panel8->Image11Click(); // the modern table, under the old one
    ok &= Save(Form1, out, "main-notebook-modern");
    Form1->Image6Click();
    Form1->BitBtn4Click();
    ok &= Save(Form1, out, "main-search");

    struct Shot {
        QWidget* window;
        const char* name;
    };
    for (const Shot& shot :
         {Shot{Form20, "opening"}, Shot{Form5, "tips"}, Shot{Form2, "collection"}, Shot{Form4, "article"},
          Shot{Form6, "cookbook"}, Shot{Form9, "print-manager"}, Shot{Form10, "about"},
          Shot{ViewF, "picture"}, Shot{Film_f, "film"}, Shot{FormOZ, "ratings"}}) {
        shot.window->show();
        ok &= Save(shot.window, out, shot.name);
        shot.window->hide();
    }
    // The shopping list of a weekday dinner: borscht for eight, cutlets and mashed potatoes for four.
    for (const char* title :
         {"Борщ украинский", "Котлеты домашние", "Картофельное пюре", "Блины на молоке"}) {
        const std::string cp = snedaria::Utf8ToCp1251(title);
        if (auto source = snedaria::RecipeSourceOf("", cp))
            snedaria::AddToPrintQueue(snedaria::App().PrintQueue, cp, *source);
    }
    Form9->show();
    Form9->FormCreate();
    Form9->ShoppingListButtonClick();
    if (ShoppingListWindow* list = Form9->ShoppingList()) {
        ok &= Save(list, out, "shopping-list");
        list->hide();
    }
    Form9->hide();
    DestroyForms();
    TMediaPlayer::ShutDownAudio();
    std::error_code ec;
    fs::remove_all(home, ec);
    return ok ? 0 : 1;
}
