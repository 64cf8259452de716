#include "core/Paths.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace snedaria;

namespace {

// Runs each test in an empty folder of its own as the current folder.
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("snedaria-paths-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg_ = xdg ? xdg : "";
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
        // A test that moves the user's folder gives it back.
        setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
    }
    static void Touch(const fs::path& p, const std::string& content = "x") {
        fs::create_directories(p.parent_path().empty() ? "." : p.parent_path());
        std::ofstream(p) << content;
    }
    fs::path old_, dir_;
    std::string xdg_;
};

TEST_F(InTempFolder, MatchesComponentsWithoutRegardToCase) {
    Touch("DB/Base.Dba");
    Touch("User.db");
    EXPECT_EQ(ResolvePath("db\\base.dba"), fs::path("DB/Base.Dba"));
    EXPECT_EQ(ResolvePath("DB\\BASE.DBA"), fs::path("DB/Base.Dba"));
    EXPECT_EQ(ResolvePath("user.db"), fs::path("User.db"));
    EXPECT_EQ(ResolvePath("User.db"), fs::path("User.db"));
    // A missing component keeps its spelling, and so does everything after it.
    EXPECT_EQ(ResolvePath("gif\\Pizza.gif"), fs::path("gif/Pizza.gif"));
}

TEST_F(InTempFolder, CutsExtensionsToThreeCharacters) {
    EXPECT_EQ(ResolvePath("Temp.####"), fs::path("Temp.###"));
    EXPECT_EQ(ResolvePath("Brosk.Tmp"), fs::path("Brosk.Tmp"));
    EXPECT_EQ(ResolvePath("a.b.html"), fs::path("a.b.htm"));
    Touch("temp.###");
    EXPECT_EQ(ResolvePath("Temp.####"), fs::path("temp.###"));
}

// The folder an absolute name starts with was given by the user, the installation or the system
// (a home such as "ivan.petrov", a temporary folder such as "tmp.AbCdEfGhIj"): it is taken as
// written; only the data's naming after it is cut and matched.
TEST_F(InTempFolder, AnAbsoluteFolderIsTakenAsWrittenAndOnlyTheDataNamesAfterItAreCut) {
    Touch("ivan.petrov/my.recipes/DB/Base.Dba");
    Touch("ivan.petrov/my.recipes/temp.###");
    Touch("IVAN.PETROV.OLD/User.db");
    const std::string home = (dir_ / "ivan.petrov").string();
    const std::string root = home + "/my.recipes/";
    struct Case {
        std::string name;
        fs::path expected;
    } cases[] = {
        {root + "db\\base.dba", dir_ / "ivan.petrov/my.recipes/DB/Base.Dba"},
        {root + "Temp.####", dir_ / "ivan.petrov/my.recipes/temp.###"},
        {root + "db\\Recipes.Dbase", dir_ / "ivan.petrov/my.recipes/DB/Recipes.Dba"},
        // A folder not made yet keeps its long extension; the data's name below it is still cut.
        {home + "/new.folder.name/Brosk.Tmpl", dir_ / "ivan.petrov/new.folder.name/Brosk.Tmp"},
        // A given folder's letter case is not matched; after "/" alone the last name is the data's.
        {dir_.string() + "/ivan.petrov.old/user.db", dir_ / "ivan.petrov.old/user.db"},
        {dir_.string() + "/IVAN.PETROV.OLD/user.db", dir_ / "IVAN.PETROV.OLD/User.db"},
        {root + "DB/BASE.DBA", dir_ / "ivan.petrov/my.recipes/DB/Base.Dba"},
        {root, dir_ / "ivan.petrov/my.recipes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(c.name), c.expected) << c.name;
}

TEST_F(InTempFolder, TheUsersFolderIsNotCutEither) {
    setenv("XDG_DATA_HOME", (dir_ / "ivan.petrov/.local.share").c_str(), 1);
    EXPECT_EQ(ResolvePath("c:\\broskar\\Temp.####"),
              dir_ / "ivan.petrov/.local.share/snedaria/drive_c/broskar/Temp.###");
}

// A child process's check, run in `data` (the current folder, read-only): without HOME, the user's
// folder is the password database's home, never the data folder. Returns which check failed.
int CheckTheUsersFolderWithoutAHome(const fs::path& data) {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const struct passwd* entry = ::getpwuid(::getuid());
    if (!entry || ::chdir(data.c_str()) != 0)
        return 10;
    const fs::path expected = fs::path(entry->pw_dir) / ".local/share/snedaria";
    if (DriveRoot() != expected)
        return 1;
    if (ResolvePath("c:\\broskar\\User.db") != expected / "drive_c/broskar/User.db")
        return 2;
    // An empty or relative home, or a relative XDG_DATA_HOME, would be the current folder too.
    ::setenv("HOME", "", 1);
    if (DriveRoot() != expected)
        return 3;
    ::setenv("HOME", "relative/home", 1);
    ::setenv("XDG_DATA_HOME", "relative/xdg", 1);
    if (DriveRoot() != expected)
        return 4;
    return std::distance(fs::directory_iterator(data), fs::directory_iterator()) == 1 ? 0 : 5;
}

TEST_F(InTempFolder, WithoutAHomeTheUsersFolderComesFromThePasswordDatabase) {
    Touch("book/base.lst");
    fs::permissions("book", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(std::exit(CheckTheUsersFolderWithoutAHome(dir_ / "book")), ::testing::ExitedWithCode(0), "");
    fs::permissions("book", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(InTempFolder, CreatingUnderAnotherCaseReusesTheFile) {
    WriteFileBytes("User.db", "old");
    WriteFileBytes("USER.DB", "new");
    EXPECT_EQ(ReadFileBytes("user.db"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(InTempFolder, DriveLettersMapUnderTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    EXPECT_EQ(ResolvePath("c:\\broskar\\Brosk.ini"), dir_ / "xdg/snedaria/drive_c/broskar/Brosk.ini");
    EXPECT_EQ(ResolvePath("D:\\x"), dir_ / "xdg/snedaria/drive_d/x");
    Touch(dir_ / "xdg/snedaria/drive_c/BROSKAR/ozenka.inf");
    EXPECT_EQ(ResolvePath("c:\\broskar\\Ozenka.inf"), dir_ / "xdg/snedaria/drive_c/BROSKAR/ozenka.inf");
}

TEST_F(InTempFolder, Cp1251NamesBecomeUtf8) {
    Touch("gif/Пицца.gif");
    EXPECT_EQ(ResolvePath(Cp<"gif\\Пицца.gif">()), fs::path("gif/Пицца.gif"));
    EXPECT_EQ(ReadFileBytes(Cp<"GIF\\Пицца.GIF">()), "x");
}

TEST_F(InTempFolder, StandardErrorTexts) {
    Touch("dir/file");
    struct Case {
        std::string name;
        const char* text;
    } cases[] = {{"missing.txt", "File not found"},
                 {"nodir\\missing.txt", "Path not found"},
                 {"dir", "File access denied"}};
    for (const auto& c : cases) {
        try {
            ReadFileBytes(c.name);
            ADD_FAILURE() << c.name;
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
    }
}

TEST_F(InTempFolder, SafeRewriteReplacesWholeAndLeavesNoTemporaryFile) {
    WriteFileBytes("User.db", "old");
    RewriteFileSafely("user.db", "new content");
    EXPECT_EQ(ReadFileBytes("User.db"), "new content");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(InTempFolder, FailedSafeRewriteLeavesTheOldFile) {
    WriteFileBytes("User.db", "old");
    // A file size limit makes the write fail like a full disk would, also for root.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    std::string text;
    try {
        RewriteFileSafely("User.db", std::string(4096, 'n'));
    } catch (const IoError& e) {
        text = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(text, "Disk write error");
    EXPECT_EQ(ReadFileBytes("User.db"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

} // namespace
