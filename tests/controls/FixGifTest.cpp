// Any GIF rewritten for the picture control (snedaria-data fix-gif): GIFs as other programs write
// them (tests/fixtures/gif, made by tools/make-data/make-gif-fixtures) against giflib's reading of
// their first frame, laid on white at its place on the screen with its transparent colour white.
#include "GifTestSupport.h"
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"
#include "controls/GifFirstFrame.h"

#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using giftest::ReadFixture;
using giftest::Rgb;
using testing_support::ShellQuote;
using testing_support::ToolRun;

// The colours of a picture, row by row from the top.
struct Colours {
    int width = 0;
    int height = 0;
    std::vector<Rgb> at;
};

// giflib's first frame on a white screen: the screen as large as the file says (or as the frame
// reaches), the frame at its left and top, its transparent colour (from the graphic control that
// precedes it) left white. With `nearestWhite` the screen is the frame's colour nearest to white.
Colours GiflibFirstFrameOnWhite(const std::string& bytes, bool nearestWhite = false) {
    giftest::GiflibSource source{&bytes};
    GifFileType* gif = giftest::GiflibOpen(source);
    Colours out;
    if (!gif)
        return out;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& image = gif->SavedImages[0];
        const GifImageDesc& d = image.ImageDesc;
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, 0, &gcb);
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        out.width = std::max(gif->SWidth, d.Left + d.Width);
        out.height = std::max(gif->SHeight, d.Top + d.Height);
        Rgb screen{255, 255, 255};
        for (int i = 0, best = 1 << 30; nearestWhite && i < map->ColorCount; ++i) {
            const GifColorType& c = map->Colors[i];
            const int d = (255 - c.Red) * (255 - c.Red) + (255 - c.Green) * (255 - c.Green) +
                          (255 - c.Blue) * (255 - c.Blue);
            if (d < best) {
                best = d;
                screen = {c.Red, c.Green, c.Blue};
            }
        }
        out.at.assign(static_cast<std::size_t>(out.width) * out.height, screen);
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == gcb.TransparentColor)
                    continue;
                const GifColorType& c = map->Colors[index];
                out.at[static_cast<std::size_t>(d.Top + y) * out.width + d.Left + x] = {c.Red, c.Green,
                                                                                        c.Blue};
            }
    }
    int error = 0;
    DGifCloseFile(gif, &error);
    return out;
}

// The colours the picture control shows for a GIF; fails the test when it refuses the file.
Colours ShownByTheControl(const std::string& gif) {
    giftest::Raster raster;
    try {
        raster = giftest::ReadBmp(TGif().Decode(gif));
    } catch (const EGifException& e) {
        ADD_FAILURE() << "the control refuses it: " << e.what();
        return {};
    }
    Colours out{raster.width, raster.height, {}};
    for (std::uint8_t index : raster.pixels)
        out.at.push_back(raster.colours[index]);
    return out;
}

void ExpectSameColours(const Colours& ours, const Colours& reference) {
    ASSERT_GT(reference.width, 0);
    ASSERT_EQ(ours.width, reference.width);
    ASSERT_EQ(ours.height, reference.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * ours.width + x;
            ASSERT_EQ(ours.at[i], reference.at[i]) << "pixel " << x << "," << y;
        }
}

std::string ControlsMessage(const std::string& gif) {
    try {
        TGif().Decode(gif);
    } catch (const EGifException& e) {
        return e.what();
    }
    return "";
}

struct Fixture {
    const char* name;
    const char* refusedAs;       // what the control says of the file as it is; "" when it shows it
    bool allColoursUsed = false; // a 256-colour frame using every entry: the screen gets the nearest to white
};

// Each file holds something the control cannot take, or that it takes differently from the format.
constexpr Fixture kFixtures[] = {
    {"extension-89a.gif", "Bad data"},         // ImageMagick's graphic control before the image
    {"fix-frames-local.gif", "Bad data"},      // a looping extension, two frames, local tables only,
                                               // the first frame interlaced and smaller than the screen
    {"fix-transparent.gif", "Bad data"},       // a comment and a transparent colour, at an offset
    {"local-only.gif", "Missing color table"}, // the image's own table and no screen table
    {"full-table-no-clear-64x64.gif", "Bad bit size"}, // a full table used on without a clear code
    {"fix-full-table-offset.gif", "", true},           // 256 colours at an offset on a larger screen
    {"interlaced-11x19.gif", ""},
    {"noise-80x60.gif", ""},
};

TEST(FixGifTest, FirstFrameIsGiflibsOnWhiteAndTheControlShowsIt) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        const std::string in = ReadFixture(f.name);
        EXPECT_EQ(ControlsMessage(in), f.refusedAs) << "the fixture is not what the table says";
        const std::string fixed = snedaria::EncodeGif87a(snedaria::ReadFirstFrame(in));
        ASSERT_EQ(ControlsMessage(fixed), "");
        ExpectSameColours(ShownByTheControl(fixed), GiflibFirstFrameOnWhite(in, f.allColoursUsed));
    }
}

TEST(FixGifTest, FilesWithNoPictureToRead) {
    const std::string plain = ReadFixture("plain-7x5.gif");
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"not a GIF", ReadFixture("not-gif.gif"), "not a GIF file"},
        {"header only", plain.substr(0, 13), "ends too early"},
        {"trailer before any image", plain.substr(0, 13 + 3 * 8) + ";", "holds no image"},
        {"cut in the image descriptor", plain.substr(0, 13 + 3 * 8 + 4), "ends too early"},
        {"a stray byte before the image", plain.substr(0, 13 + 3 * 8) + "x", "opens no block"},
        {"no table at all", std::string("GIF89a\1\0\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\4\1\0;", 29),
         "no colour table"},
        {"code past the table", ReadFixture("code-past-table.gif"), "past the table"},
    };
    for (const Case& c : cases) {
        try {
            snedaria::ReadFirstFrame(c.bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const snedaria::GifReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(FixGifTest, DataThatEndsEarlyLeavesWhite) {
    // The end code after the first of four rows of a 3-colour table: the rows never reached are white.
    const Colours shown =
        ShownByTheControl(snedaria::EncodeGif87a(snedaria::ReadFirstFrame(ReadFixture("early-end-3x4.gif"))));
    ASSERT_EQ(shown.width, 3);
    ASSERT_EQ(shown.height, 4);
    EXPECT_EQ(shown.at[1], (Rgb{255, 0, 0}));
    EXPECT_EQ(shown.at[2], (Rgb{0, 160, 0}));
    for (std::size_t i = 3; i < shown.at.size(); ++i)
        EXPECT_EQ(shown.at[i], (Rgb{255, 255, 255})) << "pixel " << i;
}

// --- The command, as the data authors run it.

class FixGifCommandTest : public ::testing::Test {
protected:
    fs::path dir_ = fs::path(std::getenv("HOME")) / "fix-gif";
    void SetUp() override { fs::create_directories(dir_); }
    static ToolRun Run(const std::string& arguments) {
        return testing_support::RunDataTool(arguments, testing_support::ToolErrors::WithOutput);
    }
};

TEST_F(FixGifCommandTest, WritesWhatTheControlShowsAndDecodeGifAccepts) {
    const fs::path out = dir_ / "рамка 1.gif";
    const ToolRun run = Run("fix-gif " + ShellQuote(giftest::FixturePath("fix-frames-local.gif")) + " " +
                            ShellQuote(out.string()));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "");
    std::ifstream file(out, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, snedaria::EncodeGif87a(snedaria::ReadFirstFrame(ReadFixture("fix-frames-local.gif"))));
    const ToolRun decoded =
        Run("decode-gif " + ShellQuote(out.string()) + " " + ShellQuote((dir_ / "x.bmp").string()));
    EXPECT_EQ(decoded.status, 0) << decoded.out;
}

TEST_F(FixGifCommandTest, FailuresNameTheFileAndExitOne) {
    const std::string out = ShellQuote((dir_ / "out.gif").string());
    struct Case {
        std::string in;
        std::string out;
        const char* message;
    } cases[] = {
        {(dir_ / "missing.gif").string(), out, "File not found"},
        {giftest::FixturePath("not-gif.gif"), out, "not a GIF file"},
        {giftest::FixturePath("width2050-2050x2.gif"), out, "2050 pixels wide"},
        {giftest::FixturePath("plain-7x5.gif"), ShellQuote((dir_ / "no-folder" / "out.gif").string()),
         "out.gif: cannot write"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run("fix-gif " + ShellQuote(c.in) + " " + c.out);
        EXPECT_EQ(run.status, 1) << c.in;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists(dir_ / "out.gif")) << "nothing is written for a file that cannot be rewritten";
}

TEST_F(FixGifCommandTest, WrongCallsPrintTheUsageAndExitTwo) {
    for (const std::string& arguments :
         {std::string("fix-gif"), std::string("fix-gif a.gif"), std::string("fix-gif a.gif b.gif c.gif")}) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("fix-gif IN.gif OUT.gif"), std::string::npos) << run.out;
    }
}

} // namespace
