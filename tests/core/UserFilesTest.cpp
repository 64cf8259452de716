// The user's own files, User.db and Ozenka.inf, through the operations that rewrite them: they keep
// their mode and their links, a file that is there and cannot be read is reported and never
// replaced, and a writer killed at any moment leaves the old file or the new one, whole, with at
// most one temporary beside it.
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "ratings/RatingsFile.h"
#include "support/DataFolder.h"
#include "userbook/UserBook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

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

// The two user files, each with the operation that adds the n-th record and the file it makes.
struct UserFile {
    const char* name;
    std::function<void(int n)> save;
    std::function<std::string(int records)> after; // the whole file after that many saves
};

std::vector<std::string> RecordText(int n) {
    return {"line one of " + std::to_string(n), std::string(200, static_cast<char>('a' + n % 26)), ""};
}

const UserFile kUserBook{"User.db",
                         [](int n) { SaveUserBookRecord("User.db", "Temp.$$$", Title(n), RecordText(n)); },
                         [](int records) {
                             std::vector<std::string> lines = {"####"};
                             for (int n = 0; n < records; ++n) {
                                 lines.push_back(Title(n));
                                 lines.push_back(" ");
                                 for (const auto& line : RecordText(n))
                                     lines.push_back(line);
                                 lines.push_back("####");
                             }
                             return JoinLines(lines);
                         }};

RatingValues Values(int n) {
    return {std::to_string(1 + n % 5), std::to_string(1 + n % 28), "M" + std::to_string(n % 12)};
}

const UserFile kRatings{"Ozenka.inf", [](int n) { RatingsFile("").WriteRating(Title(n), Values(n)); },
                        [](int records) {
                            std::vector<std::string> lines = {" "};
                            for (int n = 0; n < records; ++n) {
                                const auto v = Values(n);
                                for (const auto& line : {std::string("-Start-"), Title(n), v.mark, v.day,
                                                         v.month, std::string("-End-")})
                                    lines.push_back(line);
                            }
                            return JoinLines(lines);
                        }};

class UserFilesTest : public ::testing::TestWithParam<UserFile> {
protected:
    DataFolder data;
};

TEST_P(UserFilesTest, ASaveKeepsTheModeOfTheFile) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.after(1));
    fs::permissions(data.Root() / file.name, static_cast<fs::perms>(0600), fs::perm_options::replace);
    file.save(1);
    EXPECT_EQ(data.Read(file.name), file.after(2));
    EXPECT_EQ(Mode(data.Root() / file.name), 0600u);
}

TEST_P(UserFilesTest, ALinkedFileStaysALinkAndItsTargetHoldsTheNewFile) {
    const UserFile& file = GetParam();
    data.Write(std::string("kept/") + file.name, file.after(1));
    fs::create_symlink(fs::path("kept") / file.name, data.Root() / file.name);
    file.save(1);
    EXPECT_TRUE(fs::is_symlink(data.Root() / file.name));
    EXPECT_EQ(data.Read(std::string("kept/") + file.name), file.after(2));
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

TEST_P(UserFilesTest, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.after(2));
    ::chmod((data.Root() / file.name).c_str(), 0);
    const std::string name = file.name;
    const int status = AsAUserWithoutRoot(data.Root(), [&] {
        try {
            file.save(2);
        } catch (const IoError& e) {
            const bool named = std::string(e.About()).find(name) != std::string::npos;
            return e.kind() == IoError::Kind::AccessDenied && named ? 0 : 2;
        }
        return 1; // saved over the user's file
    });
    EXPECT_EQ(status, 0) << "1: the file was replaced; 2: another error; 9x: the test could not drop root";
    ::chmod((data.Root() / file.name).c_str(), 0600);
    EXPECT_EQ(data.Read(file.name), file.after(2));
}

INSTANTIATE_TEST_SUITE_P(Files, UserFilesTest, ::testing::Values(kUserBook, kRatings),
                         [](const auto& info) { return info.index == 0 ? "UserDb" : "OzenkaInf"; });

// --- The kill test.

// Saves record after record until it is killed, and tells the parent after each finished save.
[[noreturn]] void SaveForever(const UserFile& file, int from, int toldFd) {
    try {
        for (int n = from;; ++n) {
            file.save(n);
            if (::write(toldFd, "s", 1) != 1)
                break;
        }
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

TEST_P(UserFilesTest, AKilledSaveLeavesTheOldFileOrTheNewOneWholeAndOneTemporaryAtMost) {
    const UserFile& file = GetParam();
    data.Write(file.name, file.after(0));
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // How long one save takes here, so that the kills fall anywhere inside the next saves whatever
    // the speed of the machine (a sanitizer build is many times slower).
    const auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < 3; ++n)
        file.save(n);
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 3;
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
            SaveForever(file, records, told[1]);
        }
        ::close(told[1]);
        // Each round lets one save finish, then kills the writer at a random moment of the next ones.
        const int first = Told(told[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const int saves = first + Drain(told[0]);
        ::close(told[0]);
        ASSERT_EQ(first, 1) << "the writer finished no save in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        ASSERT_TRUE(data.Exists(file.name)) << "no file after round " << round;
        const std::string bytes = data.Read(file.name);
        const int reported = records + saves;
        // The saves it told of are there; one more when the kill fell between a rename and its word.
        if (bytes == file.after(reported)) {
            ++old;
            records = reported;
        } else {
            ASSERT_EQ(bytes, file.after(reported + 1))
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

} // namespace
