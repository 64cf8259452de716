#include "app/DataLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using snedaria::DataFolderPlaces;
using snedaria::FindDataFolder;

namespace {

// A prefix laid out as an installation: P/bin/snedaria and P/share/snedaria/base.lst, beside a
// plain folder with a contents list and one without.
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

TEST_F(DataLocationTest, TakesTheFirstPlaceThatApplies) {
    const fs::path installed = root / "prefix" / "share" / "snedaria";
    const fs::path built = root / "built";
    struct Case {
        const char* name;
        std::string environment;
        fs::path current, executableDir, expected;
    } cases[] = {
        {"the environment wins, even over a cookbook in the current folder", (root / "mine").string(),
         root / "cookbook", root / "prefix" / "bin", root / "mine"},
        {"a current folder with a contents list", "", root / "cookbook", root / "prefix" / "bin",
         root / "cookbook"},
        {"an installed program started elsewhere", "", root / "empty", root / "prefix" / "bin", installed},
        {"a build-tree program started elsewhere", "", root / "empty", root / "empty", built},
        {"no executable folder known", "", root / "empty", "", built},
    };
    for (const Case& c : cases) {
        DataFolderPlaces places{c.environment, c.current, c.executableDir, built};
        EXPECT_EQ(FindDataFolder(places), c.expected) << c.name;
    }
}

TEST_F(DataLocationTest, AFolderNamedLikeTheContentsListIsNoCookbook) {
    fs::create_directories(root / "odd" / "base.lst");
    DataFolderPlaces places{"", root / "odd", root / "empty", root / "built"};
    EXPECT_EQ(FindDataFolder(places), root / "built");
}

} // namespace
