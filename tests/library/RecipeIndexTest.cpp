#include "library/RecipeIndex.h"

#include "core/Errors.h"
#include "library/RecipeFiles.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;
namespace fs = std::filesystem;

namespace {

// The lookups as a reading of each file from its start, line by line: what the index must answer.
std::optional<CollectionEntry> ReadCollectionEntry(const std::string& title) {
    LineReader reader("list.lst");
    while (!reader.Eof())
        if (reader.ReadLine() == title) {
            CollectionEntry entry;
            entry.file = reader.ReadLine();
            entry.picture = reader.ReadLine();
            return entry;
        }
    return std::nullopt;
}

bool ReadIndexHolds(const std::string& name, const std::string& title) {
    LineReader reader(name);
    while (!reader.Eof())
        if (reader.ReadLine() == title)
            return true;
    return false;
}

std::optional<RecipeRecord> ReadRecordFromStart(const std::string& name, const std::string& title) {
    LineReader reader(name);
    while (!reader.Eof()) {
        if (reader.ReadLine() != kStartLine || reader.ReadLine() != title)
            continue;
        RecipeRecord record;
        record.picture = reader.ReadLine();
        record.pictureMarkBlank = IsBlank(reader.ReadLine());
        reader.ReadLine();
        for (int i = 0; i < kMaxRecordLines; ++i) {
            std::string line = reader.ReadLine();
            if (line == kStopLine)
                break;
            if (!IsBlank(line))
                record.body.push_back(std::move(line));
            if (reader.Eof())
                break;
        }
        return record;
    }
    return std::nullopt;
}

// What the print reads of a record, from just after its title: the non-empty lines after the list
// line, up to the stop line, with no limit.
std::vector<std::string> PrintedBody(LineReader& reader) {
    std::vector<std::string> text;
    while (!reader.Eof())
        if (reader.ReadLine() == kListLine)
            break;
    while (!reader.Eof()) {
        std::string body = reader.ReadLine();
        if (body == kStopLine)
            break;
        if (!body.empty())
            text.push_back(body);
    }
    return text;
}

// The printed text of the first record of the title, found by reading the file from its start.
std::optional<std::vector<std::string>> ReadPrintedFromStart(const std::string& name,
                                                             const std::string& title) {
    LineReader reader(name);
    bool titleNext = false;
    while (!reader.Eof()) {
        const std::string line = reader.ReadLine();
        if (titleNext && line == title)
            return PrintedBody(reader);
        titleNext = !titleNext && line == kStartLine;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> ReadPrinted(const std::string& name, const std::string& title) {
    std::vector<std::string> text;
    bool found = RecipeIndex::Shared().ReadRecord(name, title, true,
                                                  [&](LineReader& reader) { text = PrintedBody(reader); });
    if (!found)
        return std::nullopt;
    return text;
}

bool operator==(const RecipeRecord& a, const RecipeRecord& b) {
    return a.picture == b.picture && a.pictureMarkBlank == b.pictureMarkBlank && a.body == b.body;
}

// Sets a file's access and modification times to a moment long past, given in seconds after it.
void SetModified(const fs::path& path, std::int64_t seconds) {
    timespec times[2];
    times[0].tv_sec = 1'600'000'000 + seconds;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A record of UTF-8 lines, as the file holds it.
std::string Record(const std::string& title, const std::vector<std::string>& body) {
    std::vector<std::string> lines{"@@@@@-START-@@@@@", title, "pic.gif", "*", "#####-LIST-######"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("@@@@@-STOP-@@@@@@");
    return Lines(lines);
}

class RecipeIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecipeIndex::Shared().Clear();
        // Files made by the test are trusted at once; the test makes each change visible in the
        // file's key by itself.
        RecipeIndex::Shared().SetSettleTime(0);
        data.WriteEmptyIndexes();
        data.Write("inf/Cupi.inf", Lines({"Каша", "Блины"}));
        data.Write("list.lst", Lines({"Праздник", "prazd.db", "gif\\prazd.gif"}));
        data.Write("db/Cupi.Dba", Record("Каша", {"варить", "солить"}) + Record("Блины", {"печь"}));
    }
    void TearDown() override { RecipeIndex::Shared().SetSettleTime(2'000'000'000); }
    DataFolder data;
};

TEST_F(RecipeIndexTest, AnUnchangedFileIsReadOnce) {
    const std::size_t before = RecipeIndex::Shared().FilesRead();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FindRecipeBase("", Cp<"Блины">()), "Cupi.Dba");
        EXPECT_TRUE(FindCollectionEntry("", Cp<"Праздник">()));
        auto record = ReadRecipeRecord("db\\Cupi.Dba", Cp<"Блины">());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->body, std::vector<std::string>{Cp<"печь">()});
    }
    // list.lst, Free, Hide, Conserv, Cupi and the database, each once.
    EXPECT_EQ(RecipeIndex::Shared().FilesRead() - before, 6u);
}

TEST_F(RecipeIndexTest, AFileChangedJustNowIsReadAgainAtEveryLookup) {
    RecipeIndex::Shared().SetSettleTime(2'000'000'000);
    const std::size_t before = RecipeIndex::Shared().FilesRead();
    EXPECT_TRUE(ReadRecipeRecord("db\\Cupi.Dba", Cp<"Каша">()));
    EXPECT_TRUE(ReadRecipeRecord("db\\Cupi.Dba", Cp<"Каша">()));
    EXPECT_EQ(RecipeIndex::Shared().FilesRead() - before, 2u);
}

// Each way a file can change while the program runs, on each kind of file the lookups read: the
// answer after the change is the fresh reading's, and differs from the answer before it.
TEST_F(RecipeIndexTest, AChangedFileIsReadAgain) {
    struct File {
        const char* name;
        std::string before, after; // same size, so that only the other parts of the key tell
        std::function<std::string()> answer;
        std::function<std::string()> fresh;
    };
    auto show = [](const std::optional<RecipeRecord>& r) {
        std::string s = r ? "record " + r->picture : "none";
        if (r)
            for (const auto& line : r->body)
                s += "|" + line;
        return s;
    };
    const std::vector<File> files = {
        {"db/Cupi.Dba", Record("Каша", {"варить"}), Record("Каша", {"жарить"}),
         [&] { return show(ReadRecipeRecord("db\\Cupi.Dba", Cp<"Каша">())); },
         [&] { return show(ReadRecordFromStart("db\\Cupi.Dba", Cp<"Каша">())); }},
        {"inf/Cupi.inf", Lines({"Каша"}), Lines({"Кашу"}),
         [&] { return FindRecipeBase("", Cp<"Каша">()).value_or("nothing"); },
         [&] {
             return std::string(ReadIndexHolds("inf\\Cupi.inf", Cp<"Каша">()) ? "Cupi.Dba" : "base.dba");
         }},
        {"list.lst", Lines({"Каша", "a.db", "gif\\a.gif"}), Lines({"Каша", "b.db", "gif\\b.gif"}),
         [&] {
             return FindCollectionEntry("", Cp<"Каша">()).value_or(CollectionEntry{"none", ""}).file;
         },
         [&] {
             return ReadCollectionEntry(Cp<"Каша">()).value_or(CollectionEntry{"none", ""}).file;
         }},
    };
    struct Change {
        const char* what;
        std::function<void(const fs::path&, const std::string&)> apply;
    };
    const std::vector<Change> changes = {
        {"rewritten in place, same size, later time",
         [](const fs::path& p, const std::string& bytes) {
             std::ofstream(p, std::ios::binary | std::ios::in | std::ios::out) << bytes;
             SetModified(p, 50);
         }},
        {"rewritten in place, same size, its old time put back",
         [](const fs::path& p, const std::string& bytes) {
             std::ofstream(p, std::ios::binary | std::ios::in | std::ios::out) << bytes;
             SetModified(p, 0);
         }},
        {"grown, its old time put back",
         [](const fs::path& p, const std::string& bytes) {
             std::ofstream(p, std::ios::binary) << bytes << Lines({"", ""});
             SetModified(p, 0);
         }},
        {"replaced by another file of the same size and time",
         [](const fs::path& p, const std::string& bytes) {
             fs::path other = p.string() + ".new";
             std::ofstream(other, std::ios::binary) << bytes;
             SetModified(other, 0);
             fs::rename(other, p);
         }},
    };
    for (const auto& file : files) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(file.name) + ": " + change.what);
            ASSERT_EQ(file.before.size(), file.after.size());
            const fs::path path = data.Root() / file.name;
            data.Write(file.name, file.before);
            SetModified(path, 0);
            const std::string first = file.answer();
            EXPECT_EQ(first, file.fresh());
            // The times the change leaves differ from these only after the clock has moved on.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            change.apply(path, file.after);
            const std::string second = file.answer();
            EXPECT_EQ(second, file.fresh());
            EXPECT_NE(second, first);
        }
    }
}

TEST_F(RecipeIndexTest, ARemovedFileFailsAsTheFreshReadDoes) {
    ASSERT_TRUE(ReadRecipeRecord("db\\Cupi.Dba", Cp<"Каша">()));
    ASSERT_EQ(FindRecipeBase("", Cp<"Каша">()), "Cupi.Dba");
    data.Remove("db/Cupi.Dba");
    data.Remove("inf/Hide.inf");
    for (const auto& lookup :
         std::vector<std::function<void()>>{[] { ReadRecipeRecord("db\\Cupi.Dba", Cp<"Каша">()); },
                                            [] { FindRecipeBase("", Cp<"Каша">()); }}) {
        try {
            lookup();
            ADD_FAILURE() << "a lookup in a removed file succeeded";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), "File not found");
        }
    }
    // Free.inf still lists nothing and is read first; an entry found there does not need Hide.inf.
    data.Write("inf/Free.inf", Lines({"Раздел"}));
    EXPECT_EQ(FindRecipeBase("", Cp<"Раздел">()), std::nullopt);
}

// Random cookbooks full of the lines that trip readers up: start lines as titles and in bodies,
// repeated titles, records without a stop line, CR-only and lone-LF line ends, lines beyond 255
// characters, Ctrl-Z, and records long enough to cross the index's read-ahead. Every title and a few
// that are not there are looked up through the index (first reading it, then from the kept index)
// and line by line from the start.
TEST_F(RecipeIndexTest, AnswersAsTheFreshReadingOnRandomCookbooks) {
    std::mt19937 rng(1234);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::vector<std::string> titles = {
        Cp<"Каша">(), Cp<"Блины">(),         Cp<"Щи">(),           "", " ", kStartLine, kStopLine,
        kListLine,    std::string(255, 'T'), std::string(300, 'T')};
    auto line = [&]() -> std::string {
        switch (pick(12)) {
        case 0:
            return kStartLine;
        case 1:
            return kStopLine;
        case 2:
            return kListLine;
        case 3:
            return "";
        case 4:
            return " ";
        case 5:
            return std::string(250 + pick(20), 'x');
        case 6:
            return titles[pick(static_cast<int>(titles.size()))];
        case 7:
            return "a\nb";
        default:
            return std::string(1 + pick(60), static_cast<char>('a' + pick(26)));
        }
    };
    auto end = [&]() -> std::string {
        switch (pick(6)) {
        case 0:
            return "\r";
        case 1:
            return "\n\r";
        default:
            return "\r\n";
        }
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("cookbook " + std::to_string(round));
        std::string bytes;
        const int records = 1 + pick(30);
        for (int r = 0; r < records; ++r) {
            if (pick(4) == 0)
                bytes += line() + end();
            bytes += std::string(kStartLine) + end() + titles[pick(static_cast<int>(titles.size()))] + end();
            // Now and then a record of some hundred kilobytes, beyond what the index reads at first.
            const bool big = pick(8) == 0;
            const int body = big ? 300 + pick(400) : pick(20);
            for (int i = 0; i < 3 + body; ++i)
                bytes += (i == 2 && pick(3) ? std::string(kListLine)
                          : big             ? std::string(200 + pick(100), 'w')
                                            : line()) +
                         end();
            if (pick(5))
                bytes += std::string(kStopLine) + end();
        }
        if (pick(4) == 0)
            bytes.insert(bytes.size() * pick(100) / 100, 1, '\x1a');
        if (pick(4) == 0)
            bytes += kStartLine; // a start line that ends the file
        data.Write("db/Base.Dba", bytes);
        SetModified(data.Root() / "db/Base.Dba", 0);
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& title : titles) {
                SCOPED_TRACE("title of " + std::to_string(title.size()) +
                             " characters: " + title.substr(0, 20));
                auto indexed = ReadRecipeRecord("db\\base.dba", title);
                auto fresh = ReadRecordFromStart("db\\base.dba", title);
                ASSERT_EQ(indexed.has_value(), fresh.has_value());
                if (indexed) {
                    EXPECT_TRUE(*indexed == *fresh);
                }
                EXPECT_EQ(ReadPrinted("db\\base.dba", title), ReadPrintedFromStart("db\\base.dba", title));
            }
        }
    }
}

// The index prepared beside the window: lookups made while it is built answer as the fresh reading
// does (they wait for the file they need), a preparation stopped half way leaves a sound index, and
// once it is done the first lookup in each file reads nothing.
TEST_F(RecipeIndexTest, LookupsWhileTheIndexIsPreparedAnswerAsTheFreshReading) {
    // Some megabytes of records, so that the preparation is still at work when the lookups begin.
    constexpr int kRecipes = 20000;
    std::string base, cupi, listed;
    auto title = [](int i) { return "Рецепт №" + std::to_string(i); };
    for (int i = 0; i < kRecipes; ++i) {
        (i % 2 ? cupi : base) += Record(title(i), {"строка " + std::to_string(i), std::string(200, 'x')});
        if (i % 2)
            listed += Lines({title(i)});
    }
    data.Write("db/Base.Dba", base);
    data.Write("db/Cupi.Dba", cupi);
    data.Write("inf/Cupi.inf", listed);
    auto check = [&](int i) {
        SCOPED_TRACE(i);
        const std::string name = Utf8ToCp1251(title(i));
        const auto database = FindRecipeBase("", name);
        ASSERT_EQ(database, i % 2 ? "Cupi.Dba" : "base.dba");
        const auto record = ReadRecipeRecord("db\\" + *database, name);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->body.front(), Utf8ToCp1251("строка " + std::to_string(i)));
    };
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RecipeIndex::Shared().Clear();
        RecipeIndex::Shared().PrepareInBackground("");
        for (int i = kRecipes - 1 - round; i >= 0; i -= 1999)
            check(i);
        // Stopped at once in the odd rounds, likely in the middle of a walk.
        if (round % 2)
            RecipeIndex::Shared().StopPreparing();
        for (int i = round; i < kRecipes; i += 2503)
            check(i);
        RecipeIndex::Shared().StopPreparing();
    }
    RecipeIndex::Shared().Clear();
    RecipeIndex::Shared().PrepareInBackground("");
    RecipeIndex::Shared().StopPreparing();
    RecipeIndex::Shared().Prepare("");
    const std::size_t before = RecipeIndex::Shared().FilesRead();
    check(kRecipes - 1);
    check(kRecipes - 2);
    EXPECT_TRUE(FindCollectionEntry("", Cp<"Праздник">()));
    EXPECT_EQ(RecipeIndex::Shared().FilesRead(), before);
}

} // namespace
