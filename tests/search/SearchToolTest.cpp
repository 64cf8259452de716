// snedaria-data search, run as the data authors run it.
#include "SearchCookbook.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    int status = -1;
    std::string out; // standard output alone
};

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun RunSearch(const std::string& dataDir, const std::string& arguments) {
    ToolRun run;
    const std::string command =
        Quote(SNEDARIA_DATA_TOOL) + " search " + Quote(dataDir) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
                 "Суп рыбный\n"},
        ToolCase{"Pictures", "--mode pictures", 0,
                 "ПИЦЦА\nКартофель с укропом\nТорт\nМакароны по-флотски\nЗапеканка без конца\nШарлотка\n"},
        ToolCase{
            "Folders", "--mode folders", 0,
            "Клубничный пир\nРецепты для микроволновой печи\nДеликатесы из яиц\nПИЦЦА\nПраздничный стол\n"
            "Пост\n"},
        ToolCase{"NothingFound", "--mode fulltext --text щавель", 0, ""},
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

TEST(SearchToolFailureTest, AMissingDatabaseFailsWithItsMessage) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    data.Remove("db/Base.Dba");
    const std::string command = Quote(SNEDARIA_DATA_TOOL) + " search " + Quote(data.Root().string()) +
                                " --mode fulltext --text x 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("File not found"), std::string::npos) << output;
    EXPECT_EQ(RunSearch(data.Root().string() + "/nowhere", "--mode folders").status, 1);
}

} // namespace
