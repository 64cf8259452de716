#include "app/DataLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using snedaria::DataFolderPlaces;
using snedaria::FindDataFolder;

namespace {

// A prefix laid out as an installation: P/bin/snedaria and P/share/snedaria/base.lst, beside a
// plain folder with a contents list (a stray one, or a data author's) and one without.
class DataLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/snedaria-location-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "prefix" / "share" / "snedaria");
        fs::create_directories(root / "cookbook");
        fs::create_directories(root / "empty");
        std::ofstream(root / "prefix" / "share" / "snedaria" / "base.lst") << "x\r\n";
        std::ofstream(root / "cookbook" / "base.lst") << "x\r\n";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(DataLocationTest, TakesTheFirstPlaceTheUserOrTheInstallationGave) {
    const fs::path installed = root / "prefix" / "share" / "snedaria";
    const fs::path built = root / "built";
    const fs::path bin = root / "prefix" / "bin";
    struct Case {
        const char* name;
        std::string option, environment;
        fs::path current, executableDir, expected;
    } cases[] = {
        {"the option wins over the environment", (root / "given").string(), (root / "mine").string(),
         root / "cookbook", bin, root / "given"},
        {"--data . is the current folder", ".", "", root / "cookbook", bin, root / "cookbook"},
        {"a relative option is taken from the current folder", "../cookbook", "", root / "empty", bin,
         root / "cookbook"},
        {"the environment wins over the installed folder", "", (root / "mine").string(), root / "empty", bin,
         root / "mine"},
        {"a relative environment is taken from the current folder", "", "cookbook", root, bin,
         root / "cookbook"},
        {"a contents list in the current folder is not asked for", "", "", root / "cookbook", bin, installed},
        {"an installed program started elsewhere", "", "", root / "empty", bin, installed},
        {"a build-tree program in a folder with a contents list", "", "", root / "cookbook", root / "empty",
         built},
        {"a build-tree program started elsewhere", "", "", root / "empty", root / "empty", built},
        {"no executable folder known", "", "", root / "empty", "", built},
    };
    for (const Case& c : cases) {
        DataFolderPlaces places{c.option, c.environment, c.current, c.executableDir, built};
        EXPECT_EQ(FindDataFolder(places), c.expected) << c.name;
    }
}

TEST_F(DataLocationTest, AnInstalledFolderWithoutAContentsListIsNoCookbook) {
    fs::create_directories(root / "odd" / "bin");
    fs::create_directories(root / "odd" / "share" / "snedaria" / "base.lst");
    DataFolderPlaces places{"", "", root / "cookbook", root / "odd" / "bin", root / "built"};
    EXPECT_EQ(FindDataFolder(places), root / "built");
}

TEST(CommandLineTest, ReadsTheProgramsOptionsAndPassesTheWindowSystemsOn) {
    using Action = snedaria::CommandLine::Action;
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string dataFolder;
        std::vector<std::string> qtOptions;
        std::string error;
    } cases[] = {
        {{}, Action::Run, "", {}, ""},
        {{"--help"}, Action::Help, "", {}, ""},
        {{"-h"}, Action::Help, "", {}, ""},
        {{"--version"}, Action::Version, "", {}, ""},
        {{"--data", "/srv/book"}, Action::Run, "/srv/book", {}, ""},
        {{"--data=."}, Action::Run, ".", {}, ""},
        {{"--data"}, Action::Usage, "", {}, "--data needs a folder"},
        {{"--data="}, Action::Usage, "", {}, "--data needs a folder"},
        // The first of --help and --version counts, wherever it stands.
        {{"--data", "x", "--version", "--help"}, Action::Version, "x", {}, ""},
        {{"-platform", "offscreen", "--style=fusion", "-reverse", "--data", "d"},
         Action::Run,
         "d",
         {"-platform", "offscreen", "--style=fusion", "-reverse"},
         ""},
        {{"-style"}, Action::Usage, "", {}, "option '-style' needs a value"},
        {{"--frobnicate"}, Action::Usage, "", {}, "unknown option '--frobnicate'"},
        {{"-x"}, Action::Usage, "", {}, "unknown option '-x'"},
        {{"recipes.txt"}, Action::Usage, "", {}, "unexpected argument 'recipes.txt'"},
    };
    for (const Case& c : cases) {
        const snedaria::CommandLine line = snedaria::ParseCommandLine(c.arguments);
        std::string shown;
        for (const auto& a : c.arguments)
            shown += a + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.dataFolder, c.dataFolder) << shown;
        EXPECT_EQ(line.qtOptions, c.qtOptions) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
}

} // namespace
