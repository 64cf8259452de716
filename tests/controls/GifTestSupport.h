#pragma once
// Shared by the GIF tests: the fixture files, giflib's reading of the same bytes (the independent
// decoder our pixels are checked against), and a reader of the BMP file images that TGif builds.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace giftest {

inline std::string FixturePath(const std::string& name) {
    return std::string(SNEDARIA_FIXTURES) + "/gif/" + name;
}

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(FixturePath(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using Rgb = std::array<std::uint8_t, 3>;

// A decoded picture: pixel indices row by row from the top, and the colour table they index.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<Rgb> colours;

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// giflib reading a file held in memory, from `source.at` on; the source outlives the handle.
struct GiflibSource {
    const std::string* bytes;
    std::size_t at = 0;
};
inline GifFileType* GiflibOpen(GiflibSource& source) {
    auto read = [](GifFileType* gif, GifByteType* into, int n) -> int {
        auto* src = static_cast<GiflibSource*>(gif->UserData);
        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(n), src->bytes->size() - src->at);
        std::memcpy(into, src->bytes->data() + src->at, count);
        src->at += count;
        return static_cast<int>(count);
    };
    int error = 0;
    return DGifOpen(&source, read, &error);
}

// giflib's first image of the file, de-interlaced, with the colour table it uses; nothing when
// giflib cannot read the file to its end.
inline std::optional<Raster> GiflibDecode(const std::string& bytes) {
    GiflibSource source{&bytes};
    GifFileType* gif = GiflibOpen(source);
    if (!gif)
        return std::nullopt;
    std::optional<Raster> result;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& image = gif->SavedImages[0];
        Raster raster;
        raster.width = image.ImageDesc.Width;
        raster.height = image.ImageDesc.Height;
        raster.pixels.assign(image.RasterBits,
                             image.RasterBits + static_cast<std::size_t>(raster.width) * raster.height);
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int i = 0; map && i < map->ColorCount; ++i)
            raster.colours.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
        result = raster;
    }
    int error = 0;
    DGifCloseFile(gif, &error);
    return result;
}

inline std::uint32_t Get32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

inline std::uint16_t Get16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1])
                                                                             << 8);
}

inline std::size_t Stride(int width) {
    return (static_cast<std::size_t>(width) + 3) / 4 * 4;
}

// Every byte of the BMP file image that is not a pixel or a palette colour: the headers as the
// picture control expects them, and zero padding after each row.
inline void ExpectBmpLayout(const std::string& bmp, int width, int height) {
    const std::size_t size = 1078 + Stride(width) * height;
    ASSERT_EQ(bmp.size(), size);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Get32(bmp, 2), size);
    EXPECT_EQ(Get32(bmp, 6), 0u);
    EXPECT_EQ(Get32(bmp, 10), 1078u);
    EXPECT_EQ(Get32(bmp, 14), 40u);
    EXPECT_EQ(Get32(bmp, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(Get32(bmp, 22), static_cast<std::uint32_t>(height)); // positive: bottom-up rows
    EXPECT_EQ(Get16(bmp, 26), 1);
    EXPECT_EQ(Get16(bmp, 28), 8);
    EXPECT_EQ(Get32(bmp, 30), 0u);
    EXPECT_EQ(Get32(bmp, 34), 0u);
    EXPECT_EQ(Get32(bmp, 38), 143u);
    EXPECT_EQ(Get32(bmp, 42), 143u);
    EXPECT_EQ(Get32(bmp, 46), 0u);
    EXPECT_EQ(Get32(bmp, 50), 0u);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(bmp[54 + 4 * i + 3], 0) << "palette entry " << i;
    for (int row = 0; row < height; ++row)
        for (std::size_t x = width; x < Stride(width); ++x)
            ASSERT_EQ(bmp[1078 + row * Stride(width) + x], 0) << "padding of stored row " << row;
}

// The picture in a BMP file image as TGif writes it (offset 1078, 8-bit rows from the bottom up,
// 256 palette entries of blue, green, red, 0), rows turned back to run from the top.
inline Raster ReadBmp(const std::string& bmp) {
    Raster raster;
    raster.width = static_cast<int>(Get32(bmp, 18));
    raster.height = static_cast<int>(Get32(bmp, 22));
    for (int i = 0; i < 256; ++i) {
        const std::size_t at = 54 + 4 * i;
        raster.colours.push_back({static_cast<std::uint8_t>(bmp[at + 2]),
                                  static_cast<std::uint8_t>(bmp[at + 1]),
                                  static_cast<std::uint8_t>(bmp[at])});
    }
    for (int y = 0; y < raster.height; ++y) {
        const std::size_t row = 1078 + (raster.height - 1 - y) * Stride(raster.width);
        raster.pixels.insert(raster.pixels.end(), bmp.begin() + row, bmp.begin() + row + raster.width);
    }
    return raster;
}

// Our picture against giflib's: the same indices everywhere, and the same colour for every entry
// of the file's colour table.
inline void ExpectSamePicture(const Raster& ours, const Raster& reference) {
    ASSERT_EQ(ours.width, reference.width);
    ASSERT_EQ(ours.height, reference.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x)
            ASSERT_EQ(ours.At(x, y), reference.At(x, y)) << "pixel " << x << "," << y;
    for (std::size_t i = 0; i < reference.colours.size(); ++i)
        ASSERT_EQ(ours.colours[i], reference.colours[i]) << "palette entry " << i;
}

// Offset of the first image's LZW minimum code size byte, found by walking the file's structure;
// the files have no extensions.
inline std::size_t CodeSizeOffset(const std::string& gif) {
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(gif.at(at)); };
    std::size_t at = 13;
    if (byte(10) & 0x80)
        at += 3 * (2u << (byte(10) & 7));
    const std::uint8_t flags = byte(at + 9);
    at += 10;
    if (flags & 0x80)
        at += 3 * (2u << (flags & 7));
    return at;
}

// Offset just past the last data sub-block of the first image: where its 0 sub-block would be.
inline std::size_t DataEnd(const std::string& gif) {
    std::size_t at = CodeSizeOffset(gif) + 1;
    while (gif.at(at) != 0)
        at += 1 + static_cast<std::uint8_t>(gif[at]);
    return at;
}

} // namespace giftest
