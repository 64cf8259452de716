// The ratings file on its own: records, rewrites and the two sort orders.
#include "ratings/RatingsFile.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <utility>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

std::vector<std::string> CpAll(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const auto& s : utf8)
        out.push_back(Utf8ToCp1251(s));
    return out;
}

std::vector<std::string> Record(const std::string& title, const std::string& mark, const std::string& day,
                                const std::string& month) {
    return {"-Start-", title, mark, day, month, "-End-"};
}

std::string File(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (auto& p : parts)
        lines.insert(lines.end(), p.begin(), p.end());
    return Lines(lines);
}

class RatingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(data.Root() / "w"); }
    DataFolder data;
    RatingsFile ratings{"w\\"};
};

TEST_F(RatingsFileTest, FirstWriteCreatesTheFileWithASpaceLine) {
    EXPECT_FALSE(ratings.WriteRating(Cp<"Борщ">(), {"5", "14", Cp<"Сентябрь">()}));
    EXPECT_EQ(data.Read("w/Ozenka.inf"), File({{" "}, Record("Борщ", "5", "14", "Сентябрь")}));
}

TEST_F(RatingsFileTest, AnEmptyFileIsRewrittenFromOneEmptyLine) {
    data.Write("w/Ozenka.inf", "");
    ratings.WriteRating("A", {"1", "", ""});
    EXPECT_EQ(data.Read("w/Ozenka.inf"), JoinLines({"", "-Start-", "A", "1", "", "", "-End-"}));
}

TEST_F(RatingsFileTest, RewritingMovesTheTitleToTheEndAndDropsEveryCopy) {
    data.Write("w/Ozenka.inf", File({{" ", "заметка"},
                                     Record("A", "1", "1", "Май"),
                                     Record("B", "2", "2", "Май"),
                                     Record("A", "3", "3", "Май")}));
    EXPECT_EQ(ratings.ReadRating("A"), (RatingValues{"3", "3", Cp<"Май">()}));
    EXPECT_TRUE(ratings.WriteRating("A", {"4", "", ""}));
    EXPECT_EQ(data.Read("w/Ozenka.inf"),
              File({{" ", "заметка"}, Record("B", "2", "2", "Май"), {"-Start-", "A", "4", "", "", "-End-"}}));
    EXPECT_TRUE(ratings.DeleteRating("A"));
    EXPECT_EQ(data.Read("w/Ozenka.inf"), File({{" ", "заметка"}, Record("B", "2", "2", "Май")}));
    EXPECT_EQ(ratings.ReadRating("A"), std::nullopt);
}

TEST_F(RatingsFileTest, WithoutAFileNothingIsFoundAndNothingIsTouched) {
    EXPECT_FALSE(ratings.DeleteRating("A"));
    EXPECT_TRUE(std::filesystem::is_empty(data.Root() / "w"));
    EXPECT_TRUE(ratings.ReadRatingTitles().titles.empty());
    EXPECT_EQ(ratings.ReadRating("A"), std::nullopt);
    EXPECT_FALSE(ratings.SortRatings(SortOrder::ByMark).opened);
}

// A ratings file that is a loop of symbolic links is there but cannot be read: every operation says
// so, naming the file, and none takes it for a missing file (an empty list, "no data", a new file).
TEST_F(RatingsFileTest, AFileThatIsALoopOfLinksIsReportedByEveryOperationAndLeftAsItIs) {
    namespace fs = std::filesystem;
    fs::create_symlink("Loop.inf", data.Root() / "w" / "Ozenka.inf");
    fs::create_symlink("Ozenka.inf", data.Root() / "w" / "Loop.inf");
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"ReadRatingTitles", [&] { ratings.ReadRatingTitles(); }},
        {"ReadRating", [&] { ratings.ReadRating("A"); }},
        {"WriteRating",
         [&] {
             ratings.WriteRating("A", {"1", "1", Cp<"Май">()});
         }},
        {"DeleteRating", [&] { ratings.DeleteRating("A"); }},
        {"SortRatings", [&] { ratings.SortRatings(SortOrder::ByDate); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation();
            ADD_FAILURE() << "the loop was taken for a file or for none";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), "Too many symbolic links");
            EXPECT_NE(e.kind(), IoError::Kind::FileNotFound);
            EXPECT_NE(e.kind(), IoError::Kind::PathNotFound);
            EXPECT_EQ(Cp1251ToUtf8(e.About()),
                      (data.Root() / "w" / "Ozenka.inf").string() + ": ссылки на файл замыкаются в кольцо");
        }
        EXPECT_EQ(fs::read_symlink(data.Root() / "w" / "Ozenka.inf"), "Loop.inf");
        EXPECT_EQ(fs::read_symlink(data.Root() / "w" / "Loop.inf"), "Ozenka.inf");
    }
}

TEST_F(RatingsFileTest, TitlesComeWithTheFirstRecordsValues) {
    data.Write("w/Ozenka.inf", File({{" "}, Record("A", "05", "7", "Июль"), Record("B", "2", "", "")}));
    auto titles = ratings.ReadRatingTitles();
    EXPECT_EQ(titles.titles, (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(titles.first);
    EXPECT_EQ(*titles.first, (RatingValues{"05", "7", Cp<"Июль">()}));
}

TEST_F(RatingsFileTest, SortsByMarkAndByDate) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> records;
        SortOrder order;
        std::vector<std::string> titles;
        std::optional<std::string> error;
    } cases[] = {
        {"MarksFiveDownToOneInFileOrder",
         {Record("пять", "5", "", ""), Record("три", "3", "", ""), Record("семь", "7", "", ""),
          Record("ноль пять", "05", "", "")},
         SortOrder::ByMark,
         {"пять", "ноль пять", "три"},
         std::nullopt},
        {"ABadMarkKeepsWhatTheFirstPassFound",
         {Record("a", "5", "", ""), Record("b", "x", "", ""), Record("c", "5", "", "")},
         SortOrder::ByMark,
         {"a"},
         "'x' is not a valid integer value"},
        {"DatesByMonthThenDay",
         {Record("сен2", "1", "2", "Сентябрь"), Record("авг31", "1", "31", "Август"),
          Record("янв10", "1", "10", "Январь"), Record("янв2", "1", "2", "Январь"),
          Record("нет", "1", "5", ""), Record("май?", "1", "5", "май")},
         SortOrder::ByDate,
         {"янв2", "янв10", "авг31", "сен2"},
         std::nullopt},
        {"AHexOrBlankLedMarkIsNoNumber",
         {Record("a", "5", "", ""), Record("hex", "0x5", "", ""), Record("c", "5", "", "")},
         SortOrder::ByMark,
         {"a"},
         "'0x5' is not a valid integer value"},
        {"ADayWithALeadingBlankIsNoNumber",
         {Record("мар", "1", "3", "Март"), Record("мар пробел", "1", " 4", "Март")},
         SortOrder::ByDate,
         {},
         "' 4' is not a valid integer value"},
        {"AnEmptyDayFailsOnlyWhenItsMonthComes",
         {Record("мар", "1", "3", "Март"), Record("апр", "1", "", "Апрель"), Record("пусто", "1", "", "")},
         SortOrder::ByDate,
         {"мар"},
         "'' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::string>> parts{{" "}};
        for (const auto& r : c.records)
            parts.push_back(r);
        data.Write("w/Ozenka.inf", File(parts));
        const std::string before = data.Read("w/Ozenka.inf");
        auto sorted = ratings.SortRatings(c.order);
        EXPECT_TRUE(sorted.opened);
        EXPECT_EQ(sorted.titles, CpAll(c.titles));
        EXPECT_EQ(sorted.error, c.error);
        EXPECT_EQ(data.Read("w/Ozenka.inf"), before);
    }
}

// The sorts as first written, one pass over the file's lines for each mark from 5 down to 1, or for
// each day of the year: the results the one-pass sort must keep.
SortedRatings SortByPasses(const std::vector<std::string>& lines, SortOrder order) {
    SortedRatings result;
    result.opened = true;
    auto at = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    try {
        if (order == SortOrder::ByMark) {
            for (int v = 5; v >= 1; --v)
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i] == "-Start-") {
                        const std::string title = at(i + 1), mark = at(i + 2);
                        i += 2;
                        if (RatingNumber(mark) == v)
                            result.titles.push_back(title);
                    }
        } else {
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 31; ++d)
                    for (std::size_t i = 0; i < lines.size(); ++i)
                        if (lines[i] == "-Start-") {
                            const std::string title = at(i + 1), day = at(i + 3), month = at(i + 4);
                            i += 4;
                            if (MonthNumber(month) == m && RatingNumber(day) == d)
                                result.titles.push_back(title);
                        }
        }
    } catch (const ConvertError& e) {
        result.error = e.what();
    }
    return result;
}

TEST_F(RatingsFileTest, ADayThatCannotBeReadEndsTheSortInItsMonthsFirstPass) {
    // April's bad day ends the sort in April's first pass: March is complete, April holds the
    // first-of-April rating before the bad one, and nothing of May is reached.
    data.Write("w/Ozenka.inf", File({{" "},
                                     Record("май1", "1", "1", "Май"),
                                     Record("апр1", "1", "1", "Апрель"),
                                     Record("мар9", "1", "9", "Март"),
                                     Record("апр2", "1", "2", "Апрель"),
                                     Record("апр?", "1", "x", "Апрель"),
                                     Record("апр1 поздний", "1", "1", "Апрель"),
                                     Record("мар1", "1", "1", "Март"),
                                     Record("июн?", "1", "y", "Июнь")}));
    auto sorted = ratings.SortRatings(SortOrder::ByDate);
    EXPECT_EQ(sorted.titles, CpAll({"мар1", "мар9", "апр1"}));
    EXPECT_EQ(sorted.error, "'x' is not a valid integer value");
}

TEST_F(RatingsFileTest, SortsAsOnePassAMarkOrADayWouldOnRandomFiles) {
    std::mt19937 rng(77);
    auto pick = [&](std::size_t n) { return rng() % n; };
    std::vector<std::string> values = {"-Start-",    "-End-", "",   " ",  "5",  "05", "3",
                                       "1",          "0",     "6",  "-2", "+4", "x",  " 4",
                                       "2147483648", "31",    "32", "15", "12", "2"};
    for (const auto& month : MonthNames())
        values.push_back(month);
    values.push_back(Cp<"май">());
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines{" "};
        const std::size_t records = pick(30);
        for (std::size_t r = 0; r < records; ++r) {
            if (pick(6) == 0)
                lines.push_back(values[pick(values.size())]);
            lines.push_back("-Start-");
            lines.push_back("t" + std::to_string(r));
            // Mostly sound records, now and then a missing line or a stray value.
            const bool sound = pick(4) != 0;
            lines.push_back(sound ? std::to_string(1 + pick(5)) : values[pick(values.size())]);
            lines.push_back(sound ? std::to_string(1 + pick(31)) : values[pick(values.size())]);
            lines.push_back(sound ? MonthNames()[pick(12)] : values[pick(values.size())]);
            if (pick(8) != 0)
                lines.push_back("-End-");
        }
        const std::string bytes =
            pick(5) == 0 ? JoinLines(lines).substr(0, pick(JoinLines(lines).size() + 1)) : JoinLines(lines);
        data.Write("w/Ozenka.inf", bytes);
        for (SortOrder order : {SortOrder::ByMark, SortOrder::ByDate}) {
            SCOPED_TRACE("file " + std::to_string(round) +
                         (order == SortOrder::ByMark ? " by mark" : " by date"));
            const SortedRatings expected = SortByPasses(SplitLines(bytes), order);
            const SortedRatings sorted = ratings.SortRatings(order);
            EXPECT_TRUE(sorted.opened);
            EXPECT_EQ(sorted.titles, expected.titles);
            EXPECT_EQ(sorted.error, expected.error);
        }
    }
}

// Mark and day lines are decimal numbers: a sign is allowed, nothing else that other number readers
// take (hex prefixes, leading blanks), and the value must fit in 32 bits.
TEST(RatingNumberTest, ReadsDecimalWithAnOptionalSignOnly) {
    struct Case {
        const char* text;
        std::optional<int> value; // nullopt: not a number
    } cases[] = {
        {"5", 5},
        {"05", 5},
        {"+3", 3},
        {"-2", -2},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"$1F", std::nullopt},
        {"0x1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(RatingNumber(c.text), *c.value);
        } else {
            try {
                RatingNumber(c.text);
                ADD_FAILURE() << "read as a number";
            } catch (const ConvertError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "'" + std::string(c.text) + "' is not a valid integer value");
            }
        }
    }
}

} // namespace
