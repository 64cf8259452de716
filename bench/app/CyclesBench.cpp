// The memory of repeated searches: 100 cycles of a full-text search through the search panel and
// «Вернуть», which brings the full contents back, on the main window over a generated cookbook. The
// memory the process holds (resident set and heap in use) after the first cycle and after the last
// one, and what the cycles in between took each. The floor is the first cycle: memory that does
// not come back grows from there.
//   SNEDARIA_BENCH_RECIPES=100000 cycles_bench [CYCLES]
#include "Cookbook.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "core/AppState.h"
#include "library/RecipeIndex.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "search/SearchPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double HeapMb() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 100;
    bench::Cookbook book(bench::RecipesWanted(), false);
    const std::string home = (book.Root() / "home").string();
    setenv("HOME", home.c_str(), 1);
    if (::chdir(book.Root().c_str()) != 0)
        return 1;
    QApplication app(argc, argv);
    MessageAnswerer answers({TModalResult::mrYes});
    CreateForms();
    QApplication::processEvents();
    Form1->Panel1->SearchPauseMs = 0;
    // The index the program prepares beside its window, finished before the first cycle, so that
    // its memory counts in the first cycle's figure and not as growth.
    snedaria::RecipeIndex::Shared().StopPreparing();
    snedaria::RecipeIndex::Shared().Prepare(snedaria::App().DataRoot);

    struct Needle {
        const char* text;
        const char* what;
    } needles[] = {{"грибами", "one recipe in twelve"}, {"Приготовление", "every recipe"}};
    for (const Needle& needle : needles) {
        std::vector<double> resident, heap;
        const auto begin = std::chrono::steady_clock::now();
        int found = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            Form1->BitBtn4Click(); // the panel
            Form1->Panel1->RadioButton2->setChecked(true);
            Form1->Panel1->Edit1->setText(QString::fromUtf8(needle.text));
            Form1->Panel1->BitBtn11Click();
            found = Form1->Outline1->ItemCount();
            Form1->BitBtn4Click(); // «Вернуть»
            QApplication::processEvents();
            resident.push_back(ResidentMb());
            heap.push_back(HeapMb());
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("full text \"%s\" (%s, %d found), %d cycles at %zu recipes, load average %.2f:\n",
                    needle.text, needle.what, found, cycles, book.Recipes().size(), bench::LoadAverage());
        std::printf(
            "  resident  after the first %7.1f MB, after the last %7.1f MB: %+6.1f MB (highest %7.1f)\n",
            resident.front(), resident.back(), resident.back() - resident.front(),
            *std::max_element(resident.begin(), resident.end()));
        std::printf("  heap used after the first %7.1f MB, after the last %7.1f MB: %+6.1f MB\n",
                    heap.front(), heap.back(), heap.back() - heap.front());
        std::printf("  %.0f ms a cycle\n", 1000 * seconds / cycles);
    }
    std::fflush(stdout);
    DestroyForms();
    return 0;
}
