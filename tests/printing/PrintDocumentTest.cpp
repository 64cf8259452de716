#include "printing/PrintDocument.h"

#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

std::vector<std::string> CpLines(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const auto& line : utf8)
        out.push_back(Utf8ToCp1251(line));
    return out;
}

PrintQueueState QueueOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    PrintQueueState queue;
    for (const auto& [title, file] : entries) {
        queue.Title[queue.Count] = Utf8ToCp1251(title);
        queue.SourceFile[queue.Count] = file;
        ++queue.Count;
    }
    return queue;
}

TEST(PrintDocument, RecipeDatabaseIsTheDbaExtensionInAnyCase) {
    const struct {
        const char* name;
        bool recipe;
    } cases[] = {
        {"db\\base.dba", true},           {"db\\Salaty.Dba", true},
        {"c:\\DATA\\DB\\HIDE.DBA", true}, {"db\\pizza.db", false},
        {"c:\\broskar\\User.db", false},  {"db\\Secret.db", false},
        {"db.dba\\notes", false},         {"dba", false},
        {"db\\base.dbx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRecipeDatabase(c.name), c.recipe) << c.name;
}

// A recipe database with two records; the second record's title also stands, earlier, as a body
// line of the first.
const std::vector<std::string> kDatabase = {
    "мусор до записей",
    "@@@@@-START-@@@@@",
    "Борщ",
    "borsch.gif",
    "*",
    "#####-LIST-######",
    "Свекла 2 шт.",
    "",
    " ",
    "  два пробела",
    "Подавать горячим",
    "@@@@@-STOP-@@@@@@",
    "после стопа",
    "@@@@@-START-@@@@@",
    "Щи",
    "",
    "",
    "#####-LIST-######",
    "Капуста",
    "@@@@@-STOP-@@@@@@",
};

struct RecipeCase {
    const char* name;
    std::vector<std::string> database; // UTF-8 lines
    const char* title;
    std::vector<std::string> scratch; // what the entry adds to the scratch file
};
void PrintTo(const RecipeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppendRecipeTextTest : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(AppendRecipeTextTest, WritesTheEntry) {
    const auto& c = GetParam();
    DataFolder data;
    data.Write("db/base.dba", Lines(c.database));
    PrintQueueState queue = QueueOf({{c.title, "db\\Base.Dba"}});
    {
        LineWriter scratch("temp.###");
        AppendRecipeText(scratch, queue, 0);
        scratch.Close();
    }
    EXPECT_EQ(ReadAllLines("temp.###"), CpLines(c.scratch));
}

std::vector<std::string> WithStopMissing() {
    auto lines = kDatabase;
    lines.resize(11); // up to "Подавать горячим"
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendRecipeTextTest,
    ::testing::Values(
        // Empty body lines are left out; a line of one space and one of two spaces stay.
        RecipeCase{"Found",
                   kDatabase,
                   "Борщ",
                   {"####", "Борщ", "", "Свекла 2 шт.", " ", "  два пробела", "Подавать горячим", ""}},
        // The picture lines of the header are skipped, whatever they hold.
        RecipeCase{"EmptyPictureLines", kDatabase, "Щи", {"####", "Щи", "", "Капуста", ""}},
        RecipeCase{"NotFound", kDatabase, "Уха", {"####", "Уха", ""}},
        // The title is looked for only right after a start line: a body line of an earlier recipe
        // that reads "Щи" does not start the copy, which would print the next recipe's body.
        RecipeCase{
            "TitleOnlyAfterAStartLine",
            {"@@@@@-START-@@@@@", "Пирог", "", "", "#####-LIST-######", "Щи",      "@@@@@-STOP-@@@@@@",
             "@@@@@-START-@@@@@", "Борщ",  "", "", "#####-LIST-######", "Свекла",  "@@@@@-STOP-@@@@@@",
             "@@@@@-START-@@@@@", "Щи",    "", "", "#####-LIST-######", "Капуста", "@@@@@-STOP-@@@@@@"},
            "Щи",
            {"####", "Щи", "", "Капуста", ""}},
        RecipeCase{"ATitleThatIsOnlyABodyLineIsNotFound",
                   {"@@@@@-START-@@@@@", "Пирог", "", "", "#####-LIST-######", "Щи", "@@@@@-STOP-@@@@@@",
                    "@@@@@-START-@@@@@", "Борщ", "", "", "#####-LIST-######", "Свекла", "@@@@@-STOP-@@@@@@"},
                   "Щи",
                   {"####", "Щи", ""}},
        RecipeCase{"NoStopLineCopiesToTheEnd",
                   WithStopMissing(),
                   "Борщ",
                   {"####", "Борщ", "", "Свекла 2 шт.", " ", "  два пробела", "Подавать горячим", ""}},
        RecipeCase{"NoHeaderEndCopiesNothing",
                   {"@@@@@-START-@@@@@", "Борщ", "pic.gif", "*"},
                   "Борщ",
                   {"####", "Борщ", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArticleCase {
    const char* name;
    std::vector<std::string> file;
    const char* title;
    std::vector<std::string> scratch;
};
void PrintTo(const ArticleCase& c, std::ostream* os) {
    *os << c.name;
}

class AppendArticleTextTest : public ::testing::TestWithParam<ArticleCase> {};

TEST_P(AppendArticleTextTest, WritesTheEntry) {
    const auto& c = GetParam();
    DataFolder data;
    data.Write("db/Secret.db", Lines(c.file));
    PrintQueueState queue = QueueOf({{c.title, "db\\secret.DB"}});
    {
        LineWriter scratch("temp.###");
        AppendArticleText(scratch, queue, 0);
        scratch.Close();
    }
    EXPECT_EQ(ReadAllLines("temp.###"), CpLines(c.scratch));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendArticleTextTest,
    ::testing::Values(
        ArticleCase{"EmptyLinesStay",
                    {"####", "Соль", "Первая", "", "Третья", "####", "Сахар", "Другое", "####"},
                    "Соль",
                    {"####", "Соль", "", "Первая", "", "Третья", ""}},
        ArticleCase{"LastArticleWithoutSeparator",
                    {"####", "Соль", "x", "####", "Сахар", "Сладко", ""},
                    "Сахар",
                    {"####", "Сахар", "", "Сладко", "", ""}},
        ArticleCase{"NotFound", {"####", "Соль", "x", "####"}, "Перец", {"####", "Перец", ""}},
        // Only title lines count: the line after a separator, or the file's first line.
        ArticleCase{"ABodyLineEqualToTheTitleIsPassedOver",
                    {"####", "Пирог", " ", "Суп", "мука", "####", "Суп", " ", "вода", "####"},
                    "Суп",
                    {"####", "Суп", "", " ", "вода", ""}},
        ArticleCase{"TheFirstLineIsATitle",
                    {"Соль", "x", "####", "Сахар", "####"},
                    "Соль",
                    {"####", "Соль", "", "x", ""}},
        ArticleCase{"ATitleReadingAsASeparatorIsNoSeparator",
                    {"####", "####", "Суп", "####", "Суп", "вода", "####"},
                    "Суп",
                    {"####", "Суп", "", "вода", ""}},
        // A personal cookbook record: its text begins with the single-space line after the title.
        ArticleCase{"PersonalRecord",
                    {"####", "Мой пирог", " ", "Мука", "####"},
                    "Мой пирог",
                    {"####", "Мой пирог", "", " ", "Мука", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintDocument, ScratchFollowsTheQueueOrderAndTheKindOfEachSource) {
    DataFolder data;
    data.Write("db/base.dba", Lines(kDatabase));
    data.Write("db/Secret.db", Lines({"####", "Соль", "", "Щепотка", "####"}));
    PrintQueueState queue =
        QueueOf({{"Соль", "db\\Secret.db"}, {"Борщ", "db\\base.dba"}, {"Соль", "db\\Secret.db"}});
    WritePrintScratch("temp.###", queue);
    EXPECT_EQ(ReadAllLines("temp.###"), CpLines({"####",
                                                 "Соль",
                                                 "",
                                                 "",
                                                 "Щепотка",
                                                 "",
                                                 "####",
                                                 "Борщ",
                                                 "",
                                                 "Свекла 2 шт.",
                                                 " ",
                                                 "  два пробела",
                                                 "Подавать горячим",
                                                 "",
                                                 "####",
                                                 "Соль",
                                                 "",
                                                 "",
                                                 "Щепотка",
                                                 ""}));
}

TEST(PrintDocument, ScratchLinesBecomeHeaderTitlesAndIndentedText) {
    auto printed = PrintLinesFromScratch(CpLines({"####", "Борщ", "", "Свекла", "", "####"}));
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& line : printed)
        got.emplace_back(Cp1251ToUtf8(line.text), line.large);
    std::vector<std::pair<std::string, bool>> want = {
        {"                Снедария .версия 1.0.", true},
        {"Борщ", true},
        {"   ", false},
        {"   Свекла", false},
        {"   ", false},
        {"", true}, // a mark on the last line: reading on gives an empty title
    };
    EXPECT_EQ(got, want);
}

TEST(PrintDocument, PreparePrintLeavesNoScratchFile) {
    DataFolder data;
    data.Write("db/Secret.db", Lines({"####", "Соль", "Щепотка", "####"}));
    auto lines = PreparePrint(QueueOf({{"Соль", "db\\Secret.db"}}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].text, Cp<"   Щепотка">());
    EXPECT_TRUE(data.NoScratchFiles());
}

TEST(PrintDocument, MissingSourceEndsThePrintAndRemovesTheScratchFile) {
    DataFolder data;
    data.Write("db/Secret.db", Lines({"####", "Соль", "Щепотка", "####"}));
    PrintQueueState queue = QueueOf({{"Соль", "db\\Secret.db"}, {"Борщ", "db\\Gone.Dba"}});
    try {
        PreparePrint(queue);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_TRUE(data.NoScratchFiles());
    EXPECT_EQ(queue.Count, 2);
}

// The print scratch lives in the user's private folder: whatever stands under its name in the data
// folder (a folder, a link to a file of the user) is neither in the way nor written.
TEST(PrintDocument, WhatStandsUnderTheScratchNameInTheDataFolderIsLeftAlone) {
    DataFolder data;
    data.Write("db/Secret.db", Lines({"####", "Соль", "Щепотка", "####"}));
    data.Write("mine.txt", "the user's own file");
    std::filesystem::create_directory(data.Root() / "temp.###");
    std::filesystem::create_symlink(data.Root() / "mine.txt", data.Root() / "Temp.###");
    // Read-only, as an installed data folder is (which holds back every user but root).
    std::filesystem::permissions(data.Root(), static_cast<std::filesystem::perms>(0555),
                                 std::filesystem::perm_options::replace);
    const auto lines = PreparePrint(QueueOf({{"Соль", "db\\Secret.db"}}));
    std::filesystem::permissions(data.Root(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].text, Cp<"   Щепотка">());
    EXPECT_TRUE(std::filesystem::is_directory(data.Root() / "temp.###"));
    EXPECT_EQ(data.Read("mine.txt"), "the user's own file");
}

TEST(PrintDocument, AScratchFolderThatIsNotPrivateEndsThePrint) {
    DataFolder data;
    data.Write("db/Secret.db", Lines({"####", "Соль", "Щепотка", "####"}));
    std::filesystem::create_directories(data.Root() / "elsewhere");
    std::filesystem::create_symlink(data.Root() / "elsewhere", data.Root() / "run/snedaria");
    EXPECT_THROW(PreparePrint(QueueOf({{"Соль", "db\\Secret.db"}})), IoError);
    EXPECT_TRUE(std::filesystem::is_empty(data.Root() / "elsewhere"));
}

// Text 10 units a character; lines 20 high, 26 in the larger font.
const TextMeasure kMeasure{[](bool large) { return large ? 26 : 20; },
                           [](const std::string& text, bool) { return 10 * static_cast<int>(text.size()); }};

struct Placed {
    int page, x, y;
    std::string text;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Simplify(const std::vector<PlacedLine>& lines) {
    std::vector<Placed> out;
    for (const auto& l : lines)
        out.push_back({l.page, l.x, l.y, l.text});
    return out;
}

std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{" << p.page << "," << p.x << "," << p.y << ",\"" << p.text << "\"}";
}

TEST(PrintLayout, LinesGoDownByTheirHeightPlusTwoFromTheTopLeft) {
    auto placed = LayOutPrint({{"HEAD", true}, {"abc", false}, {"", false}, {"T", true}, {"x", false}}, 1000,
                              1000, kMeasure);
    std::vector<Placed> want = {
        {0, 0, 0, "HEAD"}, {0, 0, 28, "abc"}, {0, 0, 50, ""}, {0, 0, 72, "T"}, {0, 0, 100, "x"}};
    EXPECT_EQ(Simplify(placed), want);
    EXPECT_TRUE(placed[0].large);
    EXPECT_FALSE(placed[1].large);
}

TEST(PrintLayout, WideLineIsBrokenBetweenCharactersAndGoesOn) {
    // 100 units hold ten characters; the break falls inside a word.
    auto placed = LayOutPrint({{"abcd efghijklmn opqrstu", false}, {"next", false}}, 100, 1000, kMeasure);
    std::vector<Placed> want = {
        {0, 0, 0, "abcd efghi"}, {0, 0, 22, "jklmn opqr"}, {0, 0, 44, "stu"}, {0, 0, 66, "next"}};
    EXPECT_EQ(Simplify(placed), want);
}

TEST(PrintLayout, LineThatFitsExactlyIsNotBroken) {
    auto placed = LayOutPrint({{"abcdefghij", false}}, 100, 1000, kMeasure);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].text, "abcdefghij");
}

TEST(PrintLayout, PageNarrowerThanACharacterStillPrintsOneAtATime) {
    auto placed = LayOutPrint({{"abc", false}}, 5, 1000, kMeasure);
    std::vector<Placed> want = {{0, 0, 0, "a"}, {0, 0, 22, "b"}, {0, 0, 44, "c"}};
    EXPECT_EQ(Simplify(placed), want);
}

TEST(PrintLayout, NewPageWhenThePositionPassesHeightMinusTwoLines) {
    // Page 200 high, lines advance 22: after line k the position is 22k, and a page ends once it
    // lies beyond 200 - 44 = 156, that is after the 8th line (176).
    struct {
        int lines;
        std::vector<int> perPage;
    } cases[] = {{7, {7}}, {8, {8}}, {9, {8, 1}}, {17, {8, 8, 1}}};
    for (const auto& c : cases) {
        std::vector<PrintLine> lines(c.lines, PrintLine{"x", false});
        auto placed = LayOutPrint(lines, 100, 200, kMeasure);
        std::vector<int> perPage;
        for (const auto& l : placed) {
            if (l.page >= static_cast<int>(perPage.size())) {
                ASSERT_EQ(l.page, static_cast<int>(perPage.size())) << "a page was skipped";
                perPage.push_back(0);
                EXPECT_EQ(l.y, 0) << "a page starts at its top";
            }
            ++perPage[l.page];
        }
        EXPECT_EQ(perPage, c.perPage) << c.lines << " lines";
    }
}

TEST(PrintLayout, PageBreakUsesTheHeightOfTheLineJustPrinted) {
    // After two large lines the position is 56, beyond 100 - 2 * 28 = 44: the break comes after the
    // second; with normal lines (44 after two, limit 56) it would come after the third.
    auto large = LayOutPrint({{"A", true}, {"B", true}, {"c", false}}, 100, 100, kMeasure);
    EXPECT_EQ(large[2].page, 1);
    auto normal = LayOutPrint({{"a", false}, {"b", false}, {"c", false}, {"d", false}}, 100, 100, kMeasure);
    EXPECT_EQ(normal[2].page, 0);
    EXPECT_EQ(normal[3].page, 1);
}

} // namespace
