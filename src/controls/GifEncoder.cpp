#include "controls/GifEncoder.h"

#include <stdexcept>

namespace snedaria {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
constexpr int kNoEntry = 0; // no string of the table has code 0 as its extension (0 is a root)

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Packs codes least significant bit first and cuts the bytes into sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(std::string& out) : out_(out) {}

    void Write(int code, int bits) {
        buffer_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            Byte(static_cast<std::uint8_t>(buffer_ & 0xFF));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }

    // Writes the last bits and the 0 sub-block.
    void Finish() {
        if (count_ > 0)
            Byte(static_cast<std::uint8_t>(buffer_ & 0xFF));
        Flush();
        out_ += '\0';
    }

private:
    void Byte(std::uint8_t b) {
        block_ += static_cast<char>(b);
        if (block_.size() == 255)
            Flush();
    }
    void Flush() {
        if (block_.empty())
            return;
        out_ += static_cast<char>(block_.size());
        out_ += block_;
        block_.clear();
    }

    std::string& out_;
    std::string block_;
    std::uint32_t buffer_ = 0;
    int count_ = 0;
};

// The LZW data of the pixels, from the minimum code size byte to the 0 sub-block.
void EncodePixels(std::string& out, const std::vector<std::uint8_t>& pixels, int minCodeSize) {
    out += static_cast<char>(minCodeSize);
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // next[code * 256 + pixel]: the code of the string `code` followed by `pixel`, kNoEntry when the
    // table has no such string yet.
    std::vector<std::uint16_t> next(static_cast<std::size_t>(kTableSize) * 256, kNoEntry);
    std::vector<int> used; // the entries of `next` filled since the last clear
    CodeWriter writer(out);
    int codeSize = minCodeSize + 1;
    int nextCode = end + 1;
    // The decoder makes its table entry one code later than the encoder does, so the codes widen
    // once the encoder's next free entry has passed 2^width, not when it reaches it.
    auto grow = [&] {
        if (nextCode > (1 << codeSize) && codeSize < kMaxCodeBits)
            ++codeSize;
    };
    writer.Write(clear, codeSize);
    int current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int pixel = pixels[i];
        const std::size_t slot = static_cast<std::size_t>(current) * 256 + pixel;
        if (next[slot] != kNoEntry) {
            current = next[slot];
            continue;
        }
        writer.Write(current, codeSize);
        next[slot] = static_cast<std::uint16_t>(nextCode);
        used.push_back(static_cast<int>(slot));
        ++nextCode;
        if (nextCode == kTableSize) {
            // Full: clear at once, in the width the decoder expects now.
            writer.Write(clear, codeSize);
            for (int s : used)
                next[static_cast<std::size_t>(s)] = kNoEntry;
            used.clear();
            codeSize = minCodeSize + 1;
            nextCode = end + 1;
        } else {
            grow();
        }
        current = pixel;
    }
    writer.Write(current, codeSize);
    // The decoder makes an entry for this last code too (unless it follows a clear, where no
    // widening can happen), so the end code may be one bit wider.
    ++nextCode;
    grow();
    writer.Write(end, codeSize);
    writer.Finish();
}

} // namespace

std::string EncodeGif87a(const IndexedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF)
        throw std::invalid_argument("a picture side must be 1 to 65535 pixels");
    if (picture.colours.empty() || picture.colours.size() > 256)
        throw std::invalid_argument("a picture needs 1 to 256 colours");
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        throw std::invalid_argument("the pixels do not fill the picture");
    for (std::uint8_t pixel : picture.pixels)
        if (pixel >= picture.colours.size())
            throw std::invalid_argument("a pixel names a colour the picture does not have");

    int bits = 1; // the table holds 2^bits colours
    while ((1u << bits) < picture.colours.size())
        ++bits;
    const int minCodeSize = bits < 2 ? 2 : bits;

    std::string out = "GIF87a";
    Put16(out, static_cast<unsigned>(picture.width));
    Put16(out, static_cast<unsigned>(picture.height));
    // A global table of 2^bits entries; the colour resolution field says the same.
    out += static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1));
    out += '\0'; // background colour
    out += '\0'; // aspect ratio: not given
    for (int i = 0; i < (1 << bits); ++i)
        for (int c = 0; c < 3; ++c)
            out +=
                static_cast<char>(i < static_cast<int>(picture.colours.size()) ? picture.colours[i][c] : 0);
    out += ',';
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<unsigned>(picture.width));
    Put16(out, static_cast<unsigned>(picture.height));
    out += '\0'; // no local table, not interlaced
    EncodePixels(out, picture.pixels, minCodeSize);
    out += ';';
    return out;
}

} // namespace snedaria
