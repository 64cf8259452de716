// The GIF decoder against the fixture files of tests/fixtures/gif (made by
// tools/make-data/make-gif-fixtures): pictures that decode must give giflib's pixels and colours in
// the BMP layout the picture control loads; broken files must give their one message.
#include "controls/GifDecoder.h"
#include "GifTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using giftest::ExpectBmpLayout;
using giftest::ExpectSamePicture;
using giftest::GiflibDecode;
using giftest::ReadBmp;
using giftest::ReadFixture;

namespace {

std::string MessageOf(const std::string& gifBytes) {
    TGif decoder;
    try {
        decoder.Decode(gifBytes);
    } catch (const EGifException& e) {
        return e.what();
    }
    return "(decoded)";
}

std::uint8_t MinCodeSizeOf(const std::string& gif) {
    return static_cast<std::uint8_t>(gif[giftest::CodeSizeOffset(gif)]);
}

// --- Pictures that decode ---------------------------------------------------------------------------

struct GoodFile {
    const char* name;
    int width;
    int height;
    int minCodeSize; // the point of some files; checked so that a remade fixture keeps it
    bool interlaced;
    bool localColours;
};

const GoodFile kGoodFiles[] = {
    {"plain-7x5.gif", 7, 5, 3, false, false},
    {"codesize2-6x4.gif", 6, 4, 2, false, false},
    {"width1-1x6.gif", 1, 6, 2, false, false},
    {"interlaced-5x3.gif", 5, 3, 2, true, false},
    {"interlaced-11x19.gif", 11, 19, 4, true, false},
    {"width2049-2049x2.gif", 2049, 2, 4, false, false},
    {"noise-80x60.gif", 80, 60, 8, false, false},
    {"local-palette.gif", 4, 3, 2, false, true},
    {"full-table-clear-64x64.gif", 64, 64, 8, false, false},
    {"no-leading-clear-4x3.gif", 4, 3, 2, false, false},
    {"extra-rows-2x2.gif", 2, 2, 2, false, false},
    {"runs-3x400.gif", 3, 400, 2, false, false},
    {"interlaced-runs-6x50.gif", 6, 50, 2, true, false},
};

// Failure messages name the file rather than the bytes of the struct.
void PrintTo(const GoodFile& file, std::ostream* os) {
    *os << file.name;
}

class GifGoodFileTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GifGoodFileTest, GivesGiflibsPixelsInTheBmpLayout) {
    const GoodFile& file = GetParam();
    const std::string gif = ReadFixture(file.name);
    ASSERT_EQ(MinCodeSizeOf(gif), file.minCodeSize);

    const auto reference = GiflibDecode(gif);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->width, file.width);
    ASSERT_EQ(reference->height, file.height);

    TGif decoder;
    const std::string bmp = decoder.Decode(gif);
    ExpectBmpLayout(bmp, file.width, file.height);
    ExpectSamePicture(ReadBmp(bmp), *reference);
    EXPECT_EQ(decoder.Bitmap(), bmp);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GifGoodFileTest, ::testing::ValuesIn(kGoodFiles),
                         [](const ::testing::TestParamInfo<GoodFile>& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(GifDecoderTest, FixturesAreWhatTheyClaim) {
    // The interlace and local-table flags are what the interlace and palette cases rest on.
    for (const GoodFile& file : kGoodFiles) {
        const std::string gif = ReadFixture(file.name);
        const std::size_t descriptor = 13 + ((gif[10] & 0x80) ? 3 * (2u << (gif[10] & 7)) : 0);
        ASSERT_EQ(gif[descriptor], ',') << file.name;
        const std::uint8_t flags = static_cast<std::uint8_t>(gif[descriptor + 9]);
        EXPECT_EQ((flags & 0x40) != 0, file.interlaced) << file.name;
        EXPECT_EQ((flags & 0x80) != 0, file.localColours) << file.name;
    }
    // The three rows of the small interlaced picture differ, so a row out of place shows.
    const auto small = GiflibDecode(ReadFixture("interlaced-5x3.gif"));
    ASSERT_TRUE(small.has_value());
    EXPECT_NE(small->At(0, 0), small->At(0, 1));
    EXPECT_NE(small->At(0, 1), small->At(0, 2));
    EXPECT_NE(small->At(0, 0), small->At(0, 2));
}

TEST(GifDecoderTest, LocalColoursMakeThePalette) {
    const std::string gif = ReadFixture("local-palette.gif");
    const giftest::Raster ours = ReadBmp(TGif().Decode(gif));
    EXPECT_EQ(ours.colours[0], (giftest::Rgb{255, 0, 0}));
    EXPECT_EQ(ours.colours[3], (giftest::Rgb{9, 9, 9}));
    // The screen's two colours (white, black) are not what the pixels index.
    EXPECT_EQ(ours.At(0, 0), 0);
    EXPECT_EQ(ours.At(3, 0), 3);
}

TEST(GifDecoderTest, CodeSizeNineTakesTheLowByteOfEachRoot) {
    // The file codes the roots 0 1 255 256 300 511 / 7 7 7 300 300 2 with 10-bit codes.
    const std::vector<std::uint8_t> expected = {0, 1, 255, 0, 44, 255, 7, 7, 7, 44, 44, 2};
    const std::string gif = ReadFixture("codesize9-6x2.gif");
    ASSERT_EQ(MinCodeSizeOf(gif), 9);
    const std::string bmp = TGif().Decode(gif);
    ExpectBmpLayout(bmp, 6, 2);
    EXPECT_EQ(ReadBmp(bmp).pixels, expected);
}

TEST(GifDecoderTest, FullTableNeedsAClearCode) {
    const std::string withClear = ReadFixture("full-table-clear-64x64.gif");
    const std::string withoutClear = ReadFixture("full-table-no-clear-64x64.gif");
    // giflib reads both to the same picture: the files differ only in how the full table goes on.
    const auto a = GiflibDecode(withClear);
    const auto b = GiflibDecode(withoutClear);
    ASSERT_TRUE(a.has_value() && b.has_value());
    ASSERT_EQ(a->pixels, b->pixels);

    EXPECT_EQ(MessageOf(withoutClear), "Bad bit size");
    EXPECT_EQ(ReadBmp(TGif().Decode(withClear)).pixels, a->pixels);
}

// --- Broken files -----------------------------------------------------------------------------------

struct BadFile {
    const char* name;
    const char* message;
};

TEST(GifDecoderTest, EachFaultGivesItsMessage) {
    const BadFile kBadFiles[] = {
        {"not-gif.gif", "Not a GIF file"},      {"local-only.gif", "Missing color table"},
        {"extension-89a.gif", "Bad data"},      {"no-data.gif", "No data"},
        {"narrow-end-5x3.gif", "No data"},      {"codesize1.gif", "Bad code size"},
        {"codesize10.gif", "Bad code size"},    {"code-past-table.gif", "Bad code"},
        {"clear-then-end.gif", "Bad code"},     {"full-table-no-clear-64x64.gif", "Bad bit size"},
        {"width2050-2050x2.gif", "Bad bitmap"}, {"width0-0x3.gif", "Bad bitmap"},
        {"cut-in-data.gif", "Unexpected EOF"},
    };
    for (const BadFile& file : kBadFiles)
        EXPECT_EQ(MessageOf(ReadFixture(file.name)), file.message) << file.name;

    // The broken files are broken only where they say: giflib reads the ones that it takes for GIF
    // files (a wider picture, an extension, a table filled without a clear, an end code that giflib
    // never reads because it stops at the last pixel).
    for (const char* name :
         {"width2050-2050x2.gif", "extension-89a.gif", "full-table-no-clear-64x64.gif", "narrow-end-5x3.gif"})
        EXPECT_TRUE(GiflibDecode(ReadFixture(name)).has_value()) << name;
}

TEST(GifDecoderTest, MessagesAreTheDecodersTable) {
    const std::vector<std::string> table = {"GIF file not found", "Not a GIF file", "Missing color table",
                                            "Bad data",           "No data",        "Unexpected EOF",
                                            "Bad code size",      "Bad code",       "Bad bit size",
                                            "Bad bitmap"};
    for (int code = 1; code <= 10; ++code) {
        const EGifException e(static_cast<EGifException::Code>(code));
        EXPECT_EQ(e.what(), table[code - 1]);
        EXPECT_EQ(static_cast<int>(e.ErrorCode()), code);
        const snedaria::AppError& asAppError = e;
        EXPECT_EQ(asAppError.what(), table[code - 1]);
    }
}

TEST(GifDecoderTest, EveryCutBeforeTheEndCodeIsUnexpectedEof) {
    // Header, colour tables, descriptor, code size and every data sub-block are cut somewhere here;
    // from the end of the sub-block that holds the end code on, nothing more is read.
    for (const char* name :
         {"plain-7x5.gif", "local-palette.gif", "interlaced-11x19.gif", "noise-80x60.gif"}) {
        const std::string gif = ReadFixture(name);
        const std::size_t end = giftest::DataEnd(gif);
        const std::string whole = TGif().Decode(gif);
        for (std::size_t length = 0; length < end; ++length)
            ASSERT_EQ(MessageOf(gif.substr(0, length)), "Unexpected EOF") << name << " cut to " << length;
        for (std::size_t length = end; length <= gif.size(); ++length)
            ASSERT_EQ(TGif().Decode(gif.substr(0, length)), whole) << name << " cut to " << length;
    }
}

TEST(GifDecoderTest, FileCutRightAfterTheEndCodeDecodes) {
    const std::string cut = ReadFixture("cut-after-end.gif");
    const std::string whole = ReadFixture("plain-7x5.gif");
    ASSERT_EQ(cut, whole.substr(0, cut.size()));
    ASSERT_EQ(cut.size(), giftest::DataEnd(whole));
    EXPECT_EQ(TGif().Decode(cut), TGif().Decode(whole));
}

TEST(GifDecoderTest, BytesAfterTheEndCodeAreNeverRead) {
    // A second image, an extension or plain rubbish after the first image changes nothing.
    const std::string whole = ReadFixture("plain-7x5.gif");
    const std::string image = whole.substr(0, giftest::DataEnd(whole));
    const std::string expected = TGif().Decode(whole);
    for (const std::string& tail : {std::string("\x00", 1) + whole.substr(13), std::string("!\xf9\x04"),
                                    std::string("\x00\x00\x00\x00", 4), std::string("\xff")})
        EXPECT_EQ(TGif().Decode(image + tail), expected);
}

TEST(GifDecoderTest, RowsTheDataNeverReachesAreIndexZero) {
    // The end code comes after the first of four rows.
    const std::string bmp = TGif().Decode(ReadFixture("early-end-3x4.gif"));
    ExpectBmpLayout(bmp, 3, 4);
    EXPECT_EQ(ReadBmp(bmp).pixels, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // An end code as the very first code: a picture of the declared size and nothing in it.
    const std::string six = ReadFixture("codesize2-6x4.gif");
    const std::size_t codeSizeAt = giftest::CodeSizeOffset(six);
    ASSERT_EQ(six[codeSizeAt], 2);
    const std::string endFirst = six.substr(0, codeSizeAt + 1) + std::string("\x01\x05\x00;", 4);
    const std::string empty = TGif().Decode(endFirst);
    ExpectBmpLayout(empty, 6, 4);
    EXPECT_EQ(ReadBmp(empty).pixels, std::vector<std::uint8_t>(24, 0));
}

TEST(GifDecoderTest, HugeDeclaredPictureWithoutDataFails) {
    // 2049 x 65535 declared, the file ends after the code size: the failure comes at the first
    // read, long before a row (or the 134 MB the picture would need) exists.
    std::string gif = ReadFixture("plain-7x5.gif");
    const std::size_t codeSizeAt = giftest::CodeSizeOffset(gif);
    gif[codeSizeAt - 5] = '\x01';
    gif[codeSizeAt - 4] = '\x08';
    gif[codeSizeAt - 3] = '\xff';
    gif[codeSizeAt - 2] = '\xff';
    EXPECT_EQ(MessageOf(gif.substr(0, codeSizeAt + 1)), "Unexpected EOF");
    EXPECT_EQ(MessageOf(gif.substr(0, codeSizeAt + 1) + std::string("\x00", 1)), "No data");
}

// --- One decoder, several files -----------------------------------------------------------------

TEST(GifDecoderTest, NonInterlacedAfterInterlacedInTheSameDecoder) {
    TGif decoder;
    for (const char* name :
         {"interlaced-11x19.gif", "plain-7x5.gif", "interlaced-5x3.gif", "noise-80x60.gif"}) {
        const std::string gif = ReadFixture(name);
        ExpectSamePicture(ReadBmp(decoder.Decode(gif)), *GiflibDecode(gif));
    }
}

TEST(GifDecoderTest, ColourEntriesBeyondTheFileKeepThePreviousFilesColours) {
    const std::string noise = ReadFixture("noise-80x60.gif"); // 256 colours
    const std::string plain = ReadFixture("plain-7x5.gif");   // 8 colours
    const giftest::Raster noiseColours = ReadBmp(TGif().Decode(noise));

    TGif reused;
    reused.Decode(noise);
    const giftest::Raster after = ReadBmp(reused.Decode(plain));
    const giftest::Raster fresh = ReadBmp(TGif().Decode(plain));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(after.colours[i], fresh.colours[i]);
    for (int i = 8; i < 256; ++i) {
        EXPECT_EQ(after.colours[i], noiseColours.colours[i]) << i;
        EXPECT_EQ(fresh.colours[i], (giftest::Rgb{0, 0, 0})) << i;
    }
}

TEST(GifDecoderTest, FailureLeavesAFreshDecoder) {
    const std::string plain = ReadFixture("plain-7x5.gif");
    const std::string fresh = TGif().Decode(plain);
    // Each failure comes after the colour table has been read (and after rows for the last one).
    for (const char* broken : {"extension-89a.gif", "codesize10.gif", "full-table-no-clear-64x64.gif"}) {
        TGif decoder;
        decoder.Decode(ReadFixture("noise-80x60.gif"));
        EXPECT_THROW(decoder.Decode(ReadFixture(broken)), EGifException) << broken;
        EXPECT_TRUE(decoder.Bitmap().empty()) << broken;
        EXPECT_EQ(decoder.Decode(plain), fresh) << broken;
    }
}

TEST(GifDecoderTest, RowHookRunsForEveryFinishedRow) {
    // Rows the picture has no room for are finished rows all the same; rows the data never reaches
    // are not.
    const struct {
        const char* name;
        int rows;
    } cases[] = {
        {"plain-7x5.gif", 5},      {"interlaced-5x3.gif", 3},        {"runs-3x400.gif", 400},
        {"extra-rows-2x2.gif", 3}, {"early-end-3x4.gif", 1},         {"width2049-2049x2.gif", 2},
        {"codesize10.gif", 0},     {"interlaced-runs-6x50.gif", 50},
    };
    TGif decoder;
    int rows = 0;
    decoder.SetRowFinished([&rows] { ++rows; });
    for (const auto& c : cases) {
        rows = 0;
        try {
            decoder.Decode(ReadFixture(c.name));
        } catch (const EGifException&) {
            // A failure resets the decoder but keeps the hook: the next case counts again.
        }
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

// --- Files by name ------------------------------------------------------------------------------

TEST(GifDecoderTest, LoadFromFileReadsNamesAsTheWindowsBuildThem) {
    TGif decoder;
    // Backslashes and another letter case find the fixture all the same.
    decoder.LoadFromFile(std::string(SNEDARIA_FIXTURES) + "\\GIF\\Plain-7x5.GIF");
    const std::string loaded = decoder.Bitmap();
    EXPECT_EQ(loaded, TGif().Decode(ReadFixture("plain-7x5.gif")));

    // An empty name does nothing at all.
    decoder.LoadFromFile("");
    EXPECT_EQ(decoder.Bitmap(), loaded);

    try {
        decoder.LoadFromFile(std::string(SNEDARIA_FIXTURES) + "\\gif\\missing.gif");
        FAIL() << "a missing file loaded";
    } catch (const EGifException& e) {
        EXPECT_STREQ(e.what(), "GIF file not found");
        EXPECT_EQ(e.ErrorCode(), EGifException::Code::FileNotFound);
    }
    EXPECT_TRUE(decoder.Bitmap().empty());
}

} // namespace
