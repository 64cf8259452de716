#pragma once
// A cookbook of 100,000 recipes laid out like the shipped one, made at run time in a temporary folder
// and removed at the end: the shipped folder's pictures, sounds, fonts and articles, and in place of
// its recipes a contents list of sections, subsections and recipes, the eight index files and the
// eight recipe databases (about 95 MB). The same seed makes the same cookbook.
#include "core/Cp1251.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

struct Recipe {
    std::string title;    // CP1251
    std::string database; // its file name in db
};

inline const char* const kDishes[] = {"Суп",   "Салат", "Пирог", "Рагу",   "Котлеты", "Запеканка",
                                      "Соус",  "Каша",  "Торт",  "Жаркое", "Голубцы", "Оладьи",
                                      "Блины", "Щи",    "Борщ",  "Плов"};
inline const char* const kKinds[] = {"по-домашнему", "с грибами",     "рыбный",     "овощной",
                                     "с курицей",    "по-деревенски", "из свинины", "с яблоками",
                                     "праздничный",  "по-флотски",    "с сыром",    "летний"};
inline const char* const kIngredients[] = {"Лук репчатый — %d шт.",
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
                                           "Сахар — %d ст. ложки",
                                           "Молоко — %d мл",
                                           "Помидоры — %d шт.",
                                           "Укроп, петрушка — %d г",
                                           "Рис — %d г",
                                           "Курица — %d г",
                                           "Сыр твердый — %d г"};
inline const char* const kSteps[] = {
    "Лук очистить, нарезать полукольцами и обжарить на масле до золотистого цвета.",
    "Морковь натереть на крупной терке и добавить к луку, тушить 5 минут.",
    "Мясо промыть, обсушить, нарезать небольшими кусочками и посолить.",
    "Картофель очистить, нарезать кубиками и отварить в подсоленной воде до готовности.",
    "Муку просеять, смешать с яйцами и молоком, замесить однородное тесто.",
    "Форму смазать маслом, выложить начинку ровным слоем, сверху полить сметаной.",
    "Выпекать в духовке при средней температуре около 40 минут.",
    "Перед подачей посыпать мелко нарубленной зеленью.",
    "Капусту нашинковать, перетереть с солью, добавить морковь и яблоки.",
    "Все перемешать, довести до кипения и варить на слабом огне 20 минут.",
    "Подавать горячим, со сметаной или соусом по вкусу."};

// A home folder for the program's runs, made at its first use; the benchmark removes it at its end.
inline const fs::path& TemporaryHome() {
    static fs::path home = [] {
        std::string tmpl = (fs::temp_directory_path() / "snedaria-home-XXXXXX").string();
        return fs::path(::mkdtemp(tmpl.data()));
    }();
    return home;
}

// The load average of the last minute, printed beside the figures of a busy machine.
inline double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// The number of recipes a benchmark's cookbook holds: SNEDARIA_BENCH_RECIPES, 100,000 unless set.
inline int RecipesWanted() {
    const char* wanted = std::getenv("SNEDARIA_BENCH_RECIPES");
    return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : 100000;
}

// The databases and the index files that send a recipe to them; base.dba has no index.
struct Shelf {
    const char* database;
    const char* index;
};
inline const Shelf kShelves[] = {{"Base.Dba", nullptr},         {"Hide.Dba", "Hide.inf"},
                                 {"Garnir.Dba", "Conserv.inf"}, {"Cupi.Dba", "Cupi.inf"},
                                 {"Couci.Dba", "Couci.inf"},    {"Maco.Dba", "Maco.inf"},
                                 {"Salaty.Dba", "Salaty.inf"},  {"Zakuski.Dba", "Zakuski.inf"}};

class Cookbook {
public:
    // `musicOn` false writes settings that keep the background music off; no recipes keeps the
    // shipped ones.
    explicit Cookbook(int recipes = 100000, bool musicOn = true) {
        std::string tmpl = (fs::temp_directory_path() / "snedaria-cookbook-XXXXXX").string();
        root_ = ::mkdtemp(tmpl.data());
        fs::copy(SNEDARIA_DATA_DIR, root_, fs::copy_options::recursive);
        std::ofstream(root_ / "Brosk.ini", std::ios::binary)
            << (musicOn ? "1" : "0") << "\r\n1\r\n0\r\n\r\nc:\\broskar\\\r\n";
        if (recipes == 0)
            return;
        for (const auto& shelf : kShelves)
            fs::remove(root_ / "db" / shelf.database);

        std::mt19937 random(1996);
        auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
        std::vector<std::string> db(std::size(kShelves)), index(std::size(kShelves));
        std::string contents, free;
        const int sections = 16, subsections = 25;
        const int perSubsection = (recipes + sections * subsections - 1) / (sections * subsections);
        int n = 0;
        for (int s = 1; s <= sections && n < recipes; ++s) {
            const std::string section = snedaria::Cp<"Раздел ">() + std::to_string(s);
            contents += section + "\r\n";
            free += section + "\r\n";
            for (int u = 1; u <= subsections && n < recipes; ++u) {
                const std::string sub =
                    snedaria::Cp<"Подраздел ">() + std::to_string(s) + "." + std::to_string(u);
                contents += " " + sub + "\r\n";
                free += sub + "\r\n";
                for (int r = 0; r < perSubsection && n < recipes; ++r) {
                    ++n;
                    const std::string title =
                        snedaria::Utf8ToCp1251(std::string(pick(kDishes)) + " " + pick(kKinds) + " №") +
                        std::to_string(n);
                    // About two in five in the main database, as in the shipped one.
                    const std::size_t shelf = random() % 5 < 2 ? 0 : 1 + random() % (std::size(kShelves) - 1);
                    contents += "  " + title + "\r\n";
                    if (kShelves[shelf].index)
                        index[shelf] += title + "\r\n";
                    AppendRecord(db[shelf], title, n, random);
                    recipes_.push_back({title, kShelves[shelf].database});
                }
            }
        }
        std::ofstream(root_ / "base.lst", std::ios::binary) << contents;
        std::ofstream(root_ / "inf" / "Free.inf", std::ios::binary) << free;
        for (std::size_t i = 0; i < std::size(kShelves); ++i) {
            std::ofstream(root_ / "db" / kShelves[i].database, std::ios::binary) << db[i];
            bytes_ += db[i].size();
            if (kShelves[i].index)
                std::ofstream(root_ / "inf" / kShelves[i].index, std::ios::binary) << index[i];
        }
        std::fprintf(stderr, "cookbook: %zu recipes, %zu bytes of databases, in %s\n", recipes_.size(),
                     bytes_, root_.c_str());
    }
    ~Cookbook() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Cookbook(const Cookbook&) = delete;
    Cookbook& operator=(const Cookbook&) = delete;

    // The data folder, ending in "/", as a data root.
    std::string DataRoot() const { return root_.string() + "/"; }
    const fs::path& Root() const { return root_; }
    const std::vector<Recipe>& Recipes() const { return recipes_; }
    std::size_t DatabaseBytes() const { return bytes_; }
    // The last recipe of the main database: a lookup that reads line by line reads all of it.
    const Recipe& LastOfBase() const {
        for (auto it = recipes_.rbegin(); it != recipes_.rend(); ++it)
            if (it->database == "Base.Dba")
                return *it;
        return recipes_.back();
    }
    // Files younger than two seconds are read afresh at every lookup; timings of the kept index
    // wait until the cookbook is older.
    static void LetSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

private:
    static void AppendRecord(std::string& out, const std::string& title, int n, std::mt19937& random) {
        auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
        out += "@@@@@-START-@@@@@\r\n" + title + "\r\n";
        const bool picture = random() % 3 == 0;
        out += picture ? "r" + std::to_string(n) + ".gif\r\n*\r\n" : "\r\n \r\n";
        out += "#####-LIST-######\r\n" + snedaria::Cp<"Продукты:">() + "\r\n";
        char line[512];
        for (int i = 0, count = 5 + static_cast<int>(random() % 8); i < count; ++i) {
            std::snprintf(line, sizeof line, pick(kIngredients), 1 + static_cast<int>(random() % 500));
            out += snedaria::Utf8ToCp1251(line) + "\r\n";
        }
        out += " \r\n" + snedaria::Cp<"Приготовление:">() + "\r\n";
        for (int i = 0, count = 5 + static_cast<int>(random() % 9); i < count; ++i)
            out += snedaria::Utf8ToCp1251(pick(kSteps)) + "\r\n";
        out += "@@@@@-STOP-@@@@@@\r\n";
    }

    fs::path root_;
    std::vector<Recipe> recipes_;
    std::size_t bytes_ = 0;
};

} // namespace bench
