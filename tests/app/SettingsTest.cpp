#include "library/Settings.h"

#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

struct SettingsCase {
    const char* name;
    std::vector<std::string> lines;
    bool music, voice;
    std::string dataRoot, workDir;
};

class ApplySettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ApplySettingsTest, ReadsTheFiveLines) {
    AppState state;
    ApplySettings(state, GetParam().lines);
    EXPECT_EQ(state.MusicOn, GetParam().music);
    EXPECT_EQ(state.VoiceOn, GetParam().voice);
    EXPECT_EQ(state.DataRoot, GetParam().dataRoot);
    EXPECT_EQ(state.WorkDir, GetParam().workDir);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplySettingsTest,
    ::testing::Values(
        SettingsCase{"Full",
                     {"1", "1", "0", "d:\\data\\", "c:\\broskar\\"},
                     true,
                     true,
                     "d:\\data\\",
                     "c:\\broskar\\"},
        SettingsCase{"BothOff", {"0", "0", "", "", ""}, false, false, "", ""},
        SettingsCase{"DoubleZeroIsOn", {"00", "00", "", "", ""}, true, true, "", ""},
        SettingsCase{"BlankZeroIsOn", {" 0", "0 ", "", "", ""}, true, true, "", ""},
        SettingsCase{"EmptyIsOn", {"", "", "", "", ""}, true, true, "", ""},
        SettingsCase{"FourLinesEmptyWorkDir", {"1", "0", "x", "root\\"}, true, false, "root\\", ""},
        SettingsCase{"ThreeLinesEmptyDataRoot", {"0", "1", "x"}, false, true, "", ""},
        SettingsCase{"SixthLineIgnored", {"1", "1", "", "a\\", "b\\", "c\\"}, true, true, "a\\", "b\\"}),
    [](const auto& info) { return info.param.name; });

TEST(ApplySettingsTest, ThirdLineHasNoEffect) {
    AppState reference;
    ApplySettings(reference, {"1", "0", "0", "r\\", "w\\"});
    for (const char* third : {"1", "", "anything"}) {
        AppState state;
        ApplySettings(state, {"1", "0", third, "r\\", "w\\"});
        EXPECT_EQ(state.MusicOn, reference.MusicOn);
        EXPECT_EQ(state.VoiceOn, reference.VoiceOn);
        EXPECT_EQ(state.DataRoot, reference.DataRoot);
        EXPECT_EQ(state.WorkDir, reference.WorkDir);
    }
}

TEST(LocateSettingsTest, TheUsersOwnFileComesFirst) {
    DataFolder data;
    data.Write("Brosk.ini", Lines({"1", "1", "", "", "shipped\\"}));
    data.Write("xdg/snedaria/drive_c/broskar/Brosk.ini", Lines({"0", "1", "", "", "c:\\broskar\\"}));
    AppState state;
    LocateAndReadSettings(state);
    EXPECT_FALSE(state.MusicOn);
    EXPECT_EQ(state.WorkDir, "c:\\broskar\\");
}

TEST(LocateSettingsTest, FallsBackToTheCurrentFolderAndCreatesWorkDir) {
    DataFolder data;
    data.Write("Brosk.ini", Lines({"1", "0", "", "", "c:\\broskar\\"}));
    AppState state;
    LocateAndReadSettings(state);
    EXPECT_FALSE(state.VoiceOn);
    EXPECT_EQ(state.WorkDir, "c:\\broskar\\");
    EXPECT_TRUE(data.Exists("xdg/snedaria/drive_c/broskar"));
}

TEST(LocateSettingsTest, NoFileAnywhereIsFileNotFoundWithEmptyWorkDir) {
    DataFolder data;
    AppState state;
    try {
        LocateAndReadSettings(state);
        FAIL() << "found a settings file";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(state.WorkDir, "");
}

// A data folder's own settings may not send the user's files out of the user's folder: only a
// folder on a drive letter (the user's folder) that ".." does not leave is taken.
TEST(LocateSettingsTest, ADataFoldersWorkDirStaysInTheUsersFolder) {
    struct Case {
        const char* workDir;
        const char* used;
    } cases[] = {
        {"c:\\broskar\\", "c:\\broskar\\"},
        {"d:\\cook\\book\\", "d:\\cook\\book\\"},
        {"c:\\a\\..\\b\\", "c:\\a\\..\\b\\"},
        {"c:\\..\\..\\", "c:\\broskar\\"},
        {"", "c:\\broskar\\"},
        {"work\\", "c:\\broskar\\"},
        {"..\\..\\", "c:\\broskar\\"},
        {"/home/someone/", "c:\\broskar\\"},
    };
    for (const auto& c : cases) {
        DataFolder data;
        data.Write("Brosk.ini", Lines({"1", "1", "", "", c.workDir}));
        AppState state;
        const SettingsFindings findings = LocateAndReadSettings(state);
        EXPECT_EQ(state.WorkDir, c.used) << c.workDir;
        // What was given instead is kept, so that start-up can look for the user's files there.
        EXPECT_EQ(findings.workDirReplaced, std::string(c.workDir) != c.used) << c.workDir;
        EXPECT_EQ(findings.namedWorkDir, findings.workDirReplaced ? c.workDir : "") << c.workDir;
    }
}

TEST(LocateSettingsTest, TheUsersOwnFileMayNameAnyWorkDir) {
    DataFolder data;
    data.Write("xdg/snedaria/drive_c/broskar/Brosk.ini", Lines({"1", "1", "", "", "mine\\"}));
    AppState state;
    LocateAndReadSettings(state);
    EXPECT_EQ(state.WorkDir, "mine\\");
    EXPECT_TRUE(data.Exists("mine"));
}

TEST(CountSeparatorsTest, CountsOnlyLinesThatAreExactlyFourNumberSigns) {
    DataFolder data;
    data.Write("a.db", Lines({"####", "t", "#####", "#### ", " ####", "####x", "####", "####"}));
    EXPECT_EQ(CountSeparators("a.db"), 3);
    data.Write("b.db", Lines({"#####", "x"}));
    EXPECT_EQ(CountSeparators("b.db"), 0);
}

TEST(ChooseTuneTest, DrawsEachOfTheEightTunes) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000 && seen.size() < 8; ++i)
        seen.insert(ChooseTune("r\\"));
    std::set<std::string> all;
    for (int n = 1; n <= 8; ++n)
        all.insert("r\\midi\\Tovla" + std::to_string(n) + ".mid");
    EXPECT_EQ(seen, all);
}

} // namespace
