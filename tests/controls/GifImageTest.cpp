// TGifImage on the offscreen platform: what GifFileName reads back, what the picture holds after
// good and failed loads, and where the picture is painted.
#include "controls/GifImage.h"
#include "GifTestSupport.h"
#include "core/Cp1251.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using snedaria::Cp;

// Runs each test in a data folder of its own with the fixtures under "gif", so that names are given
// as the windows give them: relative, with backslashes.
class GifImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::path(std::getenv("HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir_ / "gif");
        for (const auto& entry : fs::directory_iterator(giftest::FixturePath("")))
            fs::copy_file(entry.path(), dir_ / "gif" / entry.path().filename());
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override { fs::current_path(previous_); }

    // The picture's pixels and colours as the decoder made them, as the control holds them.
    static giftest::Raster RasterOf(const QImage& picture) {
        giftest::Raster raster;
        raster.width = picture.width();
        raster.height = picture.height();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                raster.pixels.push_back(static_cast<std::uint8_t>(picture.pixelIndex(x, y)));
        for (QRgb c : picture.colorTable())
            raster.colours.push_back({static_cast<std::uint8_t>(qRed(c)),
                                      static_cast<std::uint8_t>(qGreen(c)),
                                      static_cast<std::uint8_t>(qBlue(c))});
        return raster;
    }

    fs::path dir_;
    fs::path previous_;
};

TEST_F(GifImageTest, LoadShowsTheDecodedPicture) {
    TGifImage image;
    EXPECT_EQ(image.GifFileName(), "");
    EXPECT_FALSE(image.HasPicture());

    for (const char* name : {"interlaced-11x19.gif", "local-palette.gif", "width2049-2049x2.gif"}) {
        image.SetGifFileName(std::string("gif\\") + name);
        ASSERT_TRUE(image.HasPicture()) << name;
        EXPECT_EQ(image.Picture().format(), QImage::Format_Indexed8) << name;
        const auto reference = giftest::GiflibDecode(giftest::ReadFixture(name));
        ASSERT_TRUE(reference.has_value());
        giftest::ExpectSamePicture(RasterOf(image.Picture()), *reference);
    }
}

TEST_F(GifImageTest, FileNameReadsBackWithLatinCapitalsOnly) {
    fs::copy_file(dir_ / "gif" / "plain-7x5.gif", dir_ / "gif" / "Пицца-mix.gif");
    struct Case {
        std::string given;    // as the windows set it, CP1251
        std::string readBack; // CP1251
    } cases[] = {
        {"gif\\plain-7x5.gif", "GIF\\PLAIN-7X5.GIF"},
        {"GIF\\Plain-7x5.Gif", "GIF\\PLAIN-7X5.GIF"},
        {Cp<"gif\\Пицца-mix.gif">(), Cp<"GIF\\Пицца-MIX.GIF">()},
        {Cp<"gif\\Пицца-MIX.GIF">(), Cp<"GIF\\Пицца-MIX.GIF">()},
    };
    for (const Case& c : cases) {
        TGifImage image;
        image.SetGifFileName(c.given);
        EXPECT_TRUE(image.HasPicture()) << snedaria::Cp1251ToUtf8(c.given);
        EXPECT_EQ(image.GifFileName(), c.readBack) << snedaria::Cp1251ToUtf8(c.given);
    }
}

TEST_F(GifImageTest, FailedLoadEmptiesEverythingAndSaysNothing) {
    MessageAnswerer answerer;
    for (const char* broken : {"gif\\missing.gif", "gif\\extension-89a.gif", "gif\\width2050-2050x2.gif",
                               "gif\\full-table-no-clear-64x64.gif", "gif\\not-gif.gif"}) {
        TGifImage image;
        image.SetGifFileName(broken);
        EXPECT_FALSE(image.HasPicture()) << broken;
        EXPECT_EQ(image.GifFileName(), "") << broken;

        // A failed load after a good one: the good picture does not come back.
        image.SetGifFileName("gif\\plain-7x5.gif");
        ASSERT_TRUE(image.HasPicture());
        image.SetGifFileName(broken);
        EXPECT_FALSE(image.HasPicture()) << broken;
        EXPECT_EQ(image.GifFileName(), "") << broken;
    }
    EXPECT_TRUE(answerer.Asked().empty());
}

TEST_F(GifImageTest, FailedLoadReplacesTheDecoder) {
    // A decoder keeps colour entries that the next file does not bring (8 colours after 256); a
    // new one has none. So the palette of the small picture shows whether the decoder was replaced.
    TGifImage kept;
    kept.SetGifFileName("gif\\noise-80x60.gif");
    const QRgb noiseEntry = kept.Picture().color(200);
    ASSERT_NE(noiseEntry, qRgb(0, 0, 0));
    kept.SetGifFileName("gif\\plain-7x5.gif");
    EXPECT_EQ(kept.Picture().color(200), noiseEntry);

    TGifImage replaced;
    replaced.SetGifFileName("gif\\noise-80x60.gif");
    replaced.SetGifFileName("gif\\codesize10.gif");
    replaced.SetGifFileName("gif\\plain-7x5.gif");
    ASSERT_TRUE(replaced.HasPicture());
    EXPECT_EQ(replaced.Picture().color(200), qRgb(0, 0, 0));
}

TEST_F(GifImageTest, EmptyNameEmptiesThePicture) {
    TGifImage image;
    image.SetGifFileName("gif\\plain-7x5.gif");
    ASSERT_TRUE(image.HasPicture());
    image.SetGifFileName("");
    EXPECT_FALSE(image.HasPicture());
    EXPECT_EQ(image.GifFileName(), "");
}

TEST_F(GifImageTest, NameIsCutAt255Characters) {
    // Four folders of 50 characters and a 51-character file name make 255; what comes after them
    // would name a file inside a file.
    std::string name;
    std::string readBack;
    fs::path folder = dir_;
    for (char c : {'a', 'b', 'c', 'd'}) {
        name += std::string(50, c) + "\\";
        readBack += std::string(50, static_cast<char>(c - 'a' + 'A')) + "\\";
        folder /= std::string(50, c);
    }
    fs::create_directories(folder);
    fs::copy_file(dir_ / "gif" / "plain-7x5.gif", folder / (std::string(47, 'p') + ".gif"));
    name += std::string(47, 'p') + ".gif";
    readBack += std::string(47, 'P') + ".GIF";
    ASSERT_EQ(name.size(), 255u);

    TGifImage image;
    image.SetGifFileName(name + "\\other.gif");
    EXPECT_TRUE(image.HasPicture());
    EXPECT_EQ(image.GifFileName(), readBack);
}

TEST_F(GifImageTest, MessagesRunBetweenRowsAndCannotStartASecondLoad) {
    // A queued call runs in the middle of the load, as a timer or a click would, and asks the same
    // control for another picture; another control may load meanwhile.
    TGifImage image;
    TGifImage other;
    bool ran = false;
    bool emptyMeanwhile = false;
    QMetaObject::invokeMethod(
        &image,
        [&] {
            ran = true;
            emptyMeanwhile = !image.HasPicture() && image.GifFileName().empty();
            image.SetGifFileName("gif\\plain-7x5.gif");
            other.SetGifFileName("gif\\plain-7x5.gif");
        },
        Qt::QueuedConnection);
    image.SetGifFileName("gif\\interlaced-11x19.gif");

    EXPECT_TRUE(ran) << "no messages were handled during the load";
    EXPECT_TRUE(emptyMeanwhile);
    EXPECT_EQ(image.GifFileName(), "GIF\\INTERLACED-11X19.GIF");
    ASSERT_TRUE(image.HasPicture());
    const auto reference = giftest::GiflibDecode(giftest::ReadFixture("interlaced-11x19.gif"));
    ASSERT_TRUE(reference.has_value());
    giftest::ExpectSamePicture(RasterOf(image.Picture()), *reference);
    EXPECT_EQ(other.GifFileName(), "GIF\\PLAIN-7X5.GIF");

    // The refusal lasts only while the load runs.
    image.SetGifFileName("gif\\plain-7x5.gif");
    EXPECT_EQ(image.GifFileName(), "GIF\\PLAIN-7X5.GIF");
    EXPECT_EQ(image.Picture().size(), QSize(7, 5));
}

// Painting: Center puts the picture's top-left corner at half the difference of the sizes,
// truncated towards zero (negative for a picture larger than the control); Stretch fills the control.
TEST_F(GifImageTest, PaintsCentredOrStretched) {
    TGifImage image;
    image.SetGifFileName("gif\\plain-7x5.gif");
    const QImage picture = image.Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(7, 5));

    struct Case {
        int width, height, left, top;
    } cases[] = {{20, 11, 6, 3}, {7, 5, 0, 0}, {4, 3, -1, -1}, {2, 2, -2, -1}};
    image.SetCenter(true);
    for (const Case& c : cases) {
        image.resize(c.width, c.height);
        const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int px = x - c.left, py = y - c.top;
                if (px >= 0 && py >= 0 && px < 7 && py < 5) {
                    ASSERT_EQ(shown.pixel(x, y), picture.pixel(px, py))
                        << c.width << "x" << c.height << " at " << x << "," << y;
                }
            }
    }

    // Neither: at its own size in the top-left corner.
    image.SetCenter(false);
    image.resize(20, 11);
    const QImage corner = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(corner.pixel(x, y), picture.pixel(x, y)) << x << "," << y;

    // Stretch wins over Center. Three times the picture's size: every picture pixel becomes a 3x3
    // block of its own colour, with no blend at the block edges.
    image.SetCenter(true);
    image.SetStretch(true);
    image.resize(21, 15);
    const QImage stretched = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 21; ++x)
            ASSERT_EQ(stretched.pixel(x, y), picture.pixel(x / 3, y / 3)) << x << "," << y;
}

} // namespace
