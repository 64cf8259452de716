// Lookups, printing, ratings and the long lists over a generated cookbook (SNEDARIA_BENCH_RECIPES,
// 100,000 unless set), each
// against the floor measured in the same run, and against the way the program did it before where
// that way is kept here for the comparison:
//   - opening the last recipe of the main database, as a function call: the kept index, the first
//     lookup once the index is prepared (as the program prepares it beside its window), the first
//     lookup with no index (the index built on the click), the line-by-line reading of every file
//     as before, and the floor of reading just the record's bytes from where it is;
//   - printing 10 queued recipes to PDF, against reading the 10 records' bytes plus the same PDF;
//   - sorting 10,000 ratings by date and by mark, against one read of the file (and the sort by
//     passes as before);
//   - refilling a list box with 10,000 titles, all at once and one at a time as before;
//   - the contents tree of 100,000 entries, as the model and as a QTreeWidget of items as before
//     (which is also the floor of a plain Qt tree), with the memory each takes.
//   library_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "Cookbook.h"
#include "Ratios.h"

#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "library/ContentsList.h"
#include "library/RecipeFiles.h"
#include "library/RecipeIndex.h"
#include "platform/ListBox.h"
#include "platform/Outline.h"
#include "platform/PrinterOutput.h"
#include "platform/QtText.h"
#include "printing/PrintDocument.h"
#include "printing/PrintJob.h"
#include "ratings/RatingsFile.h"

#include <QApplication>
#include <QPainter>
#include <QTreeWidget>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using bench::Cookbook;

Cookbook& Book() {
    static Cookbook book(bench::RecipesWanted());
    return book;
}

// The bytes the heap holds for this process now.
double Resident() {
    return static_cast<double>(mallinfo2().uordblks);
}

// ---- opening a recipe ----

// The lookups as the program made them before the index: every file read from its start.
std::optional<snedaria::RecipeRecord> OpenByReadingEverything(const std::string& root,
                                                              const std::string& title) {
    using snedaria::LineReader;
    {
        LineReader list(root + "list.lst");
        while (!list.Eof())
            if (list.ReadLine() == title)
                return std::nullopt;
    }
    std::string base = "base.dba";
    for (const auto& shelf : bench::kShelves) {
        if (!shelf.index)
            continue;
        LineReader index(root + "inf\\" + shelf.index);
        bool found = false;
        while (!index.Eof() && !found)
            found = index.ReadLine() == title;
        if (found) {
            base = shelf.database;
            break;
        }
    }
    LineReader db(root + "db\\" + base);
    while (!db.Eof()) {
        if (db.ReadLine() != snedaria::kStartLine || db.ReadLine() != title)
            continue;
        snedaria::RecipeRecord record;
        record.picture = db.ReadLine();
        record.pictureMarkBlank = snedaria::IsBlank(db.ReadLine());
        db.ReadLine();
        for (int i = 0; i < snedaria::kMaxRecordLines; ++i) {
            std::string line = db.ReadLine();
            if (line == snedaria::kStopLine)
                break;
            if (!snedaria::IsBlank(line))
                record.body.push_back(line);
        }
        return record;
    }
    return std::nullopt;
}

std::optional<snedaria::RecipeRecord> Open(const std::string& root, const std::string& title) {
    if (snedaria::FindCollectionEntry(root, title))
        return std::nullopt;
    auto base = snedaria::FindRecipeBase(root, title);
    if (!base)
        return std::nullopt;
    return snedaria::ReadRecipeRecord(root + "db\\" + *base, title);
}

void BM_OpenRecipe_Index(benchmark::State& state) {
    const auto& last = Book().LastOfBase();
    Open(Book().DataRoot(), last.title);
    std::size_t lines = 0;
    for (auto _ : state)
        lines = Open(Book().DataRoot(), last.title)->body.size();
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_OpenRecipe_FirstAfterStart(benchmark::State& state) {
    const auto& last = Book().LastOfBase();
    for (auto _ : state) {
        snedaria::RecipeIndex::Shared().Clear();
        benchmark::DoNotOptimize(Open(Book().DataRoot(), last.title));
    }
}

void BM_OpenRecipe_ReadingEverything(benchmark::State& state) {
    const auto& last = Book().LastOfBase();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenByReadingEverything(Book().DataRoot(), last.title));
}

// Where the record of `title` begins (its title line) and ends (its stop line) in a database, found
// by a walk before the timing, so that a floor can read just those bytes.
std::pair<std::uint64_t, std::uint64_t> RecordPlace(const std::string& database, const std::string& title) {
    snedaria::InputFile file(database, snedaria::kWalkedFileBytes);
    std::uint64_t at = 0, end = 0;
    bool titleNext = false;
    snedaria::WalkLines([&](char* to, std::size_t size) { return file.Read(to, size); },
                        [&](std::string_view line, std::uint64_t from, std::uint64_t next) {
                            if (at == 0 && titleNext && line == title)
                                at = from;
                            else if (at != 0 && line == snedaria::kStopLine) {
                                end = next;
                                return false;
                            }
                            titleNext = !titleNext && line == snedaria::kStartLine;
                            return true;
                        });
    return {at, end};
}

// The bytes of a record read from where it begins, as a program that knows the place does.
std::size_t ReadRecordBytes(const std::string& database, std::pair<std::uint64_t, std::uint64_t> place) {
    const int fd = ::open(database.c_str(), O_RDONLY | O_CLOEXEC);
    std::string record(place.second - place.first, '\0');
    benchmark::DoNotOptimize(::pread(fd, record.data(), record.size(), static_cast<off_t>(place.first)));
    ::close(fd);
    return snedaria::SplitLines(std::move(record)).size();
}

// The floor: the record's bytes read from where it begins.
void BM_OpenRecipe_FloorReadRecord(benchmark::State& state) {
    const auto& last = Book().LastOfBase();
    const std::string path = (Book().Root() / "db" / "Base.Dba").string();
    const auto place = RecordPlace(path, last.title);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRecordBytes(path, place));
}

// The first open after start once the index has been prepared beside the window (as the program
// does from its start), the preparation itself untimed.
void BM_OpenRecipe_FirstAfterPrepare(benchmark::State& state) {
    const auto& last = Book().LastOfBase();
    for (auto _ : state) {
        state.PauseTiming();
        snedaria::RecipeIndex::Shared().Clear();
        snedaria::RecipeIndex::Shared().Prepare(Book().DataRoot());
        state.ResumeTiming();
        benchmark::DoNotOptimize(Open(Book().DataRoot(), last.title));
    }
}

// ---- printing ----

// Ten recipes, one of them the last of the main database, the others from every database.
snedaria::PrintQueueState Queue() {
    snedaria::PrintQueueState queue;
    const auto& recipes = Book().Recipes();
    std::vector<const bench::Recipe*> picked{&Book().LastOfBase()};
    for (std::size_t i = recipes.size() / 10; picked.size() < 10; i += recipes.size() / 11)
        picked.push_back(&recipes[i % recipes.size()]);
    for (const auto* r : picked) {
        queue.Title[queue.Count] = r->title;
        queue.SourceFile[queue.Count] = Book().DataRoot() + "db\\" + r->database;
        ++queue.Count;
    }
    return queue;
}

// The print manager's drawing of the prepared lines into a PDF file (removed again, so that every
// round writes the same first file name).
void DrawPdf(const std::vector<snedaria::PrintLine>& lines) {
    PdfPrintingOnly pdfOnly;
    const PrintTarget target =
        snedaria::PrintLines(lines, QFont(QStringLiteral("DejaVu Sans")), 14, Book().Root());
    std::error_code ec;
    std::filesystem::remove(target.pdfFile, ec);
}

void BM_Print10_Index(benchmark::State& state) {
    const auto queue = Queue();
    snedaria::PreparePrint(queue, (Book().Root() / "temp.###").string());
    for (auto _ : state)
        DrawPdf(snedaria::PreparePrint(queue, (Book().Root() / "temp.###").string()));
}

void BM_Print10_FirstAfterStart(benchmark::State& state) {
    const auto queue = Queue();
    for (auto _ : state) {
        snedaria::RecipeIndex::Shared().Clear();
        DrawPdf(snedaria::PreparePrint(queue, (Book().Root() / "temp.###").string()));
    }
}

// The least reading a print needs: each of the ten records' bytes from where it begins.
void BM_Print10_FloorReadRecords(benchmark::State& state) {
    const auto queue = Queue();
    std::vector<std::pair<std::string, std::pair<std::uint64_t, std::uint64_t>>> records;
    for (int i = 0; i < queue.Count; ++i) {
        const std::string path = snedaria::ResolvePath(queue.SourceFile[i]).string();
        records.emplace_back(path, RecordPlace(path, queue.Title[i]));
    }
    for (auto _ : state)
        for (const auto& [path, place] : records)
            benchmark::DoNotOptimize(ReadRecordBytes(path, place));
}

void BM_Print10_FloorPdf(benchmark::State& state) {
    const auto lines = snedaria::PreparePrint(Queue(), (Book().Root() / "temp.###").string());
    for (auto _ : state)
        DrawPdf(lines);
}

// ---- ratings ----

struct RatingsFolder {
    fs::path dir;
    std::string bytes;
    RatingsFolder() {
        dir = Book().Root() / "ratings";
        fs::create_directories(dir);
        std::mt19937 random(7);
        std::vector<std::string> lines{" "};
        const auto& recipes = Book().Recipes();
        for (int i = 0; i < 10000; ++i) {
            lines.push_back("-Start-");
            lines.push_back(recipes[(static_cast<std::size_t>(i) * 7919) % recipes.size()].title);
            lines.push_back(std::to_string(1 + random() % 5));
            lines.push_back(std::to_string(1 + random() % 31));
            lines.push_back(snedaria::MonthNames()[random() % 12]);
            lines.push_back("-End-");
        }
        bytes = snedaria::JoinLines(lines);
        std::ofstream(dir / "Ozenka.inf", std::ios::binary) << bytes;
    }
    std::string WorkDir() const { return dir.string() + "/"; }
};

const RatingsFolder& Ratings() {
    static RatingsFolder folder;
    return folder;
}

// The sort as it was before: the file's lines, then one pass over the records for each mark or, by
// date, for each month and within it each day.
std::vector<std::string> SortByPasses(const std::string& name, snedaria::SortOrder order) {
    const auto lines = snedaria::ReadAllLines(name);
    auto at = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    struct Record {
        std::string title, mark, day, month;
    };
    std::vector<Record> records;
    const std::size_t taken = order == snedaria::SortOrder::ByMark ? 2 : 4;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "-Start-")
            continue;
        records.push_back({at(i + 1), at(i + 2), at(i + 3), at(i + 4)});
        i += taken;
    }
    std::vector<std::string> titles;
    if (order == snedaria::SortOrder::ByMark) {
        std::vector<int> marks;
        for (int v = 5; v >= 1; --v)
            for (std::size_t k = 0; k < records.size(); ++k) {
                if (v == 5)
                    marks.push_back(snedaria::RatingNumber(records[k].mark));
                if (marks[k] == v)
                    titles.push_back(records[k].title);
            }
    } else {
        for (int m = 1; m <= 12; ++m) {
            std::vector<int> days;
            std::vector<std::size_t> inMonth;
            for (std::size_t k = 0; k < records.size(); ++k)
                if (snedaria::MonthNumber(records[k].month) == m)
                    inMonth.push_back(k);
            for (int d = 1; d <= 31; ++d)
                for (std::size_t j = 0; j < inMonth.size(); ++j) {
                    if (d == 1)
                        days.push_back(snedaria::RatingNumber(records[inMonth[j]].day));
                    if (days[j] == d)
                        titles.push_back(records[inMonth[j]].title);
                }
        }
    }
    return titles;
}

void BM_RatingsSort(benchmark::State& state, snedaria::SortOrder order) {
    snedaria::RatingsFile file(Ratings().WorkDir());
    std::size_t n = 0;
    for (auto _ : state)
        n = file.SortRatings(order).titles.size();
    state.counters["titles"] = static_cast<double>(n);
}

void BM_RatingsSortByPasses(benchmark::State& state, snedaria::SortOrder order) {
    const std::string name = Ratings().WorkDir() + "Ozenka.inf";
    for (auto _ : state)
        benchmark::DoNotOptimize(SortByPasses(name, order).size());
}

void BM_RatingsFloorReadFile(benchmark::State& state) {
    const std::string name = Ratings().WorkDir() + "Ozenka.inf";
    for (auto _ : state)
        benchmark::DoNotOptimize(snedaria::ReadFileBytes(name).size());
}

// The file's lines read once, each a string, as every reader of the file does.
void BM_RatingsFloorReadLines(benchmark::State& state) {
    const std::string name = Ratings().WorkDir() + "Ozenka.inf";
    for (auto _ : state)
        benchmark::DoNotOptimize(snedaria::ReadAllLines(name).size());
}

// ---- lists ----

std::vector<std::string> RatingTitles() {
    return snedaria::RatingsFile(Ratings().WorkDir()).ReadRatingTitles().titles;
}

void BM_ListRefill_AtOnce(benchmark::State& state) {
    const auto titles = RatingTitles();
    QWidget window;
    auto* list = new TListBox(&window);
    list->setGeometry(0, 0, 260, 164);
    window.show();
    // The time is until every row is placed; the stall is the longest the window waits for its
    // next event meanwhile: the refill, or one batch of rows.
    double stall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        list->SetItems(titles);
        for (;;) {
            QApplication::processEvents();
            const auto t1 = std::chrono::steady_clock::now();
            stall = std::max(stall, std::chrono::duration<double, std::milli>(t1 - t0).count());
            t0 = t1;
            if (list->visualItemRect(list->item(list->count() - 1)).isValid())
                break;
        }
    }
    state.counters["stall_ms"] = stall;
}

// The list box as it was before: rows added one at a time, all measured at once.
void BM_ListRefill_OneAtATime(benchmark::State& state) {
    const auto titles = RatingTitles();
    QWidget window;
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 260, 164);
    window.show();
    double stall = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        list->clear();
        for (const auto& t : titles)
            list->addItem(FromCp(t));
        while (!list->visualItemRect(list->item(list->count() - 1)).isValid())
            QApplication::processEvents();
        stall = std::max(
            stall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["stall_ms"] = stall;
}

std::vector<OutlineItem> ContentsItems() {
    std::vector<OutlineItem> items;
    const auto list = snedaria::ReadContentsList((Book().Root() / "base.lst").string());
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back({list.parent[i], std::string(list.Text(i))});
    return items;
}

// The contents list from its file into the tree, as the start-up and «Вернуть» do it, with the heap
// it leaves held: per entry and against the file's size.
void BM_ContentsTree_Model(benchmark::State& state) {
    const std::string name = (Book().Root() / "base.lst").string();
    const double fileBytes = static_cast<double>(fs::file_size(name));
    double grown = 0, peak = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = Resident();
        {
            QWidget window;
            auto* tree = new TOutline(&window);
            tree->setGeometry(0, 0, 347, 346);
            window.show();
            auto list = snedaria::ReadContentsList(name);
            entries = list.size();
            peak = Resident() - before;
            tree->SetPackedItems(std::move(list.text), std::move(list.start), std::move(list.parent));
            QApplication::processEvents();
            grown = Resident() - before;
        }
    }
    state.counters["MB"] = grown / 1e6;
    state.counters["B_per_entry"] = grown / static_cast<double>(entries);
    state.counters["x_file"] = grown / fileBytes;
    state.counters["list_x_file"] = peak / fileBytes;
}

// The tree as it was built before, an item with its icon per entry: also the floor of a plain Qt
// window with 100,000 tree items.
void BM_ContentsTree_TreeWidgetItems(benchmark::State& state) {
    const auto items = ContentsItems();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkRed);
    const QIcon icon(pixmap);
    double grown = 0;
    for (auto _ : state) {
        const double before = Resident();
        {
            QWidget window;
            auto* tree = new QTreeWidget(&window);
            tree->setHeaderHidden(true);
            tree->setUniformRowHeights(true);
            tree->setGeometry(0, 0, 347, 346);
            window.show();
            std::vector<QTreeWidgetItem*> nodes;
            nodes.reserve(items.size());
            for (const auto& item : items) {
                auto* node =
                    item.parent > 0 ? new QTreeWidgetItem(nodes[item.parent - 1]) : new QTreeWidgetItem(tree);
                node->setText(0, FromCp(item.text));
                node->setData(0, Qt::UserRole, static_cast<int>(nodes.size()) + 1);
                nodes.push_back(node);
            }
            for (auto* node : nodes)
                node->setIcon(0, icon);
            QApplication::processEvents();
            grown = Resident() - before;
        }
    }
    state.counters["MB"] = grown / 1e6;
}

} // namespace

#define MS(b) b->Unit(benchmark::kMillisecond)->UseRealTime()
MS(BENCHMARK(BM_OpenRecipe_Index));
MS(BENCHMARK(BM_OpenRecipe_FirstAfterStart));
MS(BENCHMARK(BM_OpenRecipe_FirstAfterPrepare)->Iterations(20));
MS(BENCHMARK(BM_OpenRecipe_ReadingEverything));
MS(BENCHMARK(BM_OpenRecipe_FloorReadRecord));
MS(BENCHMARK(BM_Print10_Index));
MS(BENCHMARK(BM_Print10_FirstAfterStart));
MS(BENCHMARK(BM_Print10_FloorReadRecords));
MS(BENCHMARK(BM_Print10_FloorPdf));
MS(BENCHMARK_CAPTURE(BM_RatingsSort, date, snedaria::SortOrder::ByDate));
MS(BENCHMARK_CAPTURE(BM_RatingsSortByPasses, date, snedaria::SortOrder::ByDate));
MS(BENCHMARK_CAPTURE(BM_RatingsSort, mark, snedaria::SortOrder::ByMark));
MS(BENCHMARK_CAPTURE(BM_RatingsSortByPasses, mark, snedaria::SortOrder::ByMark));
MS(BENCHMARK(BM_RatingsFloorReadFile));
MS(BENCHMARK(BM_RatingsFloorReadLines));
MS(BENCHMARK(BM_ListRefill_AtOnce));
MS(BENCHMARK(BM_ListRefill_OneAtATime));
MS(BENCHMARK(BM_ContentsTree_Model)->Iterations(3));
MS(BENCHMARK(BM_ContentsTree_TreeWidgetItems)->Iterations(3));

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Book();
    Ratings();
    Cookbook::LetSettle();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nmedians and spreads (ms):\n");
    for (const auto& [name, runs] : reporter.samples)
        reporter.PrintSpread(name);
    std::printf("\nratios of medians:\n");
    std::printf("  (the open and print rows time the lookups as function calls, not the screen)\n");
    reporter.PrintRatio("BM_OpenRecipe_Index", "BM_OpenRecipe_FloorReadRecord");
    reporter.PrintRatio("BM_OpenRecipe_FirstAfterPrepare", "BM_OpenRecipe_FloorReadRecord");
    reporter.PrintRatio("BM_OpenRecipe_FirstAfterPrepare", "BM_OpenRecipe_Index");
    reporter.PrintRatio("BM_OpenRecipe_FirstAfterStart", "BM_OpenRecipe_FloorReadRecord");
    reporter.PrintRatio("BM_OpenRecipe_ReadingEverything", "BM_OpenRecipe_FloorReadRecord");
    std::printf("  the peer (AnyMeal): not run (not on this machine)\n");
    const double floorPrint =
        reporter.Time("BM_Print10_FloorReadRecords") + reporter.Time("BM_Print10_FloorPdf");
    reporter.PrintRatio("BM_Print10_Index", floorPrint, "reading the 10 records + the PDF");
    reporter.PrintRatio("BM_Print10_FirstAfterStart", floorPrint, "reading the 10 records + the PDF");
    reporter.PrintRatio("BM_RatingsSort/date", "BM_RatingsFloorReadFile");
    reporter.PrintRatio("BM_RatingsSortByPasses/date", "BM_RatingsFloorReadFile");
    reporter.PrintRatio("BM_RatingsSort/mark", "BM_RatingsFloorReadFile");
    reporter.PrintRatio("BM_RatingsSortByPasses/mark", "BM_RatingsFloorReadFile");
    reporter.PrintRatio("BM_RatingsSort/date", "BM_RatingsFloorReadLines");
    reporter.PrintRatio("BM_RatingsSortByPasses/date", "BM_RatingsFloorReadLines");
    reporter.PrintRatio("BM_ListRefill_AtOnce", "BM_ListRefill_OneAtATime");
    std::printf("  list refill, longest wait of the window: %.1f ms in batches, %.1f ms one at a time\n",
                reporter.Counter("BM_ListRefill_AtOnce", "stall_ms"),
                reporter.Counter("BM_ListRefill_OneAtATime", "stall_ms"));
    reporter.PrintRatio("BM_ContentsTree_Model", "BM_ContentsTree_TreeWidgetItems");
    std::printf("  contents tree memory: model %.1f MB, tree widget items %.1f MB\n",
                reporter.Counter("BM_ContentsTree_Model", "MB"),
                reporter.Counter("BM_ContentsTree_TreeWidgetItems", "MB"));
    std::printf("  contents list in the tree: %.1f bytes an entry, %.2f x the file (the list read: %.2f x)\n",
                reporter.Counter("BM_ContentsTree_Model", "B_per_entry"),
                reporter.Counter("BM_ContentsTree_Model", "x_file"),
                reporter.Counter("BM_ContentsTree_Model", "list_x_file"));
    benchmark::Shutdown();
    return 0;
}
