// The check of inf\ingred.tab over a table of all the panel's ingredients, with one thing broken at
// a time.
#include "tools/IngredientTableCheck.h"

#include "core/Cp1251.h"
#include "search/SearchWalk.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using snedaria::tools::CheckIngredientTable;
using snedaria::tools::DataProblem;
using testing_support::Lines;

// Every ingredient of the panel found by its own name.
std::vector<std::string> CleanTable() {
    std::vector<std::string> lines;
    for (const char* item : snedaria::kIngredientNames)
        lines.push_back(std::string(item) + "|" + item + "|");
    return lines;
}

std::vector<std::string> With(std::vector<std::string> lines, std::size_t at, const std::string& line) {
    lines[at] = line;
    return lines;
}

struct Expected {
    int line;
    const char* text; // a part of the problem's text
};

struct Case {
    const char* name;
    std::vector<std::string> lines; // UTF-8; none: the file is missing
    std::vector<Expected> problems;
};

class IngredientTableCheckTest : public ::testing::Test {
protected:
    std::vector<DataProblem> Check(const Case& c) {
        if (c.lines.empty())
            data.Remove("inf/ingred.tab");
        else
            data.Write("inf/ingred.tab", Lines(c.lines));
        const fs::path old = fs::current_path();
        fs::current_path(data.Root());
        std::vector<DataProblem> problems;
        std::set<std::string> seen;
        CheckIngredientTable(problems, seen);
        fs::current_path(old);
        EXPECT_EQ(seen.size(), c.lines.empty() ? 0u : 1u) << c.name;
        return problems;
    }
    testing_support::DataFolder data;
};

TEST_F(IngredientTableCheckTest, EachBrokenLineIsReportedWithItsNumber) {
    const auto clean = CleanTable();
    const Case cases[] = {
        {"clean", clean, {}},
        {"empty lines are passed over", With(clean, 0, ""), {{0, "no line for \"Ананас\""}}},
        // A folder may lack the table; the data check's layout pass notes it.
        {"missing", {}, {}},
        {"two fields", With(clean, 3, "Алыча|алыч"), {{4, "not \"item|stems|stems\""}, {0, "\"Алыча\""}}},
        {"four fields", With(clean, 3, "Алыча|алыч||"), {{4, "not \"item|stems|stems\""}, {0, "\"Алыча\""}}},
        // A further item is listed after the panel's own; the panel's "Рыба" then has no line.
        {"an item of the table's own", With(clean, 47, "рыба|рыб|"), {{0, "no line for \"Рыба\""}}},
        {"an item with ё for the panel's е", With(clean, 26, "Свёкла|свекл свёкл|"), {}},
        {"the same item with ё and with е",
         [&] {
             auto l = clean;
             l.push_back("Свёкла|свёкл|");
             return l;
         }(),
         {{62, "its line 27"}}},
        {"no item", With(clean, 1, "|айв|"), {{2, "no item"}, {0, "no line for \"Айва\""}}},
        {"item twice",
         [&] {
             auto l = clean;
             l.push_back("Рыба|рыбн|");
             return l;
         }(),
         {{62, "its line 48"}}},
        {"no stem that counts",
         With(clean, 8, "Слива||сливк"),
         {{9, "has no stem that counts"}, {9, "\"сливк\" begins with no stem"}}},
        {"stem not of Russian letters",
         With(clean, 47, "Рыба|рыб fish|"),
         {{48, "\"fish\" is not Russian letters"}}},
        {"excluded stem that never acts",
         With(clean, 53, "Вино|вин|свин"),
         {{54, "\"свин\" begins with no stem"}}},
        {"stem that its own list excludes",
         With(clean, 27, "Репа|реп репчат|репч"),
         {{28, "the stem \"репчат\" begins with the excluded \"репч\""}}},
        {"stems compared after upper-casing", With(clean, 27, "Репа|Реп|РЕПЧАТ"), {}},
    };
    for (const Case& c : cases) {
        const auto problems = Check(c);
        std::string all;
        for (const auto& p : problems)
            all += std::to_string(p.line) + ": " + p.text + "\n";
        ASSERT_EQ(problems.size(), c.problems.size()) << c.name << "\n" << all;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].file, "inf/ingred.tab") << c.name;
            EXPECT_EQ(problems[i].line, c.problems[i].line) << c.name << "\n" << all;
            EXPECT_NE(problems[i].text.find(c.problems[i].text), std::string::npos) << c.name << "\n" << all;
        }
    }
}

} // namespace
