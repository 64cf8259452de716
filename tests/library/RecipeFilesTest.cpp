/*
 * Checks how recipe titles are turned into database names, collection entries and records, and how
 * the panel for a recipe is sized. The lookup tests write small index, list and database files
 * into a data folder made anew for each test, then call the library by title and compare the
 * answers. Titles in those calls go through Cp, because the library compares them with the bytes
 * of the files. The size tests at the end use no files and feed plain pixel numbers to
 * RecipePanelSize.
 */
#include "library/RecipeFiles.h"

#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

// A library with every index file, some of them holding entries.
class RecipeFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every index has to exist, since a lookup that reaches a missing one throws; a test then
        // overwrites just the indexes it needs.
        data.WriteEmptyIndexes();
        data.Write("list.lst", Lines({"Праздничный стол", "prazd.db", "gif\\prazd.gif"}));
    }
    DataFolder data;
};

TEST_F(RecipeFilesTest, IndexOrderDecidesAndFreeOpensNothing) {
    data.Write("inf/Free.inf", Lines({"Раздел", "Оба"}));
    data.Write("inf/Hide.inf", Lines({"Оба", "Скрытый и купи"}));
    data.Write("inf/Cupi.inf", Lines({"Скрытый и купи", "Пирог "}));
    data.Write("inf/Conserv.inf", Lines({"Огурцы"}));
    EXPECT_EQ(FindRecipeBase("", Cp<"Раздел">()), std::nullopt);
    // Listed in both Free and Hide: Free is consulted first, and its answer is that there is no
    // database to open.
    EXPECT_EQ(FindRecipeBase("", Cp<"Оба">()), std::nullopt);
    EXPECT_EQ(FindRecipeBase("", Cp<"Скрытый и купи">()), "Hide.Dba");
    // The database name does not follow from the index name: Conserv.inf leads to Garnir.Dba.
    EXPECT_EQ(FindRecipeBase("", Cp<"Огурцы">()), "Garnir.Dba");
    // The index line has a trailing blank, the entry has not.
    EXPECT_EQ(FindRecipeBase("", Cp<"Пирог">()), "base.dba");
    EXPECT_EQ(FindRecipeBase("", Cp<"Пирог ">()), "Cupi.Dba");
}

TEST_F(RecipeFilesTest, MissingIndexFailsTheLookup) {
    data.Remove("inf/Maco.inf");
    try {
        // The title stands in no index, so the search has to go on until it reaches the removed
        // Maco.inf.
        FindRecipeBase("", "x");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(RecipeFilesTest, CollectionsListComparesEveryLine) {
    auto entry = FindCollectionEntry("", Cp<"Праздничный стол">());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->file, "prazd.db");
    EXPECT_EQ(entry->picture, "gif\\prazd.gif");
    // A file line matches too, and then the two lines after it are taken.
    auto odd = FindCollectionEntry("", "prazd.db");
    ASSERT_TRUE(odd);
    // The match is on the second line of three, so the third becomes the file, and the picture,
    // read past the end, is empty.
    EXPECT_EQ(odd->file, "gif\\prazd.gif");
    EXPECT_EQ(odd->picture, "");
    EXPECT_FALSE(FindCollectionEntry("", Cp<"Праздничный">()));
}

std::vector<std::string> Record(const std::string& title, const std::string& picture, const std::string& mark,
                                const std::vector<std::string>& body, bool stop = true) {
    // The order is the file format: start line, title, picture, mark, list line, then the body.
    std::vector<std::string> lines{kStartLine, title, picture, mark, kListLine};
    lines.insert(lines.end(), body.begin(), body.end());
    if (stop)
        lines.push_back(kStopLine);
    return lines;
}

TEST_F(RecipeFilesTest, ReadsTheFirstRecordWithTheTitle) {
    // After the wrong title the search must go on to the next start line. Two records named Борщ
    // follow, and the one with the body "второй" must not be returned.
    std::vector<std::string> db{"stray line", kStartLine, "Щи"}; // a start line whose title differs
    for (const auto& part : {Record("Борщ", "borsch.gif", "*", {"свекла", "", " ", "  ", "вода"}),
                             Record("Борщ", "", "", {"второй"})})
        db.insert(db.end(), part.begin(), part.end());
    data.Write("db/base.dba", Lines(db));
    // The name differs from the written one in its slash and letter case and must still find the
    // file.
    auto record = ReadRecipeRecord("db\\Base.Dba", Cp<"Борщ">());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->picture, "borsch.gif");
    EXPECT_FALSE(record->pictureMarkBlank);
    // An empty line and a line of one space are dropped; two spaces are text.
    EXPECT_EQ(record->body, (std::vector<std::string>{Cp<"свекла">(), "  ", Cp<"вода">()}));
    EXPECT_FALSE(ReadRecipeRecord("db\\base.dba", Cp<"Уха">()));
}

TEST_F(RecipeFilesTest, PictureMarkBlankMeansEmptyOrOneSpace) {
    data.Write("db/a.dba", Lines(Record("A", "", " ", {"x"})));
    data.Write("db/b.dba", Lines(Record("B", "", "  ", {"x"})));
    EXPECT_TRUE(ReadRecipeRecord("db\\a.dba", "A")->pictureMarkBlank);
    EXPECT_FALSE(ReadRecipeRecord("db\\b.dba", "B")->pictureMarkBlank);
}

TEST_F(RecipeFilesTest, ALongRecordIsCutAt151Lines) {
    std::vector<std::string> body;
    for (int i = 1; i <= 200; ++i)
        body.push_back("line " + std::to_string(i));
    body[9] = ""; // a blank line among the first 151 counts but is not shown
    data.Write("db/long.dba", Lines(Record("Long", "", "", body)));
    auto record = ReadRecipeRecord("db\\long.dba", "Long");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->body.size(), 150u);
    EXPECT_EQ(record->body.back(), "line 151");
    // Without a stop line the record ends at the end of the file.
    data.Write("db/open.dba", Lines(Record("Open", "", "", {"a", "b"}, false)));
    EXPECT_EQ(ReadRecipeRecord("db\\open.dba", "Open")->body, (std::vector<std::string>{"a", "b"}));
}

// The check reads records from lines it holds; it must find what the display's reader finds.
TEST_F(RecipeFilesTest, ARecordReadFromItsLinesIsTheRecordTheDisplayReads) {
    // Every seventh line is a single space, so blanks fall on both sides of the 151-line limit.
    std::vector<std::string> body200;
    for (int i = 1; i <= 200; ++i)
        body200.push_back(i % 7 ? "line " + std::to_string(i) : " ");
    struct Case {
        const char* name;
        std::vector<std::string> lines; // the title is line 1
    };
    const Case cases[] = {
        {"plain", Record("T", "p.gif", "*", {"a", "", " ", "  ", "b"})},
        {"long", Record("T", "", "", body200)},
        {"no stop line", Record("T", "", " ", {"a", "b"}, false)},
        {"header cut by the end", {kStartLine, "T", "p.gif"}},
        {"title at the end", {kStartLine, "T"}},
        {"another start line in the body", Record("T", "", "", {"a", kStartLine, "U", "b"}, false)},
    };
    for (const auto& c : cases) {
        // All cases reuse one file name, so the reader must notice the new contents and not answer
        // from the previous case.
        data.Write("db/case.dba", Lines(c.lines));
        const auto read = ReadRecipeRecord("db\\case.dba", "T");
        ASSERT_TRUE(read) << c.name;
        const RecipeRecord fromLines = RecipeRecordAfterTitle(c.lines, 1);
        EXPECT_EQ(fromLines.picture, read->picture) << c.name;
        EXPECT_EQ(fromLines.pictureMarkBlank, read->pictureMarkBlank) << c.name;
        EXPECT_EQ(fromLines.body, read->body) << c.name;
    }
}

struct SizeCase {
    const char* name;
    std::vector<int> lineWidths;
    int titleWidth;
    bool markBlank;
    MemoMetrics metrics;
    PanelSize expected;
};

// Gives the first line its own width and the rest a common one; lines must be at least 1, so the
// case without lines passes an empty list instead.
std::vector<int> Widths(int lines, int first, int others = 10) {
    std::vector<int> widths(lines, others);
    widths[0] = first;
    return widths;
}

TEST(RecipePanelSizeTest, FitsEveryLineOfAShortTextAndItsTitle) {
    // A line 16 pixels high, frame and margins of 13 across and 12 down, scroll bars 15 thick, a title
    // strip of 20.
    const MemoMetrics m{16, 13, 12, 15, 20};
    // With lines of 20 pixels, 22 of them need 22 * 20 + 12 = 452, more than the standard memo
    // height of 387, so the text scrolls down.
    const MemoMetrics tall{20, 13, 12, 15, 20};
    // First row: the memo is 240 + 13 = 253 wide and 5 * 16 + 12 = 92 high; the panel adds 10
    // across and 30 down, giving 263 by 122. A long title can set the width instead: 300 + 6 =
    // 306. A mark that is not blank keeps the panel at 359.
    const SizeCase cases[] = {
        {"FiveLinesNoPicture", Widths(5, 240), 100, true, m, {263, 122, 253, 92, 26, false, false}},
        {"FiveLinesWithPicture", Widths(5, 240), 100, false, m, {359, 122, 349, 92, 26, false, false}},
        {"LongTitleWidensANarrowPanel", Widths(1, 50), 300, true, m, {306, 58, 296, 28, 26, false, false}},
        {"LineWiderThanTheMemoScrollsAcross",
         Widths(2, 400),
         100,
         false,
         m,
         {359, 89, 349, 59, 26, false, true}},
        {"WideTextEndsAtTheWindowEdge", Widths(1, 700), 100, true, m, {624, 73, 614, 43, 26, false, true}},
        {"TwentyTwoLines", Widths(22, 10), 30, true, m, {36, 394, 26, 364, 26, false, false}},
        {"TwentyTwoTallLinesScroll", Widths(22, 10), 30, false, tall, {359, 417, 349, 387, 26, true, false}},
        {"TwentyThreeLinesGetTheStandardSize",
         Widths(23, 10),
         30,
         true,
         m,
         {359, 417, 349, 387, 26, true, true}},
        {"NoLines", {}, 30, true, m, {36, 42, 26, 12, 26, false, false}},
    };
    for (const auto& c : cases) {
        const PanelSize size = RecipePanelSize(c.lineWidths, c.titleWidth, c.markBlank, c.metrics);
        EXPECT_EQ(size.panelWidth, c.expected.panelWidth) << c.name;
        EXPECT_EQ(size.panelHeight, c.expected.panelHeight) << c.name;
        EXPECT_EQ(size.memoWidth, c.expected.memoWidth) << c.name;
        // A scroll bar across takes its 15 pixels from below the text: two lines of 16 need 2 * 16
        // + 12 + 15 = 59.
        EXPECT_EQ(size.memoHeight, c.expected.memoHeight) << c.name;
        EXPECT_EQ(size.memoTop, c.expected.memoTop) << c.name;
        EXPECT_EQ(size.scrollsDown, c.expected.scrollsDown) << c.name;
        EXPECT_EQ(size.scrollsAcross, c.expected.scrollsAcross) << c.name;
    }
}

} // namespace
