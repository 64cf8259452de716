#pragma once
// Reads the first picture of any GIF file (GIF87a or GIF89a, with extension blocks, several frames,
// a global or a local colour table, interlaced or not, transparent or not) as one opaque 8-bit
// picture, for writing it again with EncodeGif87a (GifEncoder.h) in the form the picture control
// reads. Unlike the control's own decoder it follows the format wherever it allows more:
//
//   - extension blocks (graphic control, comment, application, plain text) before the image are
//     skipped; the graphic control extension just before the first image gives its transparent
//     colour;
//   - the first image's own table wins over the screen's; a file with only a local table is fine;
//   - the rows of an interlaced image are put in their places;
//   - a code stream that fills the table and goes on without a clear code (a "deferred clear") is
//     read on with the full table, and data that ends before the last row leaves the rest filler.
//
// The picture is the logical screen (made larger if the first image reaches past it), the first
// image drawn at its place; the screen outside that image and its transparent pixels show white, as
// a picture on a page would. The colours are the image's table with the transparent entry made
// white, or with white added when the screen shows around the image; a full 256-entry table gives
// an entry no pixel uses to white, and when the picture uses all 256, the screen around it takes
// the colour nearest to white.
#include "controls/GifEncoder.h"

#include <stdexcept>
#include <string_view>

namespace snedaria {

// A file that holds no picture to read: its message says why.
class GifReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture wider than the reader was asked to take.
class GifTooWideError : public GifReadError {
public:
    explicit GifTooWideError(unsigned width);
    unsigned Width() const { return width_; }

private:
    unsigned width_;
};

// Throws GifReadError, or GifTooWideError when the picture (its screen, or the first image reaching
// past it) is wider than `maxWidth`. The sizes are checked as soon as they are read, before anything
// is made of that size: a file of a few bytes that claims a huge screen costs nothing.
IndexedPicture ReadFirstFrame(std::string_view gifBytes, unsigned maxWidth = 0xFFFF);

} // namespace snedaria
