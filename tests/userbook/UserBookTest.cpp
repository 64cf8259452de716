#include "userbook/UserBook.h"

#include "core/Errors.h"
#include "core/TextLines.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

const char* const kBook = "User.db";
const char* const kEditor = "Temp.$$$";

class UserBookTest : public ::testing::Test {
protected:
    DataFolder data;
};

TEST_F(UserBookTest, FirstStartCreatesAnEmptyBook) {
    EXPECT_TRUE(LoadUserBook(kBook).empty());
    EXPECT_EQ(data.Read(kBook), "####\r\n");
    // The next start finds it and lists nothing.
    EXPECT_TRUE(LoadUserBook(kBook).empty());
    EXPECT_EQ(data.Read(kBook), "####\r\n");
}

TEST_F(UserBookTest, TheBookIsFoundUnderAnySpellingOfItsName) {
    data.Write("user.DB", Lines({"####", "Пирог", " ", "x", "####"}));
    EXPECT_EQ(LoadUserBook(kBook), testing_support::CpLines({"Пирог"}));
    EXPECT_FALSE(data.Exists(kBook));
}

TEST_F(UserBookTest, ListsTheLineAfterEverySeparatorUnlessBlank) {
    data.Write(kBook, Lines({"####",   "Первый",  " ",    "текст", "####",  " ",    " ",
                             "пробел", "####",    "",     " ",     "пусто", "####", "####",
                             " ",      "решётки", "####", "  два", " ",     "####"}));
    // "####" right after a separator is a title, and is not read as a separator itself.
    EXPECT_EQ(LoadUserBook(kBook), testing_support::CpLines({"Первый", "####", "  два"}));
}

TEST_F(UserBookTest, ABookThatCannotBeReadIsLeftAlone) {
    std::filesystem::create_directory(data.Root() / kBook);
    EXPECT_THROW(LoadUserBook(kBook), IoError);
    EXPECT_TRUE(std::filesystem::is_directory(data.Root() / kBook));
}

TEST_F(UserBookTest, ShowsTheLinesAfterTheTitleUpToTheNextSeparator) {
    data.Write(kBook, Lines({"####", "Пирог", " ", "Мука", "", "Яйца", "####", "Суп", " ", "Вода"}));
    EXPECT_EQ(UserBookRecord(kBook, Cp<"Пирог">()), testing_support::CpLines({" ", "Мука", "", "Яйца"}));
    // The last record without its closing separator: up to the end of the file.
    EXPECT_EQ(UserBookRecord(kBook, Cp<"Суп">()), testing_support::CpLines({" ", "Вода"}));
    EXPECT_TRUE(UserBookRecord(kBook, Cp<"Каша">()).empty());
}

// Only a title line starts a record: a text line that reads as another record's title does not.
TEST_F(UserBookTest, ATitleIsFoundOnlyWhereARecordBegins) {
    struct Case {
        const char* name;
        std::vector<std::string> book;
        const char* title;
        std::vector<std::string> shown;
    } cases[] = {
        {"a text line equal to a later title",
         {"####", "Пирог", " ", "Суп", "мука", "####", "Суп", " ", "вода", "####"},
         "Суп",
         {" ", "вода"}},
        {"a text line equal to a title, and no such record",
         {"####", "Пирог", " ", "Суп", "####"},
         "Суп",
         {}},
        {"the first line of a hand-made book", {"Суп", " ", "вода", "####"}, "Суп", {" ", "вода"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data.Write(kBook, Lines(c.book));
        EXPECT_EQ(UserBookRecord(kBook, Utf8ToCp1251(c.title)), testing_support::CpLines(c.shown));
    }
}

TEST(UserBookTextTest, ControlCharactersBecomeSpaces) {
    EXPECT_EQ(WithoutControlCharacters(std::string("a\x1A"
                                                   "b\rc\nd\te\x01"
                                                   "f")),
              "a b c d e f");
    EXPECT_EQ(WithoutControlCharacters(Cp<"Щи № 5">()), Cp<"Щи № 5">());
}

TEST(UserBookTextTest, RecordsThatWouldBreakTheBookAreRefused) {
    struct Case {
        const char* title;
        std::vector<std::string> lines;
        std::optional<std::string> problem;
    } cases[] = {
        {"Пирог", {"до", " ", "", "после"}, std::nullopt},
        {" ", {"текст"}, "Нет Названия рецепта!"},
        {"   ", {"текст"}, "Нет Названия рецепта!"},
        {"####", {"текст"}, "Название \"####\" нельзя: такой строкой в книге кончается рецепт."},
        {"Пирог",
         {"до", "####", "после"},
         "Строка 2 текста - \"####\": такой строкой в книге кончается рецепт. Измените её."},
        {"Пирог", {"##### ", " ####"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto problem = RecordProblem(Utf8ToCp1251(c.title), testing_support::CpLines(c.lines));
        ASSERT_EQ(problem.has_value(), c.problem.has_value());
        if (problem) {
            EXPECT_EQ(Cp1251ToUtf8(*problem), *c.problem);
        }
    }
}

struct SaveCase {
    const char* name;
    std::string before; // bytes of User.db
    const char* title;
    std::vector<std::string> editor;
    std::vector<std::string> after;  // lines of User.db
    std::vector<std::string> listed; // titles at the next start
};
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveTest : public UserBookTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, AppendsTheRecord) {
    const auto& c = GetParam();
    data.Write(kBook, c.before);
    SaveUserBookRecord(kBook, kEditor, Utf8ToCp1251(c.title), testing_support::CpLines(c.editor));
    EXPECT_EQ(ReadAllLines(kBook), testing_support::CpLines(c.after));
    EXPECT_EQ(LoadUserBook(kBook), testing_support::CpLines(c.listed));
    EXPECT_FALSE(data.Exists(kEditor));
    EXPECT_FALSE(data.Exists("temp.$$$"));
}

const std::string kLong300(300, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTest,
    ::testing::Values(
        SaveCase{"TwoLines",
                 Lines({"####"}),
                 "Пирог",
                 {"Мука", "Яйца"},
                 {"####", "Пирог", " ", "Мука", "Яйца", "####"},
                 {"Пирог"}},
        SaveCase{"AfterAnotherRecord",
                 Lines({"####", "Суп", " ", "Вода", "####"}),
                 "Пирог",
                 {"Мука"},
                 {"####", "Суп", " ", "Вода", "####", "Пирог", " ", "Мука", "####"},
                 {"Суп", "Пирог"}},
        SaveCase{"EmptyEditor", Lines({"####"}), "Пусто", {}, {"####", "Пусто", " ", "", "####"}, {"Пусто"}},
        SaveCase{"TitleOfOneSpace", Lines({"####"}), " ", {"текст"}, {"####", " ", " ", "текст", "####"}, {}},
        // The editor's "####" closes the record; the line after it becomes a title of its own.
        SaveCase{"EditorSeparator",
                 Lines({"####"}),
                 "Пирог",
                 {"до", "####", "после", "ещё"},
                 {"####", "Пирог", " ", "до", "####", "после", "ещё", "####"},
                 {"Пирог", "после"}},
        SaveCase{"LineCutAfter255",
                 Lines({"####"}),
                 "Длинная",
                 {kLong300, "b"},
                 {"####", "Длинная", " ", std::string(255, 'a'), "b", "####"},
                 {"Длинная"}},
        SaveCase{"SameTitleAddsASecondRecord",
                 Lines({"####", "Пирог", " ", "старый", "####"}),
                 "Пирог",
                 {"новый"},
                 {"####", "Пирог", " ", "старый", "####", "Пирог", " ", "новый", "####"},
                 {"Пирог", "Пирог"}},
        // An empty file is copied as one empty line, which does not close a record: a separator
        // follows, so that the new record is listed.
        SaveCase{"EmptyBook", "", "Пирог", {"x"}, {"", "####", "Пирог", " ", "x", "####"}, {"Пирог"}},
        // A last record that lost its closing separator (a crash, a hand edit) is closed before the
        // next one, which the next start then lists.
        SaveCase{"AnUnclosedLastRecordIsClosedFirst",
                 Lines({"####", "Суп", " ", "Вода"}),
                 "Пирог",
                 {"Мука"},
                 {"####", "Суп", " ", "Вода", "####", "Пирог", " ", "Мука", "####"},
                 {"Суп", "Пирог"}},
        SaveCase{"ALastTitleReadingAsASeparatorIsClosedToo",
                 Lines({"####", "####"}),
                 "Пирог",
                 {"Мука"},
                 {"####", "####", "####", "Пирог", " ", "Мука", "####"},
                 {"####", "Пирог"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserBookTest, ShowingARecordAndSavingItAgainDoublesTheSpaceLine) {
    data.Write(kBook, Lines({"####", "Пирог", " ", "Мука", "####"}));
    SaveUserBookRecord(kBook, kEditor, Cp<"Копия">(), UserBookRecord(kBook, Cp<"Пирог">()));
    EXPECT_EQ(UserBookRecord(kBook, Cp<"Копия">()), testing_support::CpLines({" ", " ", "Мука"}));
}

TEST_F(UserBookTest, SavingWithoutABookFailsAndCreatesNothing) {
    try {
        SaveUserBookRecord(kBook, kEditor, Cp<"Пирог">(), {"x"});
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_FALSE(data.Exists(kBook));
}

struct DeleteCase {
    const char* name;
    std::vector<std::string> before;
    const char* title;
    bool removed;
    std::vector<std::string> after;
};
void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class DeleteTest : public UserBookTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, LeavesOutTheRecord) {
    const auto& c = GetParam();
    data.Write(kBook, Lines(c.before));
    EXPECT_EQ(DeleteUserBookRecord(kBook, Utf8ToCp1251(c.title)), c.removed);
    EXPECT_EQ(ReadAllLines(kBook), testing_support::CpLines(c.after));
}

const std::vector<std::string> kTwo = {"####",   "Первый", " ",   "один", "####",
                                       "Второй", " ",      "два", "",     "####"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(
        DeleteCase{"SecondOfTwo", kTwo, "Второй", true, {"####", "Первый", " ", "один", "####"}},
        DeleteCase{"FirstOfTwo", kTwo, "Первый", true, {"####", "Второй", " ", "два", "", "####"}},
        // A text line equal to the title is not a title line and stays.
        DeleteCase{"TextLineEqualToTheTitle",
                   {"####", "Первый", " ", "Второй", "####", "Второй", " ", "два", "####"},
                   "Второй",
                   true,
                   {"####", "Первый", " ", "Второй", "####"}},
        DeleteCase{"LastWithoutSeparator",
                   {"####", "Первый", " ", "один", "####", "Второй", " ", "два"},
                   "Второй",
                   true,
                   {"####", "Первый", " ", "один", "####"}},
        // Of two records with one title, the first goes: the one that a click shows.
        DeleteCase{"FirstOfTheSameTitle",
                   {"####", "А", " ", "0", "####", "Пирог", " ", "1", "####", "Пирог", " ", "2", "####"},
                   "Пирог",
                   true,
                   {"####", "А", " ", "0", "####", "Пирог", " ", "2", "####"}},
        DeleteCase{"NotThere", kTwo, "Третий", false, kTwo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserBookTest, DeletingATitleThatIsNotThereDoesNotRewriteTheBook) {
    // A lone LF and bytes after Ctrl-Z would not survive a rewrite.
    const std::string bytes = "####\r\nA\r\n \r\nx\ny\r\n####\r\n\x1a tail";
    data.Write(kBook, bytes);
    EXPECT_FALSE(DeleteUserBookRecord(kBook, "B"));
    EXPECT_EQ(data.Read(kBook), bytes);
}

std::vector<std::string> RecordText(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("record " + std::to_string(n) + " line " + std::to_string(i) + " " +
                        std::string(150, 'x'));
    return lines;
}

std::string Title(int n) {
    return "Record " + std::to_string(n);
}

// The book after the first `records` saves of the writer below.
std::string BookAfter(int records) {
    std::vector<std::string> lines = {"####"};
    for (int n = 0; n < records; ++n) {
        lines.push_back(Title(n));
        lines.push_back(" ");
        auto text = RecordText(n);
        lines.insert(lines.end(), text.begin(), text.end());
        lines.push_back("####");
    }
    return JoinLines(lines);
}

// Saves record after record until it is killed, and tells the parent after each finished save.
[[noreturn]] void SaveForever(int toldFd) {
    try {
        for (int n = static_cast<int>(LoadUserBook(kBook).size());; ++n) {
            SaveUserBookRecord(kBook, kEditor, Title(n), RecordText(n));
            if (::write(toldFd, "s", 1) != 1)
                break;
        }
    } catch (...) {
    }
    ::_exit(3);
}

// Waits until the writer has finished a save; false when it said nothing for ten seconds.
bool WaitForASave(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 10000) == 1 && ::read(fd, &c, 1) == 1;
}

TEST_F(UserBookTest, AKilledSaveLeavesTheOldBookOrTheNewOneWhole) {
    data.Write(kBook, BookAfter(0));
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // How long one save takes here, so that the kills fall anywhere inside the next saves whatever
    // the speed of the machine (a sanitizer build is many times slower).
    data.Write("scratch/User.db", BookAfter(30));
    const auto started = std::chrono::steady_clock::now();
    for (int n = 30; n < 33; ++n)
        SaveUserBookRecord("scratch\\User.db", "scratch\\Temp.$$$", Title(n), RecordText(n));
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 3;
    std::uniform_int_distribution<long> delay(0, 3 * oneSave.count() + 100);

    int records = 0;
    const int rounds = 60;
    for (int round = 0; round < rounds; ++round) {
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(told[0]);
            SaveForever(told[1]);
        }
        ::close(told[1]);
        // Each round lets one save finish, then kills the writer at a random moment of the next ones.
        const bool saved = WaitForASave(told[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ::close(told[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(saved) << "the writer finished no save in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        ASSERT_TRUE(data.Exists(kBook)) << "no book after round " << round;
        const std::string bytes = data.Read(kBook);
        int now = 0;
        for (std::size_t at = 0; (at = bytes.find("\r\nRecord ", at)) != std::string::npos; ++at)
            ++now;
        ASSERT_GT(now, records) << "the book lost the save it reported in round " << round;
        ASSERT_EQ(bytes, BookAfter(now)) << "a part of a book after round " << round;
        records = now;
    }
    std::printf("%d records saved over %d rounds, one save taking %lld us\n", records, rounds,
                static_cast<long long>(oneSave.count()));
}

} // namespace
