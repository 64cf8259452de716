#include "controls/GifFirstFrame.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace snedaria {
namespace {

constexpr int kTableSize = 4096;
constexpr std::array<std::uint8_t, 3> kWhite = {255, 255, 255};

class Input {
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte() {
        if (at_ >= bytes_.size())
            throw GifReadError("the file ends too early");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    unsigned Word() {
        const unsigned low = Byte();
        return low | static_cast<unsigned>(Byte()) << 8;
    }
    std::string_view Take(std::size_t n) {
        if (bytes_.size() - at_ < n)
            throw GifReadError("the file ends too early");
        const std::string_view part = bytes_.substr(at_, n);
        at_ += n;
        return part;
    }
    bool AtEnd() const { return at_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::vector<std::array<std::uint8_t, 3>> ReadTable(Input& in, int flags) {
    std::vector<std::array<std::uint8_t, 3>> table(static_cast<std::size_t>(2) << (flags & 7));
    for (auto& colour : table)
        for (auto& c : colour)
            c = in.Byte();
    return table;
}

// The data sub-blocks up to the 0 sub-block, joined. A file that ends inside them gives what came.
std::string ReadSubBlocks(Input& in) {
    std::string data;
    while (!in.AtEnd()) {
        const std::uint8_t length = in.Byte();
        if (length == 0)
            break;
        try {
            data += in.Take(length);
        } catch (const GifReadError&) {
            break;
        }
    }
    return data;
}

// Decodes the LZW data into pixels (as many as come, at most `count`).
std::vector<std::uint8_t> DecodeLzw(const std::string& data, int minCodeSize, std::size_t count) {
    if (minCodeSize < 1 || minCodeSize > 11)
        throw GifReadError("the LZW code size " + std::to_string(minCodeSize) + " is outside 1 to 11");
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<std::uint16_t> prefix(kTableSize);
    std::vector<std::uint8_t> suffix(kTableSize), first(kTableSize);
    std::vector<std::uint8_t> pixels;
    // As many as the data makes, which may be far fewer than the image claims.
    pixels.reserve(std::min<std::size_t>(count, std::size_t{1} << 20));
    std::vector<std::uint8_t> string;

    int codeSize = minCodeSize + 1;
    int nextSlot = end + 1;
    int old = -1;
    std::size_t bitAt = 0;
    const std::size_t bits = data.size() * 8;
    auto nextCode = [&]() -> int {
        if (bitAt + codeSize > bits)
            return -1;
        int code = 0;
        for (int i = 0; i < codeSize; ++i, ++bitAt)
            if (static_cast<std::uint8_t>(data[bitAt / 8]) >> (bitAt % 8) & 1)
                code |= 1 << i;
        return code;
    };
    auto firstPixel = [&](int code) { return code < clear ? static_cast<std::uint8_t>(code) : first[code]; };
    auto emit = [&](int code) {
        string.clear();
        while (code > end) {
            string.push_back(suffix[code]);
            code = prefix[code];
        }
        string.push_back(static_cast<std::uint8_t>(code));
        for (auto it = string.rbegin(); it != string.rend() && pixels.size() < count; ++it)
            pixels.push_back(*it);
    };

    while (pixels.size() < count) {
        const int code = nextCode();
        if (code < 0 || code == end)
            break;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            nextSlot = end + 1;
            old = -1;
            continue;
        }
        if (old < 0) {
            if (code >= clear)
                throw GifReadError("the LZW data opens with a code that is no pixel");
            emit(code);
            old = code;
            continue;
        }
        if (code > nextSlot)
            throw GifReadError("the LZW data holds a code past the table");
        const bool known = code < nextSlot;
        if (nextSlot < kTableSize) {
            prefix[nextSlot] = static_cast<std::uint16_t>(old);
            suffix[nextSlot] = known ? firstPixel(code) : firstPixel(old);
            first[nextSlot] = firstPixel(old);
            ++nextSlot;
            if (nextSlot == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        emit(code);
        old = code;
    }
    return pixels;
}

std::size_t NearestToWhite(const std::vector<std::array<std::uint8_t, 3>>& colours) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        int d = 0;
        for (std::uint8_t c : colours[i])
            d += (255 - c) * (255 - c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

GifTooWideError::GifTooWideError(unsigned width)
    : GifReadError(std::to_string(width) + " pixels wide"), width_(width) {}

IndexedPicture ReadFirstFrame(std::string_view gifBytes, unsigned maxWidth) {
    Input in(gifBytes);
    const std::string_view signature = in.Take(6);
    if (signature.substr(0, 3) != "GIF")
        throw GifReadError("not a GIF file");
    const unsigned screenWidth = in.Word();
    const unsigned screenHeight = in.Word();
    if (screenWidth > maxWidth)
        throw GifTooWideError(screenWidth);
    const std::uint8_t screenFlags = in.Byte();
    in.Byte(); // background colour: the screen shows white instead
    in.Byte(); // aspect ratio
    std::vector<std::array<std::uint8_t, 3>> global;
    if (screenFlags & 0x80)
        global = ReadTable(in, screenFlags);

    int transparent = -1;
    for (;;) {
        if (in.AtEnd())
            throw GifReadError("the file holds no image");
        const std::uint8_t introducer = in.Byte();
        if (introducer == ';')
            throw GifReadError("the file holds no image");
        if (introducer == '!') {
            const std::uint8_t label = in.Byte();
            const std::string data = ReadSubBlocks(in);
            if (label == 0xF9)
                transparent = data.size() >= 4 && (data[0] & 1) ? static_cast<std::uint8_t>(data[3]) : -1;
            continue;
        }
        if (introducer != ',')
            throw GifReadError("a byte that opens no block of the format stands before the first image");
        break;
    }

    const unsigned left = in.Word();
    const unsigned top = in.Word();
    const unsigned width = in.Word();
    const unsigned height = in.Word();
    const unsigned pictureWidth = std::max(screenWidth, left + width);
    const unsigned pictureHeight = std::max(screenHeight, top + height);
    if (pictureWidth > 0xFFFF || pictureHeight > 0xFFFF)
        throw GifReadError("the first image reaches past 65535 pixels");
    if (pictureWidth > maxWidth)
        throw GifTooWideError(pictureWidth);
    const std::uint8_t flags = in.Byte();
    std::vector<std::array<std::uint8_t, 3>> colours = flags & 0x80 ? ReadTable(in, flags) : global;
    const std::size_t fileColours = colours.size();
    if (colours.empty())
        throw GifReadError("the first image has no colour table, neither its own nor the screen's");
    if (width == 0 || height == 0)
        throw GifReadError("the first image is empty");
    const int minCodeSize = in.Byte();
    const std::string data = ReadSubBlocks(in);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const std::vector<std::uint8_t> decoded = DecodeLzw(data, minCodeSize, count);

    IndexedPicture picture;
    picture.width = static_cast<int>(pictureWidth);
    picture.height = static_cast<int>(pictureHeight);
    const bool covered = left == 0 && top == 0 && width == static_cast<unsigned>(picture.width) &&
                         height == static_cast<unsigned>(picture.height);
    const bool transparentUsed = transparent >= 0 && transparent < static_cast<int>(colours.size());
    const bool short_ = decoded.size() < count;

    // The filler: the transparent entry made white, or a white entry for the screen around the image.
    int filler = -1;
    if (transparentUsed) {
        filler = transparent;
        colours[static_cast<std::size_t>(filler)] = kWhite;
    } else if (!covered || short_) {
        std::vector<bool> used(colours.size());
        for (std::uint8_t pixel : decoded)
            if (pixel < used.size())
                used[pixel] = true;
        const auto unused = std::find(used.begin(), used.end(), false);
        if (colours.size() < 256) {
            filler = static_cast<int>(colours.size());
            colours.push_back(kWhite);
        } else if (unused != used.end()) {
            filler = static_cast<int>(unused - used.begin());
            colours[static_cast<std::size_t>(filler)] = kWhite;
        } else {
            filler = static_cast<int>(NearestToWhite(colours));
        }
    }
    picture.colours = colours;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height,
                          static_cast<std::uint8_t>(filler < 0 ? 0 : filler));

    // Interlaced rows come in four passes: rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3, 5 ...
    std::vector<unsigned> rowOrder;
    if (flags & 0x40) {
        constexpr unsigned start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (unsigned y = start[pass]; y < height; y += step[pass])
                rowOrder.push_back(y);
    } else {
        for (unsigned y = 0; y < height; ++y)
            rowOrder.push_back(y);
    }
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const std::uint8_t pixel = decoded[i];
        if (pixel >= fileColours)
            throw GifReadError("a pixel names colour " + std::to_string(pixel) + " of a " +
                               std::to_string(fileColours) + "-colour table");
        const unsigned y = rowOrder[i / width];
        const unsigned x = static_cast<unsigned>(i % width);
        picture.pixels[static_cast<std::size_t>(top + y) * picture.width + left + x] = pixel;
    }
    return picture;
}

} // namespace snedaria
