// The GIF87a writer: what it writes must be read back, pixel for pixel and colour for colour, by the
// picture control's decoder and by giflib, and be the one form the control accepts.
#include "controls/GifEncoder.h"
#include "GifTestSupport.h"
#include "controls/GifDecoder.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

using giftest::GiflibDecode;
using giftest::ReadBmp;
using snedaria::EncodeGif87a;
using snedaria::IndexedPicture;

namespace {

IndexedPicture Make(int width, int height, int colours, std::uint8_t (*pixel)(int x, int y, int n)) {
    IndexedPicture p;
    p.width = width;
    p.height = height;
    for (int i = 0; i < colours; ++i)
        p.colours.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i),
                             static_cast<std::uint8_t>(i * 11 + 3)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels.push_back(pixel(x, y, colours));
    return p;
}

std::uint8_t Noise(int x, int y, int n) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995;
    return static_cast<std::uint8_t>((h ^ (h >> 15)) % static_cast<std::uint32_t>(n));
}

struct Case {
    const char* name;
    IndexedPicture picture;
};

std::vector<Case> Cases() {
    return {
        {"one pixel, one colour", Make(1, 1, 1, [](int, int, int) -> std::uint8_t { return 0; })},
        {"two colours (code size 2)",
         Make(3, 2, 2, [](int x, int y, int) -> std::uint8_t { return (x + y) % 2; })},
        {"five colours in an 8-entry table",
         Make(7, 5, 5,
              [](int x, int y, int) -> std::uint8_t { return static_cast<std::uint8_t>((x + 2 * y) % 5); })},
        {"one column", Make(1, 40, 3, [](int, int y, int) -> std::uint8_t { return y % 3; })},
        // Long runs make long strings: the codes widen to 12 bits over few codes.
        {"runs across rows", Make(3, 900, 4, [](int, int y, int) -> std::uint8_t { return y / 300; })},
        // Noise fills the table many times over: it is cleared at 4096 entries again and again.
        {"256 colours of noise", Make(200, 150, 256, Noise)},
        {"17 colours of noise (a 32-entry table)", Make(120, 90, 17, Noise)},
        {"the widest the control takes",
         Make(2049, 3, 9,
              [](int x, int y, int) -> std::uint8_t { return static_cast<std::uint8_t>((x / 7 + y) % 9); })},
    };
}

TEST(GifEncoderTest, PicturesReadBackByTheControlAndByGiflib) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const IndexedPicture& p = c.picture;
        const std::string gif = EncodeGif87a(p);

        // The form the control accepts: GIF87a, a global table, the image descriptor right after it,
        // no local table, not interlaced, the trailer at the end.
        ASSERT_EQ(gif.substr(0, 6), "GIF87a");
        const auto flags = static_cast<std::uint8_t>(gif[10]);
        ASSERT_TRUE(flags & 0x80);
        const std::size_t tableEntries = 2u << (flags & 7);
        EXPECT_GE(tableEntries, p.colours.size());
        EXPECT_LT(tableEntries / 2, std::max<std::size_t>(2, p.colours.size()));
        const std::size_t descriptor = 13 + 3 * tableEntries;
        ASSERT_EQ(gif[descriptor], ',');
        EXPECT_EQ(static_cast<std::uint8_t>(gif[descriptor + 9]), 0);
        EXPECT_EQ(gif.back(), ';');

        giftest::Raster ours;
        ASSERT_NO_THROW(ours = ReadBmp(TGif().Decode(gif)));
        const auto theirs = GiflibDecode(gif);
        ASSERT_TRUE(theirs.has_value());
        for (const giftest::Raster* r : {static_cast<const giftest::Raster*>(&ours), &*theirs}) {
            ASSERT_EQ(r->width, p.width);
            ASSERT_EQ(r->height, p.height);
            ASSERT_EQ(r->pixels, p.pixels);
            for (std::size_t i = 0; i < p.colours.size(); ++i)
                ASSERT_EQ(r->colours[i], p.colours[i]) << "colour " << i;
        }
    }
}

TEST(GifEncoderTest, RefusesWhatNoGifHolds) {
    const IndexedPicture good = Make(2, 2, 2, [](int x, int, int) -> std::uint8_t { return x % 2; });
    struct Bad {
        const char* name;
        IndexedPicture picture;
    };
    std::vector<Bad> cases;
    IndexedPicture p = good;
    p.width = 0;
    p.pixels.clear();
    cases.push_back({"no width", p});
    p = good;
    p.colours.clear();
    cases.push_back({"no colours", p});
    p = good;
    p.colours.resize(257);
    cases.push_back({"257 colours", p});
    p = good;
    p.pixels.pop_back();
    cases.push_back({"a pixel short", p});
    p = good;
    p.pixels[3] = 2;
    cases.push_back({"an index past the colours", p});
    p = good;
    p.width = 70000;
    cases.push_back({"wider than a GIF can say", p});
    for (const Bad& c : cases)
        EXPECT_THROW(EncodeGif87a(c.picture), std::invalid_argument) << c.name;
}

} // namespace
