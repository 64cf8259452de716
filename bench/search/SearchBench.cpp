// The full-text and ingredient walks over a cookbook of more than 100 MB, against `grep -c -F` over
// the same databases and a plain read of them in the same run. grep gets the text in CP1251, as the
// databases hold it. The cookbook is made of realistic records with variations, in a temporary folder
// that is removed at the end.
//   search_bench [--benchmark_min_time=...]     (SNEDARIA_BENCH_MB sets the size, default 110)
#include "Cookbook.h"
#include "Grep.h"
#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "search/SearchWalk.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;

// The titles are made of the same words as the generated cookbook of the other benchmarks.
using bench::kDishes;
using bench::kKinds;

const char* const kIngredientLines[] = {"Лук репчатый — %d шт.",
                                        "Морковь — %d шт.",
                                        "Картофель — %d г",
                                        "Мука пшеничная — %d г",
                                        "Масло сливочное — %d г",
                                        "Сметана — %d г",
                                        "Яйца — %d шт.",
                                        "Говядина — %d г",
                                        "Свинина — %d г",
                                        "Рыба морская (филе) — %d г",
                                        "Капуста белокочанная — %d г",
                                        "Чеснок — %d зубчика",
                                        "Соль, перец — по вкусу",
                                        "Сахар — %d ст. ложки",
                                        "Молоко — %d мл",
                                        "Помидоры — %d шт.",
                                        "Укроп, петрушка — %d г",
                                        "Яблоки — %d шт.",
                                        "Рис — %d г",
                                        "Курица — %d г",
                                        "Сыр твердый — %d г"};
const char* const kSteps[] = {
    "Лук очистить, нарезать полукольцами и обжарить на масле до золотистого цвета.",
    "Морковь натереть на крупной терке и добавить к луку, тушить 5 минут.",
    "Мясо промыть, обсушить, нарезать небольшими кусочками и посолить.",
    "Картофель очистить, нарезать кубиками и отварить в подсоленной воде до готовности.",
    "Муку просеять, смешать с яйцами и молоком, замесить однородное тесто.",
    "Тесто накрыть полотенцем и оставить в теплом месте на 30 минут.",
    "Форму смазать маслом, выложить начинку ровным слоем, сверху полить сметаной.",
    "Выпекать в духовке при средней температуре около 40 минут.",
    "Перед подачей посыпать мелко нарубленной зеленью.",
    "Рыбу очистить от чешуи, выпотрошить, нарезать порционными кусками.",
    "Капусту нашинковать, перетереть с солью, добавить морковь и яблоки.",
    "Все перемешать, довести до кипения и варить на слабом огне 20 минут.",
    "Подавать горячим, со сметаной или соусом по вкусу.",
    "Рис промыть в нескольких водах, залить кипятком и варить до мягкости.",
    "Чеснок пропустить через пресс, смешать с майонезом и зеленью."};

std::string Format(const char* utf8, int value) {
    char line[512];
    std::snprintf(line, sizeof line, utf8, value);
    return Utf8ToCp1251(line);
}

// One database of about `bytes` bytes, in CP1251 with CR LF.
std::string MakeDatabase(std::size_t bytes, std::mt19937& random) {
    auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
    const std::string start = "@@@@@-START-@@@@@\r\n", list = "#####-LIST-######\r\n",
                      stop = "@@@@@-STOP-@@@@@@\r\n";
    std::string out;
    out.reserve(bytes + 4096);
    for (int n = 1; out.size() < bytes; ++n) {
        out += start;
        out +=
            Utf8ToCp1251(std::string(pick(kDishes)) + " " + pick(kKinds) + " №" + std::to_string(n)) + "\r\n";
        const bool picture = random() % 3 == 0;
        if (picture) {
            out += 'r';
            out += std::to_string(n);
            out += ".gif";
        }
        out += "\r\n";
        out += picture ? "*\r\n" : " \r\n";
        out += list;
        out += Cp<"Продукты:">() + "\r\n";
        for (int i = 0, count = 4 + static_cast<int>(random() % 8); i < count; ++i)
            out += Format(pick(kIngredientLines), 1 + static_cast<int>(random() % 500)) + "\r\n";
        out += " \r\n" + Cp<"Приготовление:">() + "\r\n";
        for (int i = 0, count = 4 + static_cast<int>(random() % 10); i < count; ++i)
            out += Utf8ToCp1251(pick(kSteps)) + "\r\n";
        out += stop;
        if (random() % 4 == 0)
            out += "\r\n"; // a line between records
    }
    return out;
}

struct Cookbook {
    fs::path root;
    std::vector<std::string> files; // the databases, as grep gets them
    std::size_t bytes = 0;

    Cookbook() {
        const char* mb = std::getenv("SNEDARIA_BENCH_MB");
        const std::size_t total = static_cast<std::size_t>(mb ? std::atol(mb) : 110) << 20;
        std::string tmpl = (fs::temp_directory_path() / "snedaria-bench-XXXXXX").string();
        root = ::mkdtemp(tmpl.data());
        fs::create_directories(root / "db");
        fs::create_directories(root / "inf");
        std::ofstream(root / "inf" / "ingred.tab", std::ios::binary)
            << Cp<"Рыба|рыб|\r\nЛук|лук|лукав\r\n">();
        std::mt19937 random(1996);
        const auto names = snedaria::SearchDatabases();
        for (const auto& name : names) {
            const std::string bytesOfDb = MakeDatabase(total / names.size(), random);
            const fs::path path = root / "db" / name;
            std::ofstream(path, std::ios::binary) << bytesOfDb;
            files.push_back(path.string());
            bytes += bytesOfDb.size();
        }
        std::fprintf(stderr, "cookbook: %zu bytes in %zu databases under %s\n", bytes, files.size(),
                     root.c_str());
    }
    ~Cookbook() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string DataRoot() const { return root.string() + "/"; }
};

const Cookbook& Book() {
    static Cookbook book;
    return book;
}

std::string Grep(const std::vector<std::string>& patterns) {
    return bench::GrepCounts(patterns, Book().files);
}

// The walks get what a person types: small letters; the ingredients as the panel lists them.
const std::string kCommonWord = "лук";
const std::string kRareWord = "шафран"; // occurs nowhere: every byte is searched
const std::vector<std::string> kIngredients = {"Рыба", "Лук"};

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Book().bytes));
}

void BM_ReadFiles(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& name : snedaria::SearchDatabases())
            benchmark::DoNotOptimize(snedaria::ReadFileBytes(Book().DataRoot() + "db\\" + name));
    SetBytes(state);
}

void BM_FullText(benchmark::State& state, const std::string& word) {
    std::size_t found = 0;
    for (auto _ : state)
        found = snedaria::SearchFullText(Book().DataRoot(), Utf8ToCp1251(word), [] {}).size();
    state.counters["found"] = static_cast<double>(found);
    SetBytes(state);
}

void BM_GrepWord(benchmark::State& state, const std::string& word) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Grep({Utf8ToCp1251(word)}));
    SetBytes(state);
}

void BM_Ingredients(benchmark::State& state) {
    std::vector<std::string> keys; // the items as the panel lists them, looked up in ingred.tab
    for (const auto& item : kIngredients)
        keys.push_back(Utf8ToCp1251(item));
    std::size_t found = 0;
    for (auto _ : state)
        found = snedaria::SearchIngredients(Book().DataRoot(), keys, [] {}).size();
    state.counters["found"] = static_cast<double>(found);
    SetBytes(state);
}

void BM_GrepIngredients(benchmark::State& state) {
    // grep compares bytes: it gets the walk's keys ("РЫБ", "ЛУК") in the small letters that the
    // text mostly holds.
    const std::vector<std::string> words = {Cp<"рыб">(), Cp<"лук">()};
    for (auto _ : state)
        benchmark::DoNotOptimize(Grep(words));
    SetBytes(state);
}

// Keeps the real time of each benchmark by name (the median when repetitions are asked for), to
// print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

BENCHMARK(BM_ReadFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FullText, common, kCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GrepWord, common, kCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FullText, rare, kRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GrepWord, rare, kRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ingredients)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrepIngredients)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Book(); // made before the first timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* ours, const char* peer) {
        auto a = reporter.seconds.find(ours), b = reporter.seconds.find(peer);
        if (a != reporter.seconds.end() && b != reporter.seconds.end() && b->second > 0)
            std::printf("%-28s / %-28s = %.2f\n", ours, peer, a->second / b->second);
    };
    ratio("BM_FullText/common", "BM_GrepWord/common");
    ratio("BM_FullText/rare", "BM_GrepWord/rare");
    ratio("BM_Ingredients", "BM_GrepIngredients");
    ratio("BM_FullText/rare", "BM_ReadFiles");
    benchmark::Shutdown();
    return 0;
}
