#pragma once
// Writes an 8-bit picture as the one kind of GIF the picture control reads (GifDecoder.h):
//
//   "GIF87a", the screen as large as the picture with a global colour table (2, 4, ... 256 entries:
//   the picture's colours, padded with black to a power of two), then at once the image descriptor
//   at 0,0 (no local table, not interlaced), the LZW data in sub-blocks of up to 255 bytes, the 0
//   sub-block and the trailer ";". No extension block anywhere.
//
// The LZW codes start with a clear code; the codes widen from (code size + 1) up to 12 bits as the
// table grows, and the encoder clears the table as soon as it is full, so the decoder never meets a
// full table (which it refuses without a clear code).
//
// GifFirstFrame.h turns any GIF into such a picture.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace snedaria {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 3>> colours; // RGB, 1 to 256 entries
    std::vector<std::uint8_t> pixels; // width * height indices into colours, rows from the top
};

// The GIF87a file of the picture. Throws std::invalid_argument for a picture it cannot write: a side
// of 0 or above 65535 pixels, no colours or more than 256, a pixel count or an index that does not fit.
std::string EncodeGif87a(const IndexedPicture& picture);

} // namespace snedaria
