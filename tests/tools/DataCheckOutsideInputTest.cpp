// The data check over data folders made to hurt: names that lead out of the folder, FIFOs where
// files should be, and folders large enough that anything but one pass over each file shows.
#include "tools/DataCheck.h"

#include "core/Cp1251.h"
#include "support/DataFolder.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using snedaria::tools::CheckDataFolder;
using snedaria::tools::DataCheckReport;
using testing_support::DataFolder;
using testing_support::Lines;

// The problems reported for one file, as "LINE: text".
std::vector<std::string> ProblemsOf(const DataCheckReport& report, const std::string& file) {
    std::vector<std::string> found;
    for (const auto& problem : report.problems)
        if (problem.file == file)
            found.push_back(std::to_string(problem.line) + ": " + problem.text);
    return found;
}

bool Has(const std::vector<std::string>& problems, const std::string& start, const std::string& part) {
    for (const auto& problem : problems)
        if (problem.rfind(start, 0) == 0 && problem.find(part) != std::string::npos)
            return true;
    return false;
}

const char* const kOutside = "leads outside the data folder";

TEST(DataCheckOutsideInput, NamesThatLeadOutAreReportedAtTheirLines) {
    DataFolder data;
    data.WriteStartupFiles();
    data.Write("base.lst", Lines({"Праздничный стол", "Борщ"}));
    data.Write("list.lst", Lines({"Праздничный стол", "..\\..\\evil.db", "/dev/zero"}));
    for (const char* index : {"Free", "Hide", "Conserv", "Couci", "Maco", "Salaty", "Zakuski"})
        data.Write(std::string("inf/") + index + ".inf", "");
    data.Write("inf/Cupi.inf", Lines({"Борщ"}));
    data.Write("db/Cupi.Dba", Lines({"@@@@@-START-@@@@@", "Борщ", "..\\..\\..\\etc\\x.gif", "*",
                                     "#####-LIST-######", "свёкла", "@@@@@-STOP-@@@@@@"}));
    data.Write("inf/film.inf", Lines({"Name:", "Фильм", "Step", "..\\..\\..\\x.gif", "end"}));
    const auto report = CheckDataFolder(data.Root());
    const auto list = ProblemsOf(report, "list.lst");
    EXPECT_TRUE(Has(list, "2: \"..\\..\\evil.db\"", kOutside)) << ::testing::PrintToString(list);
    EXPECT_TRUE(Has(list, "3: \"/dev/zero\"", kOutside)) << ::testing::PrintToString(list);
    const auto database = ProblemsOf(report, "db/Cupi.Dba");
    EXPECT_TRUE(Has(database, "3: \"gif\\..\\..\\..\\etc\\x.gif\"", kOutside))
        << ::testing::PrintToString(database);
    const auto film = ProblemsOf(report, "inf/film.inf");
    EXPECT_TRUE(Has(film, "4: \"film\\..\\..\\..\\x.gif\"", kOutside)) << ::testing::PrintToString(film);
}

TEST(DataCheckOutsideInput, FifosWhereFilesShouldBeAreReportedWithoutWaiting) {
    DataFolder data;
    data.WriteStartupFiles();
    data.Remove("gif/10.bmp");
    data.Remove("wav/kick.wav");
    for (const char* fifo : {"gif/10.bmp", "wav/kick.wav", "list.lst"})
        ASSERT_EQ(::mkfifo((data.Root() / fifo).c_str(), 0600), 0) << fifo;
    const auto report = CheckDataFolder(data.Root());
    // A FIFO is no regular file: the program does not find it, and neither does the check.
    for (const char* fifo : {"gif/10.bmp", "wav/kick.wav", "list.lst"})
        EXPECT_FALSE(ProblemsOf(report, fifo).empty()) << fifo;
}

// A large cookbook is checked in one pass over each file: 20,000 contents entries looked up in the
// indexes and databases, and a film of 4,000 steps none of which has its "end" (each step's files
// run to the end of the catalogue, so a step-by-step check reads the catalogue 4,000 times).
TEST(DataCheckOutsideInput, ALargeCookbookIsCheckedInLinearTime) {
    DataFolder data;
    data.WriteStartupFiles();
    const int recipes = 20000, steps = 4000;
    std::vector<std::string> contents = {"Рецепты"}, cupi, database;
    for (int i = 0; i < recipes; ++i) {
        const std::string title = "Рецепт " + std::to_string(i);
        contents.push_back(" " + title);
        if (i % 2)
            cupi.push_back(title);
        for (const std::string& line :
             {std::string("@@@@@-START-@@@@@"), title, std::string(), std::string(),
              std::string("#####-LIST-######"), std::string("текст"), std::string("@@@@@-STOP-@@@@@@")})
            database.push_back(line);
    }
    data.Write("base.lst", Lines(contents));
    data.Write("inf/Cupi.inf", Lines(cupi));
    data.Write("db/base.dba", Lines(database));
    data.Write("db/Cupi.Dba", Lines(database));
    for (const char* index : {"Hide", "Conserv", "Couci", "Maco", "Salaty", "Zakuski"})
        data.Write(std::string("inf/") + index + ".inf", "");
    data.Write("inf/Free.inf", Lines({"Рецепты"}));
    data.Write("list.lst", "");
    std::vector<std::string> film = {"Name:", "Фильм"};
    for (int i = 0; i < steps; ++i)
        for (const char* line : {"Step", "1.gif", "1.wav"})
            film.push_back(line);
    data.Write("inf/film.inf", Lines(film));

    const auto started = std::chrono::steady_clock::now();
    const auto report = CheckDataFolder(data.Root());
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A pass over each file takes well under a second here (several under the sanitizers); a
    // check that reads a file again for each entry or step takes minutes.
    EXPECT_LT(seconds, 30.0);
    EXPECT_TRUE(ProblemsOf(report, "base.lst").empty()) << ProblemsOf(report, "base.lst")[0];
    // One "no end" a step, and each missing file once at its own line, not once a step.
    const auto problems = ProblemsOf(report, "inf/film.inf");
    EXPECT_EQ(problems.size(), static_cast<std::size_t>(steps + 2 * steps));
    std::printf("checked %d recipes and %d film steps in %.2f s\n", recipes, steps, seconds);
}

// A file within the text limit that the machine has no memory for ends the tool with a message
// and status 1, not with a crash. The address-space limit that stands for a small machine cannot be
// set under AddressSanitizer, which reserves terabytes of shadow memory.
TEST(DataCheckOutsideInput, RunningOutOfMemoryEndsTheToolWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#else
    DataFolder data;
    data.WriteStartupFiles();
    { std::ofstream(data.Root() / "db" / "base.dba"); }
    fs::resize_file(data.Root() / "db" / "base.dba", 250u << 20);
    const std::string command = "ulimit -v 200000; exec " + testing_support::ShellQuote(SNEDARIA_DATA_TOOL) +
                                " check " + testing_support::ShellQuote(data.Root().string()) + " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("snedaria-data check: out of memory"), std::string::npos) << out;
#endif
}

} // namespace

namespace {

// A database beyond what the check reads whole is reported as such, and the check goes on to its
// end (it used to end the tool with an uncaught error).
TEST(DataCheckOutsideInput, ADatabaseTooLargeToCheckIsReportedAndTheCheckEnds) {
    DataFolder data;
    data.WriteStartupFiles();
    data.WriteEmptyIndexes();
    data.Write("list.lst", "");
    data.Write("db/Cupi.Dba", "");
    { std::ofstream(data.Root() / "db" / "Base.Dba"); }
    fs::resize_file(data.Root() / "db" / "Base.Dba", (std::uintmax_t{256} << 20) + 1); // sparse
    const auto report = CheckDataFolder(data.Root());
    const auto database = ProblemsOf(report, "db/Base.Dba");
    EXPECT_TRUE(Has(database, "0: cannot be read", "File too large")) << ::testing::PrintToString(database);
}

} // namespace
