// What a data folder made by somebody else cannot do: make a read hang or eat the memory, lead a
// name out of the folder, or make a scratch file or a rewrite land on a file of the user.
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/ScratchFile.h"
#include "core/TextLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace snedaria;

namespace {

// A folder of the test's own as the current folder, with the user's folders (drive letters and the
// runtime folder of scratch files) inside it.
class OutsideInput : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "snedaria-outside-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        fs::current_path(dir_);
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
        ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
        fs::create_directory(dir_ / "run");
        fs::permissions(dir_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "run").c_str(), 1);
    }
    void TearDown() override {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        ::unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    static void Write(const fs::path& p, const std::string& content) {
        if (!p.parent_path().empty())
            fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static mode_t Mode(const fs::path& p) {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_mode & 07777;
    }
    static std::vector<std::string> Listing(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::optional<IoError> ReadError(const std::string& name) {
        try {
            ReadFileBytes(name);
        } catch (const IoError& e) {
            return e;
        }
        return std::nullopt;
    }

    fs::path old_, dir_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// --- Bounded reads of regular files.

TEST_F(OutsideInput, OnlyRegularFilesAreReadAndEachRefusalNamesTheFile) {
    ASSERT_EQ(::mkfifo("pipe.lst", 0600), 0);
    fs::create_directory("folder.lst");
    fs::create_symlink("/dev/zero", "zero.gif");
    Write("plain.lst", "a\r\n");
    struct Case {
        std::string name;
        const char* text;
        const char* about; // the end of the second line
    } cases[] = {
        {"pipe.lst", "File access denied", "/pipe.lst: это не обычный файл"},
        {"folder.lst", "File access denied", "/folder.lst: это не обычный файл"},
        {"zero.gif", "File access denied", "/zero.gif: это не обычный файл"},
        {"missing.lst", "File not found", "/missing.lst"},
        {"nodir\\missing.lst", "Path not found", "/nodir/missing.lst"},
        {std::string(300, 'x') + ".lst", "File name too long", ".lst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        const auto error = ReadError(c.name);
        ASSERT_TRUE(error.has_value());
        EXPECT_STREQ(error->what(), c.text);
        const std::string about = Cp1251ToUtf8(error->About());
        EXPECT_EQ(about.rfind(dir_.string(), 0), 0u) << about;
        EXPECT_TRUE(about.size() >= std::strlen(c.about) &&
                    about.compare(about.size() - std::strlen(c.about), std::string::npos, c.about) == 0)
            << about;
        EXPECT_EQ(error->Message(), std::string(c.text) + "\n" + error->About());
    }
    EXPECT_EQ(ReadFileBytes("plain.lst"), "a\r\n");
}

TEST_F(OutsideInput, AFileBeyondTheLimitIsRefusedBeforeItIsRead) {
    // Sparse: the size is there without the bytes.
    { std::ofstream("big.dba"); }
    fs::resize_file("big.dba", kMaxTextFileBytes + 1);
    const auto error = ReadError("big.dba");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), IoError::Kind::TooLarge);
    EXPECT_STREQ(error->what(), "File too large");
    EXPECT_NE(Cp1251ToUtf8(error->About()).find("big.dba: файл больше 256 МБ"), std::string::npos);
    Write("small.gif", std::string(100, 'g'));
    EXPECT_THROW(ReadFileBytes("small.gif", 99), IoError);
    EXPECT_EQ(ReadFileBytes("small.gif", 100).size(), 100u);
}

TEST_F(OutsideInput, FilesHandedToALibraryAreCheckedTheSameWay) {
    ASSERT_EQ(::mkfifo("tune.mid", 0600), 0);
    Write("cue.wav", "RIFF");
    EXPECT_THROW(CheckedInputPath("tune.mid", kMaxSoundBytes), IoError);
    EXPECT_THROW(CheckedInputPath("cue.wav", 3), IoError);
    EXPECT_EQ(CheckedInputPath("CUE.WAV", kMaxSoundBytes), fs::path("cue.wav"));
}

// --- Names from data lines.

TEST(DataNames, StayInsideTheDataFolderOnceDotDotIsApplied) {
    struct Case {
        const char* name;
        bool inside;
    } cases[] = {
        {"db\\pizza.db", true},
        {"gif\\..\\gif\\pizza.gif", true},
        {"db\\..\\list.lst", true},
        {".\\db\\.\\x.db", true},
        {"", true},
        {"..\\..\\..\\etc\\passwd", false},
        {"db\\..\\..\\x", false},
        {"gif\\a\\..\\..\\..\\x.gif", false},
        {"/etc/passwd", false},
        {"\\etc\\passwd", false},
        {"c:\\autoexec.bat", false},
        {"Z:x.gif", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaysInside(c.name), c.inside) << c.name;
}

TEST(DataNames, ARefusedNameIsSaidWithTheFileItStandsIn) {
    EXPECT_EQ(DataFileName("root\\", "db\\x.db", "root\\list.lst"), "root\\db\\x.db");
    try {
        DataFileName("root\\", "db\\..\\..\\..\\etc\\passwd", "root\\list.lst");
        FAIL() << "no refusal";
    } catch (const DataNameError& e) {
        const std::string text = Cp1251ToUtf8(e.what());
        EXPECT_NE(text.find("\"db\\..\\..\\..\\etc\\passwd\""), std::string::npos) << text;
        EXPECT_NE(text.find("/root/list.lst"), std::string::npos) << text;
    }
}

// --- Rewrites of the user's files.

TEST_F(OutsideInput, ARewriteKeepsTheModeAndANewFileIsTheUsersAlone) {
    Write("User.db", "old");
    fs::permissions("User.db", static_cast<fs::perms>(0640), fs::perm_options::replace);
    RewriteFileSafely("User.db", "new");
    EXPECT_EQ(Read("User.db"), "new");
    EXPECT_EQ(Mode("User.db"), 0640u);

    const mode_t umask = ::umask(022);
    RewriteFileSafely("Ozenka.inf", "first");
    ::umask(umask);
    EXPECT_EQ(Mode("Ozenka.inf"), 0600u);
}

TEST_F(OutsideInput, ALinkedUserFileStaysALinkAndItsTargetIsRewritten) {
    Write("elsewhere/book.db", "old");
    fs::create_symlink("elsewhere/book.db", "User.db");
    fs::create_symlink("elsewhere/new.inf", "Ozenka.inf"); // a link to a file not made yet
    RewriteFileSafely("User.db", "new book");
    RewriteFileSafely("Ozenka.inf", "ratings");
    EXPECT_TRUE(fs::is_symlink("User.db"));
    EXPECT_EQ(Read("elsewhere/book.db"), "new book");
    EXPECT_TRUE(fs::is_symlink("Ozenka.inf"));
    EXPECT_EQ(Read("elsewhere/new.inf"), "ratings");
    // The temporaries went to the target's folder and are gone.
    EXPECT_EQ(Listing("elsewhere"), (std::vector<std::string>{"book.db", "new.inf"}));
    EXPECT_EQ(Listing("."), (std::vector<std::string>{"Ozenka.inf", "User.db", "elsewhere", "run"}));
}

TEST_F(OutsideInput, StaleTemporariesGoButOneThatASaveHoldsStays) {
    Write("User.db", "old");
    Write(".User.db.tmp-aaaaaa", "left by a killed save");
    Write(".User.db.tmp-bbbbbb", "a save in progress");
    Write(".User.db.tmp-toolong", "not of our naming");
    Write(".Ozenka.inf.tmp-cccccc", "another file's");
    const int held = ::open(".User.db.tmp-bbbbbb", O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    RemoveStaleTemporaries("User.db");
    EXPECT_EQ(Listing("."), (std::vector<std::string>{".Ozenka.inf.tmp-cccccc", ".User.db.tmp-bbbbbb",
                                                      ".User.db.tmp-toolong", "User.db", "run"}));
    ::close(held);
    RewriteFileSafely("User.db", "new");
    EXPECT_EQ(Listing("."),
              (std::vector<std::string>{".Ozenka.inf.tmp-cccccc", ".User.db.tmp-toolong", "User.db", "run"}));
}

TEST_F(OutsideInput, AUserFileThatIsNoFileIsNotReplaced) {
    fs::create_directory("User.db");
    EXPECT_THROW(RewriteFileSafely("User.db", "new"), IoError);
    EXPECT_TRUE(fs::is_directory("User.db"));
    EXPECT_EQ(Listing("."), (std::vector<std::string>{"User.db", "run"}));
}

// --- Scratch files.

TEST_F(OutsideInput, ScratchFilesLiveInAPrivateFolderAndNeverAtTheirOldPlaces) {
    // Whatever stands under the old names, in the working folder or the current (data) folder, is
    // not touched: a link to a file of the user, a folder.
    Write("mine.txt", "the user's own");
    fs::create_symlink(dir_ / "mine.txt", "temp.###");
    fs::create_directories("xdg/snedaria/drive_c/broskar/Temp.$$$");
    const std::vector<std::string> lines = {Cp<"Борщ">(), std::string(300, 'x')};
    const auto back = ThroughScratchFile("c:\\broskar\\Temp.$$$", lines);
    EXPECT_EQ(back, (std::vector<std::string>{lines[0], std::string(255, 'x')}));
    EXPECT_EQ(ThroughScratchFile("temp.###", {"a"}), std::vector<std::string>{"a"});
    EXPECT_EQ(Read("mine.txt"), "the user's own");
    EXPECT_TRUE(fs::is_directory("xdg/snedaria/drive_c/broskar/Temp.$$$"));

    EXPECT_EQ(ScratchFolder(), dir_ / "run" / "snedaria");
    EXPECT_EQ(Mode(ScratchFolder()), 0700u);
    EXPECT_TRUE(fs::is_empty(ScratchFolder()));
}

TEST_F(OutsideInput, AScratchFileIsGoneAfterAFailureToo) {
    fs::path made;
    try {
        ScratchFile scratch;
        scratch.WriteLine("x");
        made = scratch.Path();
        EXPECT_TRUE(fs::exists(made));
        EXPECT_EQ(made.parent_path(), ScratchFolder());
        throw IoError(IoError::Kind::ReadFault, "Disk read error");
    } catch (const IoError&) {
    }
    EXPECT_FALSE(made.empty());
    EXPECT_FALSE(fs::exists(made));
}

TEST_F(OutsideInput, WithoutARuntimeFolderTheUsersDataFolderHoldsTheScratchFolder) {
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ScratchFolder(), dir_ / "xdg" / "snedaria" / "scratch");
    EXPECT_EQ(Mode(ScratchFolder()), 0700u);
}

TEST_F(OutsideInput, AScratchFolderThatIsNotPrivateIsRefusedOrMadePrivate) {
    fs::create_directory(dir_ / "run" / "snedaria");
    fs::permissions(dir_ / "run" / "snedaria", static_cast<fs::perms>(0777), fs::perm_options::replace);
    ScratchFolder();
    EXPECT_EQ(Mode(dir_ / "run" / "snedaria"), 0700u);

    fs::remove(dir_ / "run" / "snedaria");
    fs::create_directory("open");
    fs::create_symlink(dir_ / "open", dir_ / "run" / "snedaria");
    EXPECT_THROW(ScratchFile scratch, IoError);
    EXPECT_TRUE(fs::is_empty("open"));
}

} // namespace
