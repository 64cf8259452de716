// Feeds arbitrary bytes to the GIF decoder. A refusal is the decoder's EGifException; anything else
// (a crash, a read or write out of bounds, undefined behaviour, a leak) is a fault the sanitizers
// report. A picture that decodes must come out as a BMP file image of the size its header declares.
#include "controls/GifDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::uint32_t Get32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TGif decoder;
    int rows = 0;
    decoder.SetRowFinished([&rows] { ++rows; });
    try {
        const std::string& bmp = decoder.Decode(std::string_view(reinterpret_cast<const char*>(data), size));
        if (bmp.size() < TGif::kPixelOffset)
            std::abort();
        const std::uint32_t width = Get32(bmp, 18);
        const std::uint32_t height = Get32(bmp, 22);
        if (width < 1 || width > TGif::kMaxWidth || Get32(bmp, 2) != bmp.size() ||
            bmp.size() != TGif::kPixelOffset + static_cast<std::size_t>((width + 3) / 4 * 4) * height)
            std::abort();
    } catch (const EGifException&) {
        // A refused file leaves a decoder that takes the next file as a new one would.
        if (!decoder.Bitmap().empty())
            std::abort();
    }
    return 0;
}
