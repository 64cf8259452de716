// snedaria-data search, run as the data authors run it.
#include "SearchCookbook.h"

#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using testing_support::ShellQuote;
using testing_support::ToolRun;

ToolRun RunSearch(const std::string& dataDir, const std::string& arguments) {
    return testing_support::RunDataTool("search " + ShellQuote(dataDir) + " " + arguments,
                                        testing_support::ToolErrors::Discarded);
}

struct ToolCase {
    const char* name;
    std::string arguments;
    int status;
    std::string out;
};
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchToolTest : public ::testing::TestWithParam<ToolCase> {
protected:
    void SetUp() override {
        data.WriteStartupFiles();
        search_test::WriteSearchCookbook(data);
        data.Write("inf/ingred.tab", data.Read("inf/ingred.tab") + search_test::Lines({"Творог|творог|"}));
    }
    testing_support::DataFolder data;
};

TEST_P(SearchToolTest, PrintsWhatTheSearchPutsIntoTheTree) {
    // The tool is run from elsewhere: names resolve in the data folder given.
    const ToolRun run = RunSearch(data.Root().string(), GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SearchToolTest,
    ::testing::Values(
        ToolCase{"FullText", "--mode fulltext --text пицца", 0, "ПИЦЦА\n"},
        ToolCase{"FullTextTwice", "--mode fulltext --text 'суп рыб'", 0, "Суп рыбный\nСуп рыбный\n"},
        ToolCase{"Contents", "--mode contents --text щ", 0, "Борщ\nЩи\n"},
        ToolCase{"IngredientsAsTheyAreListed", "--mode ingredients --ingredient Рыба --ingredient Лук", 0,
                 "Суп рыбный\nСкрытая рыба\n"},
        ToolCase{"IngredientsByTheirWordForms", "--mode ingredients --ingredient Слива", 0,
                 "Свинина с черносливом\n"},
        ToolCase{"Pictures", "--mode pictures", 0,
                 "ПИЦЦА\nКартофель с укропом\nТорт\nМакароны по-флотски\nЗапеканка без конца\nШарлотка\n"
                 "Винегрет\nСкрытая рыба\n"},
        ToolCase{
            "Folders", "--mode folders", 0,
            "Клубничный пир\nРецепты для микроволновой печи\nДеликатесы из яиц\nПИЦЦА\nПраздничный стол\n"
            "Пост\n"},
        ToolCase{"NothingFound", "--mode fulltext --text щавель", 0, ""},
        // A further item of the table, and an item named with ё for the panel's е.
        ToolCase{"AFurtherItemOfTheTable", "--mode ingredients --ingredient Творог", 0,
                 "Запеканка без конца\n"},
        ToolCase{"AnItemWithYo", "--mode ingredients --ingredient Свёкла", 0, "Винегрет\n"},
        // The last letter is a Latin a: not a name the panel lists.
        ToolCase{"UnknownIngredient", "--mode ingredients --ingredient Рыбa", 2, ""},
        ToolCase{
            "EleventhIngredient",
            "--mode ingredients --ingredient Ананас --ingredient Айва --ingredient Абрикос --ingredient "
            "Алыча "
            "--ingredient Арбуз --ingredient Дыня --ingredient Вишня --ingredient Ирга --ingredient Слива "
            "--ingredient Персик --ingredient Яблоко",
            2, ""},
        ToolCase{"UnknownMode", "--mode everything", 2, ""}, ToolCase{"NoMode", "--text рыба", 2, ""},
        ToolCase{"TextInAListMode", "--mode folders --text рыба", 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The error names its file on a second line, as the windows' error box does.
TEST(SearchToolFailureTest, AMissingDatabaseFailsNamingTheFile) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    data.Remove("db/Base.Dba");
    for (const char* mode : {"fulltext --text x", "ingredients", "pictures"}) {
        const ToolRun run =
            testing_support::RunDataTool("search " + ShellQuote(data.Root().string()) + " --mode " + mode,
                                         testing_support::ToolErrors::Apart);
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.out, "") << mode;
        EXPECT_EQ(run.err, "snedaria-data search: " + data.IoMessage("File not found", "db/Base.Dba") + "\n")
            << mode;
    }
    data.Remove("list.lst");
    EXPECT_EQ(testing_support::RunDataTool("search " + ShellQuote(data.Root().string()) + " --mode folders",
                                           testing_support::ToolErrors::Apart)
                  .err,
              "snedaria-data search: " + data.IoMessage("File not found", "list.lst") + "\n");
    EXPECT_EQ(RunSearch(data.Root().string() + "/nowhere", "--mode folders").status, 1);
}

// A title's control characters reach the terminal as escapes, never as themselves.
TEST(SearchToolFailureTest, ATitleWithAnEscapeSequenceIsPrintedEscaped) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    data.Write("db/Cupi.Dba", search_test::Lines({search_test::kStart, "Уха\x1b]0;взлом\x07\x1b[2J", "u.gif",
                                                  "*", search_test::kList, "Рыба", search_test::kStop}));
    data.Write("base.lst", search_test::Lines({"Уха\x1b]0;взлом\x07"}));
    for (const char* mode : {"fulltext --text уха", "pictures", "contents --text уха"}) {
        const ToolRun run = RunSearch(data.Root().string(), std::string("--mode ") + mode);
        EXPECT_EQ(run.status, 0) << mode;
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << mode;
        EXPECT_EQ(run.out.rfind("Уха\\x1b]0;взлом\\x07", 0), 0u) << mode << ": " << run.out;
    }
}

} // namespace
