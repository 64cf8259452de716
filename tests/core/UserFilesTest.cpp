// The user's own files, User.db and Ozenka.inf, through the operations that rewrite them: they keep
// their mode and their links, a file that is there and cannot be read is reported and never
// replaced, and a writer killed at any moment leaves the old file or the new one, whole, with at
// most one temporary beside it.
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "core/UserFileUpdate.h"
#include "ratings/RatingsFile.h"
#include "support/DataFolder.h"
#include "support/OtherCopy.h"
#include "userbook/UserBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::HeldByAnother;
using testing_support::Lines;
using testing_support::LockPatience;
using testing_support::ReplaceFromOutside;

namespace {

namespace fs = std::filesystem;

mode_t Mode(const fs::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    return info.st_mode & 07777;
}

std::string Title(int n) {
    return "Record " + std::to_string(n);
}

// A record's text and values follow from its title, so that a file can be checked for being whole
// from the titles it lists alone.
unsigned Hash(const std::string& title) {
    return static_cast<unsigned>(std::hash<std::string>{}(title));
}

std::vector<std::string> RecordText(const std::string& title) {
    return {"line one of " + title, std::string(200, static_cast<char>('a' + Hash(title) % 26)), ""};
}

RatingValues Values(const std::string& title) {
    const unsigned h = Hash(title);
    return {std::to_string(1 + h % 5), std::to_string(1 + h % 28), "M" + std::to_string(h % 12)};
}

// The two user files, each with the operation that adds a record, the whole file that a list of
// records makes, and the records a file lists.
struct UserFile {
    const char* name;
    std::function<void(const std::string& title, FileView* view)> save;
    std::function<std::string(const std::vector<std::string>& titles)> build;
    std::function<std::vector<std::string>(const std::string& bytes)> titles;

    void Save(int n) const { save(Title(n), nullptr); }
    // The whole file after the saves of records 0 to records - 1.
    std::string After(int records) const {
        std::vector<std::string> all;
        for (int n = 0; n < records; ++n)
            all.push_back(Title(n));
        return build(all);
    }
    // Whether the bytes are a whole file: exactly what its own records make.
    bool Whole(const std::string& bytes) const { return build(titles(bytes)) == bytes; }
};

// The lines that follow each `marker` line.
std::vector<std::string> LinesAfter(const std::string& bytes, const std::string& marker) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == marker)
            found.push_back(lines[++i]);
    return found;
}

const UserFile kUserBook{"User.db",
                         [](const std::string& title, FileView* view) {
                             SaveUserBookRecord("User.db", "Temp.$$$", title, RecordText(title), view);
                         },
                         [](const std::vector<std::string>& titles) {
                             std::vector<std::string> lines = {"####"};
                             for (const auto& title : titles) {
                                 lines.push_back(title);
                                 lines.push_back(" ");
                                 for (const auto& line : RecordText(title))
                                     lines.push_back(line);
                                 lines.push_back("####");
                             }
                             return JoinLines(lines);
                         },
                         [](const std::string& bytes) { return LinesAfter(bytes, "####"); }};

const UserFile kRatings{
    "Ozenka.inf",
    [](const std::string& title, FileView* view) { RatingsFile("", view).WriteRating(title, Values(title)); },
    [](const std::vector<std::string>& titles) {
        std::vector<std::string> lines = {" "};
        for (const auto& title : titles) {
            const auto v = Values(title);
            for (const auto& line :
                 {std::string("-Start-"), title, v.mark, v.day, v.month, std::string("-End-")})
                lines.push_back(line);
        }
        return JoinLines(lines);
    },
    [](const std::string& bytes) { return LinesAfter(bytes, "-Start-"); }};

void PrintTo(const UserFile& file, std::ostream* os) {
    *os << file.name;
}

class UserFilesTest : public ::testing::TestWithParam<UserFile> {
protected:
    // A random source whose seed the test's output names, so that a failure can be run again.
    static std::mt19937 SeededRandom() {
        const unsigned seed = std::random_device{}();
        std::printf("seed %u\n", seed);
        RecordProperty("seed", std::to_string(seed));
        return std::mt19937(seed);
    }
    DataFolder data;
};

TEST_P(UserFilesTest, ASaveKeepsTheModeOfTheFile) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(1));
    fs::permissions(data.Root() / file.name, static_cast<fs::perms>(0600), fs::perm_options::replace);
    file.Save(1);
    EXPECT_EQ(data.Read(file.name), file.After(2));
    EXPECT_EQ(Mode(data.Root() / file.name), 0600u);
}

TEST_P(UserFilesTest, ALinkedFileStaysALinkAndItsTargetHoldsTheNewFile) {
    const UserFile& file = GetParam();
    data.Write(std::string("kept/") + file.name, file.After(1));
    fs::create_symlink(fs::path("kept") / file.name, data.Root() / file.name);
    file.Save(1);
    EXPECT_TRUE(fs::is_symlink(data.Root() / file.name));
    EXPECT_EQ(data.Read(std::string("kept/") + file.name), file.After(2));
}

// Runs `body` in a child process as a user who cannot read a file of mode 000: the tests' own user,
// or "nobody" when the tests run as root, who reads everything. The child's exit status is body's.
int AsAUserWithoutRoot(const fs::path& folder, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const uid_t nobody = 65534;
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (::lchown(entry.path().c_str(), nobody, nobody) != 0)
                    ::_exit(90);
            if (::lchown(folder.c_str(), nobody, nobody) != 0 || ::setgid(nobody) != 0 ||
                ::setuid(nobody) != 0)
                ::_exit(91);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// True when a user other than the folder's owner can reach into it: every folder above it lets
// others pass. A private TMPDIR (mktemp -d, 0700) does not.
bool OthersCanReach(const fs::path& folder) {
    for (fs::path p = fs::absolute(folder).parent_path(); !p.empty(); p = p.parent_path()) {
        struct stat info;
        if (::stat(p.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0)
            return false;
        if (p == p.root_path())
            break;
    }
    return true;
}

TEST_P(UserFilesTest, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    if (::geteuid() == 0 && !OthersCanReach(data.Root()))
        GTEST_SKIP() << "the temporary folder is closed to other users, and as root the test needs one";
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(2));
    ::chmod((data.Root() / file.name).c_str(), 0);
    const std::string name = file.name;
    const int status = AsAUserWithoutRoot(data.Root(), [&] {
        try {
            file.Save(2);
        } catch (const IoError& e) {
            const bool named = std::string(e.About()).find(name) != std::string::npos;
            return e.kind() == IoError::Kind::AccessDenied && named ? 0 : 2;
        }
        return 1; // saved over the user's file
    });
    EXPECT_EQ(status, 0) << "1: the file was replaced; 2: another error; 9x: the test could not drop root";
    ::chmod((data.Root() / file.name).c_str(), 0600);
    EXPECT_EQ(data.Read(file.name), file.After(2));
}

TEST_P(UserFilesTest, AFileReplacedFromOutsideBetweenTwoSavesKeepsBothChanges) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.build({}));
    FileView view;
    ReadUserFile(file.name, &view);
    file.save("mine 1", &view);
    EXPECT_FALSE(view.outdated);
    ReplaceFromOutside(data.Root() / file.name, file.build({"mine 1", "from the other machine"}));
    file.save("mine 2", &view);
    EXPECT_EQ(data.Read(file.name), file.build({"mine 1", "from the other machine", "mine 2"}));
    EXPECT_TRUE(view.outdated) << "the window's list lacks the other machine's record";
    file.save("mine 3", &view);
    EXPECT_FALSE(view.outdated);
}

TEST_P(UserFilesTest, AFileHeldByAnotherCopyLongerThanThePatienceIsReportedAndLeftAsItWas) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(1));
    HeldByAnother other(data.Root() / file.name);
    LockPatience patience(std::chrono::milliseconds(100));
    try {
        file.Save(1);
        ADD_FAILURE() << "saved while another copy held the file";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Lock violation");
        const std::string about = Cp1251ToUtf8(e.About());
        EXPECT_NE(about.find((data.Root() / file.name).string()), std::string::npos) << about;
        EXPECT_NE(about.find("другая запущенная Снедария"), std::string::npos) << about;
        EXPECT_NE(about.find("100 мс"), std::string::npos) << about;
    }
    EXPECT_EQ(data.Read(file.name), file.After(1));
}

TEST_P(UserFilesTest, ASaveWaitsForAnotherCopyToLetGoAndThenSaves) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(1));
    HeldByAnother other(data.Root() / file.name);
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.Release();
    });
    file.Save(1);
    letGo.join();
    EXPECT_EQ(data.Read(file.name), file.After(2));
}

INSTANTIATE_TEST_SUITE_P(Files, UserFilesTest, ::testing::Values(kUserBook, kRatings),
                         [](const auto& info) { return info.index == 0 ? "UserDb" : "OzenkaInf"; });

// --- The kill test.

// Saves record after record, titled `prefix` and a number from `from`, until it is killed or has
// saved `count`, and tells the parent after each finished save. Exits 0 after `count` saves.
[[noreturn]] void SaveForever(const UserFile& file, const std::string& prefix, int from, int toldFd,
                              int count = -1) {
    try {
        for (int n = from; n != from + count; ++n) {
            file.save(prefix + std::to_string(n), nullptr);
            if (::write(toldFd, "s", 1) != 1)
                ::_exit(3);
        }
        ::_exit(0);
    } catch (const std::exception& e) {
        // What stopped a saver, for the failure's report.
        std::fprintf(stderr, "%s: %s: %s\n", file.name, e.what(),
                     dynamic_cast<const IoError*>(&e) ? dynamic_cast<const IoError*>(&e)->About().c_str()
                                                      : "");
    } catch (...) {
    }
    ::_exit(3);
}

// Waits up to ten seconds for the writer's word of a finished save: 1 when it came.
int Told(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 10000) == 1 && ::read(fd, &c, 1) == 1 ? 1 : 0;
}

// The words still in the pipe once the writer is dead.
int Drain(int fd) {
    int count = 0;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        count += static_cast<int>(n);
    return count;
}

int Temporaries(const fs::path& folder, const std::string& name) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("." + name + ".tmp-", 0) == 0)
            ++count;
    return count;
}

// SNEDARIA_KILL_ROUNDS rounds a file (60 by default; scripts/kill-test asks for more).
int Rounds() {
    const char* rounds = std::getenv("SNEDARIA_KILL_ROUNDS");
    return rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : 60;
}

struct KilledSaver {
    bool saved = false;  // it told of a finished save before the kill
    bool killed = false; // the kill ended it, not a failure of its own
    int saves = 0;       // the saves it told of
};

// Lets the saver finish one save, then kills it `delayUs` later, at a random moment of its next ones.
KilledSaver KillAfterOneSave(pid_t saver, int toldFd, long delayUs) {
    KilledSaver result;
    result.saved = Told(toldFd) == 1;
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(saver, SIGKILL);
    int status = 0;
    result.killed = ::waitpid(saver, &status, 0) == saver && WIFSIGNALED(status);
    result.saves = (result.saved ? 1 : 0) + Drain(toldFd);
    return result;
}

// How long one save takes here, timed over the saves of records `prefix` 0 to 2, so that the kills
// fall anywhere inside the next saves whatever the speed of the machine (a sanitizer build is many
// times slower).
std::chrono::microseconds OneSave(const UserFile& file, const std::string& prefix) {
    const auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < 3; ++n)
        file.save(prefix + std::to_string(n), nullptr);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) /
           3;
}

TEST_P(UserFilesTest, AKilledSaveLeavesTheOldFileOrTheNewOneWholeAndOneTemporaryAtMost) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(0));
    std::mt19937 random = SeededRandom();

    const auto oneSave = OneSave(file, "Record ");
    std::uniform_int_distribution<long> delay(0, 2 * oneSave.count() + 50);

    int records = 3;
    int old = 0, renamedNotTold = 0, temporaryLeft = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(told[0]);
            SaveForever(file, "Record ", records, told[1]);
        }
        ::close(told[1]);
        const KilledSaver writer = KillAfterOneSave(child, told[0], delay(random));
        ::close(told[0]);
        ASSERT_TRUE(writer.saved) << "the writer finished no save in round " << round;
        ASSERT_TRUE(writer.killed) << "the writer stopped by itself in round " << round;
        const int saves = writer.saves;

        ASSERT_TRUE(data.Exists(file.name)) << "no file after round " << round;
        const std::string bytes = data.Read(file.name);
        const int reported = records + saves;
        // The saves it told of are there; one more when the kill fell between a rename and its word.
        if (bytes == file.After(reported)) {
            ++old;
            records = reported;
        } else {
            ASSERT_EQ(bytes, file.After(reported + 1))
                << "neither the old file nor the new one in round " << round;
            ++renamedNotTold;
            records = reported + 1;
        }
        const int temporaries = Temporaries(data.Root(), file.name);
        ASSERT_LE(temporaries, 1) << "temporaries piling up after round " << round;
        temporaryLeft += temporaries;
    }
    std::printf(
        "%s: %d rounds, %d records; killed before the rename %d times, after it %d times; a temporary "
        "left %d times; one save %lld us\n",
        file.name, rounds, records, old, renamedNotTold, temporaryLeft,
        static_cast<long long>(oneSave.count()));
    // The kills reached the moments that matter: inside a save (its temporary left behind for the
    // next save to clear) and after its rename.
    EXPECT_GT(temporaryLeft, 0);
    EXPECT_GT(old, 0);
    EXPECT_GT(renamedNotTold, 0);
    // The next start clears the last one away.
    RemoveStaleTemporaries(file.name);
    EXPECT_EQ(Temporaries(data.Root(), file.name), 0);
}

// --- A file changed by another program while a save runs: read again and changed again.

struct OutsideWrite {
    const char* name;
    void (*write)(const fs::path& file);
};

const OutsideWrite kOutsideWrites[] = {
    {"renamed over it", [](const fs::path& f) { ReplaceFromOutside(f, "theirs\r\n"); }},
    {"written in place", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "theirs\r\n"; }},
    // The same size as before, and the same modification time: only the change time tells.
    {"written in place, its time put back",
     [](const fs::path& f) {
         const auto time = fs::last_write_time(f);
         std::ofstream(f, std::ios::binary) << "THEIRS\r\n";
         fs::last_write_time(f, time);
     }},
};

TEST(UserFileUpdateTest, AFileChangedByAnotherProgramDuringASaveIsReadAgainAndKeepsBothChanges) {
    for (const OutsideWrite& outside : kOutsideWrites) {
        SCOPED_TRACE(outside.name);
        DataFolder data;
        data.Write("User.db", "before\r\n");
        std::vector<std::string> seen;
        FileView view;
        ReadUserFile("User.db", &view);
        UpdateUserFile(
            "User.db", MissingFile::IsAnError,
            [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
                seen.push_back(*bytes);
                if (seen.size() == 1)
                    outside.write(data.Root() / "User.db");
                return *bytes + "mine\r\n";
            },
            &view);
        const std::string theirs = seen.size() > 1 ? seen[1] : "";
        EXPECT_EQ(seen.size(), 2u);
        EXPECT_EQ(data.Read("User.db"), theirs + "mine\r\n");
        EXPECT_NE(theirs, "before\r\n");
        EXPECT_TRUE(view.outdated);
    }
}

TEST(UserFileUpdateTest, AChangeThatLeavesTheFileWritesNothingAndAMissingFileIsToldAsSuch) {
    DataFolder data;
    std::vector<std::optional<std::string>> seen;
    auto leave = [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
        seen.push_back(bytes);
        return std::nullopt;
    };
    UpdateUserFile("Ozenka.inf", MissingFile::IsNoFile, leave);
    EXPECT_FALSE(data.Exists("Ozenka.inf"));
    try {
        UpdateUserFile("Ozenka.inf", MissingFile::IsAnError, leave);
        ADD_FAILURE() << "a missing file was changed";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::FileNotFound);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].has_value());
}

// --- Two processes saving the same file at the same moment.

// A child that waits for the starting shot (the closing of the pipe `start`) and then saves as
// SaveForever does, telling on `told`.
pid_t StartedSaver(const UserFile& file, const std::string& prefix, int count, const int start[2],
                   const int told[2]) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(start[1]);
        ::close(told[0]);
        char c;
        while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
        }
        SaveForever(file, prefix, 0, told[1], count);
    }
    return child;
}

// Records each of the round's savers was told saved, and the file checked against them.
struct RoundCheck {
    int torn = 0, lost = 0, records = 0, strangers = 0;

    // `sure` were told saved; `maybe` may or may not have reached the file (a kill between the rename
    // and the word of it). Every record found must be one of these.
    void Check(const UserFile& file, const std::string& bytes, const std::vector<std::string>& sure,
               const std::vector<std::string>& maybe) {
        if (!file.Whole(bytes))
            ++torn;
        const std::vector<std::string> found = file.titles(bytes);
        const std::set<std::string> present(found.begin(), found.end());
        // A record lost once stays lost: the count is of every record ever told saved.
        lost = 0;
        for (const auto& title : sure)
            lost += present.count(title) == 0;
        const std::set<std::string> known = [&] {
            std::set<std::string> all(sure.begin(), sure.end());
            all.insert(maybe.begin(), maybe.end());
            return all;
        }();
        strangers = 0;
        for (const auto& title : found)
            strangers += known.count(title) == 0;
        records = static_cast<int>(found.size());
    }
};

std::vector<std::string> Titles(const std::string& prefix, int count) {
    std::vector<std::string> titles;
    for (int n = 0; n < count; ++n)
        titles.push_back(prefix + std::to_string(n));
    return titles;
}

// `savers` processes start saving the file at the same moment, `savesEach` records each, `rounds`
// times; every record is checked to be in the whole file after each round.
void SaveAtOnce(const UserFile& file, int savers, int savesEach, int rounds, const DataFolder& data) {
    RoundCheck check;
    std::vector<std::string> saved;
    for (int round = 0; round < rounds; ++round) {
        int start[2], told[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(told), 0);
        std::vector<std::string> prefixes;
        std::vector<pid_t> children;
        for (int n = 0; n < savers; ++n) {
            prefixes.push_back(std::string(1, static_cast<char>('A' + n)) + std::to_string(round) + ".");
            children.push_back(StartedSaver(file, prefixes.back(), savesEach, start, told));
        }
        ::close(start[0]);
        ::close(start[1]); // all start now
        ::close(told[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver failed in round " << round;
        }
        EXPECT_EQ(Drain(told[0]), savers * savesEach);
        ::close(told[0]);
        for (const auto& prefix : prefixes)
            for (const auto& title : Titles(prefix, savesEach))
                saved.push_back(title);
        check.Check(file, data.Read(file.name), saved, {});
    }
    std::printf(
        "%s: %d processes saving at once, %d rounds, %d records kept of %zu saved; %d torn, %d lost\n",
        file.name, savers, rounds, check.records, saved.size(), check.torn, check.lost);
    EXPECT_EQ(check.torn, 0);
    EXPECT_EQ(check.lost, 0);
    EXPECT_EQ(check.records, static_cast<int>(saved.size()));
}

TEST_P(UserFilesTest, TwoProcessesSavingAtTheSameMomentKeepEveryRecordOfBoth) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(0));
    SaveAtOnce(file, 2, 3, Rounds(), data);
}

TEST_P(UserFilesTest, EightProcessesSavingAtOnceKeepEveryRecordOfAll) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(0));
    SaveAtOnce(file, 8, 20, 1, data);
}

// The kill test and the two savers together: one saver is killed at a random moment of its saves
// while the other saves beside it. Neither loses a record it was told saved, and the file is whole.
TEST_P(UserFilesTest, ASaverKilledBesideAnotherLeavesEveryToldRecordOfBothAndAWholeFile) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.After(0));
    std::mt19937 random = SeededRandom();
    constexpr int kSavesOfTheSurvivor = 2;
    const auto oneSave = OneSave(file, "warm-up ");
    std::uniform_int_distribution<long> delay(0, 2 * kSavesOfTheSurvivor * oneSave.count() + 50);

    std::vector<std::string> sure = Titles("warm-up ", 3), maybe;
    RoundCheck check;
    int killedUntold = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        int start[2], toldKilled[2], toldSurvivor[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(toldKilled), 0);
        ASSERT_EQ(::pipe(toldSurvivor), 0);
        const std::string k = "K" + std::to_string(round) + ".", s = "S" + std::to_string(round) + ".";
        const pid_t killed = StartedSaver(file, k, -1, start, toldKilled);
        const pid_t survivor = StartedSaver(file, s, kSavesOfTheSurvivor, start, toldSurvivor);
        ::close(start[0]);
        ::close(start[1]);
        ::close(toldKilled[1]);
        ::close(toldSurvivor[1]);
        const KilledSaver saver = KillAfterOneSave(killed, toldKilled[0], delay(random));
        ASSERT_TRUE(saver.saved) << "the killed saver finished no save in round " << round;
        ASSERT_TRUE(saver.killed) << "the killed saver stopped by itself in round " << round;
        int status = 0;
        ASSERT_EQ(::waitpid(survivor, &status, 0), survivor);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the survivor failed in round " << round;
        const int killedSaves = saver.saves;
        EXPECT_EQ(Drain(toldSurvivor[0]), kSavesOfTheSurvivor);
        ::close(toldKilled[0]);
        ::close(toldSurvivor[0]);

        for (const auto& title : Titles(k, killedSaves))
            sure.push_back(title);
        for (const auto& title : Titles(s, kSavesOfTheSurvivor))
            sure.push_back(title);
        const std::string untold = k + std::to_string(killedSaves);
        maybe.push_back(untold);
        const std::string bytes = data.Read(file.name);
        check.Check(file, bytes, sure, maybe);
        const auto found = file.titles(bytes);
        killedUntold += std::find(found.begin(), found.end(), untold) != found.end();
        ASSERT_LE(Temporaries(data.Root(), file.name), 1) << "temporaries piling up after round " << round;
    }
    std::printf("%s: a saver killed beside another, %d rounds, %d records; %d torn, %d lost, %d unknown; the "
                "killed one's last save reached the file untold %d times\n",
                file.name, rounds, check.records, check.torn, check.lost, check.strangers, killedUntold);
    EXPECT_EQ(check.torn, 0);
    EXPECT_EQ(check.lost, 0);
    EXPECT_EQ(check.strangers, 0);
}

} // namespace
