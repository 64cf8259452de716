// The shopping list's table of kinds (inf\shop.tab) of 80,000 generated names in 40 kinds, read
// as the list reads it, against the floor of reading the file's lines; and the kind of each of
// 80,000 products looked up in it, against the floor of making their keys.
//   shopping_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "Ratios.h"

#include "core/Cp1251.h"
#include "core/TextLines.h"
#include "shopping/IngredientLines.h"
#include "shopping/ProductKinds.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using snedaria::shopping::ProductKinds;

constexpr int kNames = 80000, kKinds = 40;

// Russian words of five letters from a number, so that the names read like the data's.
std::string Word(int n) {
    std::string word;
    for (int i = 0; i < 5; ++i, n /= 32)
        word += static_cast<char>(0xE0 + n % 32);
    return word;
}

struct Table {
    Table() {
        std::string tmpl = (fs::temp_directory_path() / "snedaria-shop-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        std::vector<std::string> lines;
        for (int k = 0; k < kKinds; ++k) {
            lines.push_back(snedaria::Cp<"=Вид ">() + Word(k));
            for (int i = k; i < kNames; i += kKinds)
                lines.push_back(Word(i) + " " + Word(i * 7 + 3));
        }
        file = (folder / "shop.tab").string();
        std::ofstream(file, std::ios::binary) << snedaria::JoinLines(lines);
        for (int i = 0; i < kNames; ++i)
            products.push_back(Word(i) + " " + Word(i * 7 + 3) + snedaria::Cp<", мелко нарезанный">());
    }
    ~Table() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::string file;
    std::vector<std::string> products;
};

Table& Shop() {
    static Table table;
    return table;
}

void BM_ShopTab_Read(benchmark::State& state) {
    std::size_t kinds = 0;
    for (auto _ : state)
        kinds += ProductKinds::Read(Shop().file).Names().size();
    benchmark::DoNotOptimize(kinds);
}
BENCHMARK(BM_ShopTab_Read)->Unit(benchmark::kMillisecond);

void BM_ShopTab_FloorReadLines(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state)
        lines += snedaria::ReadAllLines(Shop().file).size();
    benchmark::DoNotOptimize(lines);
}
BENCHMARK(BM_ShopTab_FloorReadLines)->Unit(benchmark::kMillisecond);

void BM_ShopTab_KindOfEveryProduct(benchmark::State& state) {
    const ProductKinds kinds = ProductKinds::Read(Shop().file);
    long sum = 0;
    for (auto _ : state)
        for (const std::string& product : Shop().products)
            sum += kinds.KindOf(product);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ShopTab_KindOfEveryProduct)->Unit(benchmark::kMillisecond);

void BM_ShopTab_FloorProductKeys(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state)
        for (const std::string& product : Shop().products)
            bytes += snedaria::shopping::ProductKey(product).size();
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_ShopTab_FloorProductKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Shop();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSpreadsThenRatios();
    reporter.PrintRatio("BM_ShopTab_Read", "BM_ShopTab_FloorReadLines");
    reporter.PrintRatio("BM_ShopTab_KindOfEveryProduct", "BM_ShopTab_FloorProductKeys");
    benchmark::Shutdown();
    return 0;
}
