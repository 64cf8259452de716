// snedaria-data decode-gif, run as the data authors run it.
#include "GifTestSupport.h"
#include "controls/GifDecoder.h"

#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::ShellQuote;
using testing_support::ToolRun;

ToolRun RunTool(const std::string& arguments) {
    return testing_support::RunDataTool(arguments, testing_support::ToolErrors::WithOutput);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class GifDataToolTest : public ::testing::Test {
protected:
    // test_main gives every test binary a temporary home of its own.
    fs::path dir_ = fs::path(std::getenv("HOME")) / "decode-gif";
    void SetUp() override { fs::create_directories(dir_); }
};

TEST_F(GifDataToolTest, WritesTheBitmapThePictureControlShows) {
    // A UTF-8 name with a space: ordinary paths, no CP1251 and no backslashes.
    const fs::path out = dir_ / "пицца 1.bmp";
    for (const char* name : {"interlaced-11x19.gif", "local-palette.gif", "width1-1x6.gif"}) {
        const ToolRun run =
            RunTool("decode-gif " + ShellQuote(giftest::FixturePath(name)) + " " + ShellQuote(out.string()));
        EXPECT_EQ(run.status, 0) << name << ": " << run.out;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadAll(out), TGif().Decode(giftest::ReadFixture(name))) << name;
    }
}

TEST_F(GifDataToolTest, PrintsTheDecodersMessageAndExitsOne) {
    const fs::path out = dir_ / "never.bmp";
    struct Case {
        std::string in;
        const char* message;
    } cases[] = {
        {giftest::FixturePath("extension-89a.gif"), "Bad data"},
        {giftest::FixturePath("width2050-2050x2.gif"), "Bad bitmap"},
        {(dir_ / "missing.gif").string(), "GIF file not found"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool("decode-gif " + ShellQuote(c.in) + " " + ShellQuote(out.string()));
        EXPECT_EQ(run.status, 1) << c.in;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(out)) << "nothing is written for a file that does not decode";
    }
}

TEST_F(GifDataToolTest, UnwritableOutputExitsOne) {
    const ToolRun run = RunTool("decode-gif " + ShellQuote(giftest::FixturePath("plain-7x5.gif")) + " " +
                                ShellQuote((dir_ / "no-such-folder" / "out.bmp").string()));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("out.bmp"), std::string::npos) << run.out;
}

TEST_F(GifDataToolTest, WrongCallsPrintTheUsageAndExitTwo) {
    const std::string in = ShellQuote(giftest::FixturePath("plain-7x5.gif"));
    for (const std::string& arguments :
         {std::string(""), std::string("decode-gif"), "decode-gif " + in, "decode-gif " + in + " a.bmp b.bmp",
          std::string("encode-gif x y")}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("usage: snedaria-data"), std::string::npos) << arguments;
        EXPECT_NE(run.out.find("decode-gif IN.gif OUT.bmp"), std::string::npos) << arguments;
    }
}

TEST_F(GifDataToolTest, HelpAndVersionAreAnswersNotErrors) {
    const struct {
        const char* arguments;
        const char* said;
    } cases[] = {{"--help", "usage: snedaria-data"},
                 {"-h", "decode-gif IN.gif OUT.bmp"},
                 {"--version", "snedaria-data 1."}};
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.arguments << ": " << run.out;
    }
}

} // namespace
