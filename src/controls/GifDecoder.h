#pragma once
// TGif turns one GIF file into a 256-colour BMP file image in memory; TGifImage (GifImage.h) shows it.
//
// What the decoder reads, by example (a 6x4 picture in 3 colours as ImageMagick writes it, in hex):
//
//   47 49 46 38 37 61                  "GIF87a"; the version is not looked at
//   06 00 04 00 f1 00 00               screen 6x4; flags f1: bit 7 = a global table follows, low
//                                      3 bits = 1, so 2^(1+1) = 4 colours; background, aspect
//   ff 00 00  00 a0 00  00 00 ff  00 00 00
//                                      the 4 RGB triples, red first
//   2c 00 00 00 00 06 00 04 00 00      image descriptor: ',' left top width height flags
//                                      (flags bit 7: a local table follows, bit 6: interlaced)
//   02                                 LZW minimum code size (2 to 9 accepted)
//   08 44 64 28 01 0b 0f 53 2a         one data sub-block: a length byte, then that many bytes
//   00 3b                              the 0 sub-block and the trailer ';', never read
//
// The picture must be the first thing after the global table: an extension ("!" 0x21, as GIF89a
// writers put a graphic control or comment there) is "Bad data". Only the first image is decoded;
// everything after its end code is ignored, so a file cut right after the end code still decodes.
// A screen without a global table is refused even when the image brings a table of its own.
//
// The result is a BMP file image: a 14-byte file header, a 40-byte information header, 256 palette
// entries of blue, green, red, 0 (from the image's own table when it has one), and the rows from the
// bottom one up, each padded with zeros to a multiple of 4 bytes; the pixels start at byte 1078.
//
// Recovery policy: every fault in the file ends the decode with an EGifException carrying one of the
// ten messages below, and the decoder is as fresh as a new one afterwards. Rows the data never reaches
// (an end code before the last row) stay palette index 0; rows beyond the image's height are dropped.
// A code stream that does not open with a clear code is read as if it did.
#include "core/Errors.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// A fault in a GIF file, with the decoder's message for it.
class EGifException : public snedaria::AppError {
public:
    // The decoder's message table, in its order; each code has exactly one message.
    enum class Code {
        FileNotFound = 1,  // "GIF file not found"
        NotGif,            // "Not a GIF file"
        MissingColorTable, // "Missing color table"
        BadData,           // "Bad data"
        NoData,            // "No data"
        UnexpectedEof,     // "Unexpected EOF"
        BadCodeSize,       // "Bad code size"
        BadCode,           // "Bad code"
        BadBitSize,        // "Bad bit size"
        BadBitmap,         // "Bad bitmap": a picture too wide (or empty) for the row buffer
    };

    explicit EGifException(Code code);
    Code ErrorCode() const { return code_; }

    static const char* Message(Code code);

private:
    Code code_;
};

class TGif {
public:
    // The widest row the decoder takes: the size of its row buffer.
    static constexpr int kMaxWidth = 2049;
    // Where the pixels start in the BMP: 14-byte file header, 40-byte information header, 1024 bytes
    // of palette.
    static constexpr int kPixelOffset = 1078;

    // Reads the named file (a name as the windows build it, CP1251, see core/Paths.h) and decodes it
    // into Bitmap(). An empty name does nothing. A file that cannot be read is "GIF file not found".
    void LoadFromFile(const std::string& name);

    // Decodes a whole GIF file held in memory and returns the BMP file image (also kept as Bitmap()).
    // Throws EGifException; after any failure the decoder is reset to its state when new.
    const std::string& Decode(std::string_view gifBytes);

    // The BMP file image of the last successful decode.
    const std::string& Bitmap() const { return bitmap_; }

    // Called each time a row of pixels is finished, before it is stored: the picture control hands
    // the window system its pending messages there, so that a long decode does not freeze the
    // windows. It belongs to the owner, not to the file, and stays when a failure resets the rest.
    void SetRowFinished(std::function<void()> hook) { rowFinished_ = std::move(hook); }

private:
    // Limits of the LZW code table: codes are at most 12 bits wide.
    static constexpr int kMaxCodeBits = 12;
    static constexpr int kTableSize = 1 << kMaxCodeBits;
    static constexpr int kMinCodeSizeLow = 2;
    static constexpr int kMinCodeSizeHigh = 9;
    static constexpr int kColourTableBytes = 256 * 3;

    void DecodeAll(std::string_view gifBytes);
    // Back to the state of a new decoder, keeping the owner's row hook.
    void Reset();
    void ReadHeader();
    void DecodeImage();
    void InitDecoder();
    // Joins the image's data sub-blocks into codes_, up to the empty sub-block or the end of the
    // input, and notes the fault that a code needing bits past them meets.
    void GatherCodes();
    // Makes room for the pixels up to `end` (plus the copy slack), growing the buffer by doubling.
    void GrowPixels(std::size_t end);
    // Puts the finished rows of pixels_ into the BMP at their rows, bottom row first.
    void StoreRows(std::size_t pixels);
    void AllocateBitmap();
    void WriteHeaders();

    // Reads n bytes of the input into dst, or fails with "Unexpected EOF".
    void ReadBytes(void* dst, std::size_t n);
    std::uint8_t ReadByte();

    // --- Kept from one successful decode to the next, as the file only overwrites the entries it
    // --- brings: a 4-colour file leaves entries 4 to 255 as the previous file had them.
    std::uint8_t globalColours_[kColourTableBytes] = {}; // RGB triples of the screen's table
    std::uint8_t localColours_[kColourTableBytes] = {};  // RGB triples of the image's own table

    // --- Input: the whole file, read front to back.
    const std::uint8_t* in_ = nullptr;    // next unread byte
    const std::uint8_t* inEnd_ = nullptr; // one past the last byte

    // --- From the image descriptor.
    int width_ = 0;                // pixels a row, 1 to kMaxWidth
    int height_ = 0;               // rows of the picture, 0 to 65535
    bool useLocalColours_ = false; // the image brought its own table
    bool interlaced_ = false;      // rows come in the four interlace passes

    // --- LZW code reader.
    int minCodeSize_ = 0;      // bits of a root code as the file gives them
    int codeSize_ = 0;         // current code width, minCodeSize_ + 1 up to 12
    int clearCode_ = 0;        // 2^minCodeSize_: empties the table
    int endCode_ = 0;          // clearCode_ + 1: the image data ends
    int maxRoot_ = 0;          // clearCode_ - 1: codes up to here stand for one pixel
    int nextSlot_ = 0;         // next free table entry; never passes kTableSize
    int topSlot_ = 0;          // 2^codeSize_: when nextSlot_ gets here the codes widen
    std::string codes_;        // the data sub-blocks joined, then 8 zero bytes for the word reads
    std::size_t codeBits_ = 0; // bits of codes_ that the file brought
    // What a code that needs bits beyond codeBits_ finds there: the empty sub-block ("No data") or
    // the end of the file, also in the middle of a sub-block ("Unexpected EOF").
    EGifException::Code codesEnd_ = EGifException::Code::UnexpectedEof;

    // --- LZW code table: entry k (endCode_ + 1 up to 4095) is a string of pixels that the data has
    // --- already brought: `length` pixels of pixels_ from `start` on, since an entry is always the
    // --- string of the code before it followed by one more pixel. Codes up to maxRoot_ stand for
    // --- themselves (length 1).
    // --- A string of up to 8 pixels is also kept whole in `packed` (its first pixel in the lowest
    // --- byte), so that writing it is one 8-byte store that reads nothing back from the pixels.
    // --- An entry's fields sit together, so a code touches one cache line of the table.
    struct alignas(16) Entry {
        std::uint64_t packed;
        std::uint32_t start;
        std::uint16_t length;
        std::uint8_t first; // the string's first pixel
    };
    Entry table_[kTableSize] = {};

    // --- Pixels in the order the data brings them (the interlace passes one after the other), at
    // --- most width x height; they go into the BMP's rows when the image data ends. The buffer grows
    // --- as the data comes, so that a picture that declares a huge size and brings little data never
    // --- makes a big allocation.
    struct FreeBuffer {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t, FreeBuffer> pixels_; // grown by realloc, never zero-filled
    std::size_t pixelsSize_ = 0;                       // bytes of pixels_
    int stride_ = 0;                                   // bytes a BMP row: width_ padded to a multiple of 4

    std::function<void()> rowFinished_;

    // --- Output: allocated when the image data has ended.
    std::string bitmap_;
};
