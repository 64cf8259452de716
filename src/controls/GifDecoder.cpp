#include "controls/GifDecoder.h"

#include "core/FileIo.h"

#include <algorithm>
#include <cstring>

namespace {

// Row steps and first rows of the four interlace passes: rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...;
// 1, 3, 5 ...
constexpr int kPassStep[4] = {8, 8, 4, 2};
constexpr int kPassStart[4] = {0, 4, 2, 1};
constexpr int kPassCount = 4;

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;
// The resolution the bitmaps have always declared, in pixels per metre.
constexpr int kPixelsPerMetre = 143;

void Put16(char* at, unsigned value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(char* at, std::uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

} // namespace

const char* EGifException::Message(Code code) {
    switch (code) {
    case Code::FileNotFound:
        return "GIF file not found";
    case Code::NotGif:
        return "Not a GIF file";
    case Code::MissingColorTable:
        return "Missing color table";
    case Code::BadData:
        return "Bad data";
    case Code::NoData:
        return "No data";
    case Code::UnexpectedEof:
        return "Unexpected EOF";
    case Code::BadCodeSize:
        return "Bad code size";
    case Code::BadCode:
        return "Bad code";
    case Code::BadBitSize:
        return "Bad bit size";
    case Code::BadBitmap:
        return "Bad bitmap";
    }
    return "Bad bitmap";
}

EGifException::EGifException(Code code) : snedaria::AppError(Message(code)), code_(code) {}

void TGif::LoadFromFile(const std::string& name) {
    if (name.empty())
        return;
    std::string bytes;
    try {
        bytes = snedaria::ReadFileBytes(name, snedaria::kMaxPictureBytes);
    } catch (const snedaria::IoError& e) {
        Reset();
        // A FIFO, a device or a huge file under a picture's name is said as it is, with its name.
        if (e.kind() == snedaria::IoError::Kind::AccessDenied ||
            e.kind() == snedaria::IoError::Kind::TooLarge)
            throw;
        throw EGifException(EGifException::Code::FileNotFound);
    }
    Decode(bytes);
}

const std::string& TGif::Decode(std::string_view gifBytes) {
    try {
        DecodeAll(gifBytes);
    } catch (...) {
        // Nothing of a failed file may leak into the next one: not its colours, not its rows.
        Reset();
        throw;
    }
    return bitmap_;
}

void TGif::Reset() {
    std::function<void()> hook = std::move(rowFinished_);
    *this = TGif();
    rowFinished_ = std::move(hook);
}

void TGif::DecodeAll(std::string_view gifBytes) {
    in_ = reinterpret_cast<const std::uint8_t*>(gifBytes.data());
    inEnd_ = in_ + gifBytes.size();
    bitmap_.clear();
    ReadHeader();
    DecodeImage();
    in_ = inEnd_ = nullptr;
}

void TGif::ReadBytes(void* dst, std::size_t n) {
    if (static_cast<std::size_t>(inEnd_ - in_) < n)
        throw EGifException(EGifException::Code::UnexpectedEof);
    std::memcpy(dst, in_, n);
    in_ += n;
}

std::uint8_t TGif::ReadByte() {
    if (in_ == inEnd_)
        throw EGifException(EGifException::Code::UnexpectedEof);
    return *in_++;
}

void TGif::ReadHeader() {
    std::uint8_t header[6];
    ReadBytes(header, sizeof header);
    if (std::memcmp(header, "GIF", 3) != 0)
        throw EGifException(EGifException::Code::NotGif);

    // Screen width, height, flags, background, aspect: only the flags matter here.
    std::uint8_t screen[7];
    ReadBytes(screen, sizeof screen);
    const std::uint8_t screenFlags = screen[4];
    if (!(screenFlags & 0x80))
        throw EGifException(EGifException::Code::MissingColorTable);
    ReadBytes(globalColours_, (2u << (screenFlags & 7)) * 3);

    // Separator, left, top, width, height, flags; left and top do not matter.
    std::uint8_t descriptor[10];
    ReadBytes(descriptor, sizeof descriptor);
    if (descriptor[0] != ',')
        throw EGifException(EGifException::Code::BadData);
    width_ = descriptor[5] | (descriptor[6] << 8);
    height_ = descriptor[7] | (descriptor[8] << 8);
    const std::uint8_t imageFlags = descriptor[9];
    useLocalColours_ = (imageFlags & 0x80) != 0;
    if (useLocalColours_)
        ReadBytes(localColours_, (2u << (imageFlags & 7)) * 3);
    interlaced_ = (imageFlags & 0x40) != 0;

    // A row must fit the row buffer; a row of no pixels would never be finished.
    if (width_ < 1 || width_ > kMaxWidth)
        throw EGifException(EGifException::Code::BadBitmap);
    stride_ = (width_ + 3) & ~3;
}

void TGif::InitDecoder() {
    minCodeSize_ = ReadByte();
    if (minCodeSize_ < kMinCodeSizeLow || minCodeSize_ > kMinCodeSizeHigh)
        throw EGifException(EGifException::Code::BadCodeSize);
    codeSize_ = minCodeSize_ + 1;
    clearCode_ = 1 << minCodeSize_;
    endCode_ = clearCode_ + 1;
    maxRoot_ = clearCode_ - 1;
    nextSlot_ = endCode_ + 1;
    topSlot_ = 1 << codeSize_;
    // A root is one pixel, its code's low byte (roots above 255 exist for code size 9).
    for (int root = 0; root <= maxRoot_; ++root) {
        table_[root].length = 1;
        table_[root].first = static_cast<std::uint8_t>(root);
        table_[root].packed = static_cast<std::uint8_t>(root);
    }
}

void TGif::GatherCodes() {
    // The sub-blocks are only read here, never interpreted: what follows the end code (the empty
    // sub-block, the trailer, or nothing at all) makes no fault unless a code reaches into it.
    codes_.clear();
    codes_.reserve(static_cast<std::size_t>(inEnd_ - in_) + 8);
    codesEnd_ = EGifException::Code::UnexpectedEof;
    while (in_ < inEnd_) {
        const std::size_t length = *in_++;
        if (length == 0) {
            codesEnd_ = EGifException::Code::NoData;
            break;
        }
        const std::size_t have = std::min<std::size_t>(length, inEnd_ - in_);
        codes_.append(reinterpret_cast<const char*>(in_), have);
        in_ += have;
        if (have < length)
            break;
    }
    codeBits_ = codes_.size() * 8;
    codes_.append(8, '\0');
}

namespace {
// Strings of up to this many pixels are written from their packed copy as one 8-byte word, past
// their end into the slack that the pixel buffer keeps beyond its last pixel.
constexpr std::size_t kShortString = 8;
constexpr std::size_t kSlack = kShortString;
constexpr std::size_t kFirstBuffer = 1 << 16;
} // namespace

void TGif::GrowPixels(std::size_t end) {
    const std::size_t total = static_cast<std::size_t>(width_) * height_ + kSlack;
    // The first buffer holds one pixel for each code the data can hold (12 bits each at most): a
    // picture brings at least that many unless its codes are mostly clear codes, and a crafted file
    // cannot ask for more than two thirds of its own size this way.
    const std::size_t surely = codeBits_ / kMaxCodeBits;
    std::size_t size = std::max(pixelsSize_, std::min(std::max(kFirstBuffer, surely), total));
    while (size < end + kSlack && size < total)
        size = std::min(size * 2, total);
    if (size == pixelsSize_)
        return;
    auto* grown = static_cast<std::uint8_t*>(std::realloc(pixels_.get(), size));
    if (!grown)
        throw std::bad_alloc();
    pixels_.release();
    pixels_.reset(grown);
    pixelsSize_ = size;
}

// The hot loop keeps the code reader, the table and the output position in locals. Each code's
// string is copied from where the data brought it before, so a pixel costs a byte of a memcpy, and
// a short string two 8-byte moves.
void TGif::DecodeImage() {
    InitDecoder();

    const int clearCode = clearCode_;
    const int endCode = endCode_;
    const int maxRoot = maxRoot_;
    const int firstSlot = endCode + 1;
    const std::size_t width = static_cast<std::size_t>(width_);
    const std::size_t total = width * static_cast<std::size_t>(height_); // pixels the picture holds
    int codeSize = codeSize_;
    unsigned codeMask = (1u << codeSize) - 1;
    int nextSlot = nextSlot_;
    int topSlot = topSlot_;
    Entry* const table = table_;

    GatherCodes();
    GrowPixels(0);
    std::uint8_t* out = pixels_.get();
    std::size_t room = std::min(pixelsSize_ - kSlack, total); // pixels stored without a check

    const char* const codes = codes_.data();
    const std::size_t codeBits = codeBits_;
    std::size_t bit = 0; // the next code's first bit in codes_
    // The last first bit from which a code of the current width still has all its bits.
    std::ptrdiff_t bitLimit = static_cast<std::ptrdiff_t>(codeBits) - codeSize;

    std::size_t at = 0;         // pixels the data has brought so far, kept or not
    std::ptrdiff_t stored = -1; // pixels in the buffer once the picture is full, -1 before
    std::size_t previous = 0;   // where the string of the code before this one starts
    std::size_t rowEnd = width; // the next row is finished when `at` gets here
    int old = -1;               // the code before this one; none at the start and after a clear
    bool cleared = false;       // the codes so far since the last clear were clear codes
    bool full = false;          // the table has 4096 entries: only a clear code may come next

    // Every pass of this loop takes one code, that is at least 3 bits, from the input, so the input
    // bounds it.
    for (;;) {
        // Codes are packed lowest bit first; a word read at the code's first byte holds all its
        // bits (12 at most, starting at bit 7 at most).
        if (static_cast<std::ptrdiff_t>(bit) > bitLimit)
            throw EGifException(codesEnd_);
        std::uint64_t word;
        std::memcpy(&word, codes + (bit >> 3), 8);
        int code = static_cast<int>((word >> (bit & 7)) & codeMask);
        bit += codeSize;

        // Clear and end codes, and whatever follows a complete table, take one test together.
        if (full || static_cast<unsigned>(code - clearCode) <= 1u) [[unlikely]] {
            if (full && code != clearCode)
                throw EGifException(EGifException::Code::BadBitSize);
            full = false;
            if (code == clearCode) {
                codeSize = minCodeSize_ + 1;
                codeMask = (1u << codeSize) - 1;
                bitLimit = static_cast<std::ptrdiff_t>(codeBits) - codeSize;
                nextSlot = firstSlot;
                topSlot = 1 << codeSize;
                old = -1;
                cleared = true;
                continue;
            }
            if (code == endCode) {
                // A clear code directly before the end code has no picture to clear for.
                if (cleared)
                    throw EGifException(EGifException::Code::BadCode);
                break;
            }
        }

        // The string to write: a root pixel, an entry from before, or the entry made just now.
        bool justMade = false;
        if (old < 0) {
            // The first code after a clear (or of a stream that does not open with one) adds no
            // entry; a code not in the table there is taken as pixel 0.
            if (code >= nextSlot)
                code = 0;
            cleared = false;
        } else {
            // A new entry: the previous string followed by the first pixel of this one. The one
            // code not yet in the table that a stream may use is that very entry, whose first
            // pixel is the previous string's.
            if (code > nextSlot)
                throw EGifException(EGifException::Code::BadCode);
            justMade = code == nextSlot;
            const Entry& from = table[old];
            Entry& made = table[nextSlot];
            const unsigned oldLength = from.length;
            made.start = static_cast<std::uint32_t>(previous);
            made.length = static_cast<std::uint16_t>(oldLength + 1);
            made.first = from.first;
            // Only strings of up to 8 pixels use their packed copy; a longer one's is left as junk
            // rather than tested for (the shift is kept below 64). The entry made just now begins
            // with the previous string's first pixel, written above.
            made.packed = from.packed | std::uint64_t(table[code].first) << ((8 * oldLength) & 63);
            ++nextSlot;
            // Once the table is complete, the width stays at 12 bits and a clear must follow.
            if (nextSlot >= topSlot) {
                if (codeSize < kMaxCodeBits) {
                    topSlot <<= 1;
                    ++codeSize;
                    codeMask = (1u << codeSize) - 1;
                    bitLimit = static_cast<std::ptrdiff_t>(codeBits) - codeSize;
                } else {
                    full = true;
                }
            }
        }
        old = code;
        const Entry& string = table[code];
        const std::size_t n = string.length;

        // The common case: the string fits the buffer as it is. Otherwise the buffer grows, the
        // string is cut at the picture's last pixel, or (once the picture is full) dropped: pixels
        // beyond the last row have nowhere to go, and the codes are still read to their end.
        std::uint8_t* const dst = out + at;
        if (at + n <= room) {
            if (n <= kShortString)
                std::memcpy(dst, &string.packed, 8);
            else if (justMade)
                std::memcpy(dst, out + previous, n - 1), dst[n - 1] = out[previous];
            else
                std::memcpy(dst, out + string.start, n);
        } else if (stored < 0) {
            const std::size_t keep = std::min(n, total - at);
            if (at + keep > room) {
                GrowPixels(at + keep);
                out = pixels_.get();
                room = std::min(pixelsSize_ - kSlack, total);
            }
            // The part that fits, byte by byte and front to back, which also writes the string made
            // just now: the previous string, then its first pixel, that this copy has just written.
            std::uint8_t* to = out + at;
            const std::uint8_t* from = code <= maxRoot ? nullptr : out + (justMade ? previous : string.start);
            for (std::size_t i = 0; i < keep; ++i)
                to[i] = from ? from[i] : static_cast<std::uint8_t>(code);
            if (keep < n) {
                stored = static_cast<std::ptrdiff_t>(at + keep);
                room = 0;
            }
        }
        previous = at;
        at += n;
        while (at >= rowEnd) {
            if (rowFinished_)
                rowFinished_();
            rowEnd += width;
        }
    }
    StoreRows(stored < 0 ? at : static_cast<std::size_t>(stored));
}

void TGif::StoreRows(std::size_t pixels) {
    AllocateBitmap();
    // Only finished rows count: the pixels of a row the data stops in stay palette index 0.
    const int rows = static_cast<int>(std::min<std::size_t>(pixels / width_, height_));
    int row = 0, pass = 0;
    for (int n = 0; n < rows; ++n) {
        // BMP rows run from the bottom of the picture up.
        const std::size_t to = kPixelOffset + static_cast<std::size_t>(height_ - 1 - row) * stride_;
        std::memcpy(&bitmap_[to], pixels_.get() + static_cast<std::size_t>(n) * width_, width_);
        if (!interlaced_) {
            ++row;
            continue;
        }
        row += kPassStep[pass];
        while (row >= height_ && pass + 1 < kPassCount)
            row = kPassStart[++pass];
    }
    pixels_.reset();
    pixelsSize_ = 0;
}

void TGif::AllocateBitmap() {
    // Padding and the rows the data never reaches are zeros.
    bitmap_.assign(kPixelOffset + static_cast<std::size_t>(height_) * stride_, '\0');
    WriteHeaders();
}

void TGif::WriteHeaders() {
    char* out = bitmap_.data();

    // File header: "BM", size of the whole image, two reserved words, offset of the pixels.
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, static_cast<std::uint32_t>(bitmap_.size()));
    Put32(out + 10, kPixelOffset);

    // Information header: a positive height, as the rows run bottom to top; 8 bits a pixel,
    // uncompressed; every palette entry counts.
    char* info = out + kFileHeaderSize;
    Put32(info + 0, kInfoHeaderSize);
    Put32(info + 4, static_cast<std::uint32_t>(width_));
    Put32(info + 8, static_cast<std::uint32_t>(height_));
    Put16(info + 12, 1);
    Put16(info + 14, 8);
    Put32(info + 24, kPixelsPerMetre);
    Put32(info + 28, kPixelsPerMetre);

    // Palette: all 256 entries of the table in use, blue first; pixel values index it directly.
    const std::uint8_t* colours = useLocalColours_ ? localColours_ : globalColours_;
    char* palette = info + kInfoHeaderSize;
    for (int i = 0; i < kPaletteEntries; ++i) {
        palette[4 * i + 0] = static_cast<char>(colours[3 * i + 2]);
        palette[4 * i + 1] = static_cast<char>(colours[3 * i + 1]);
        palette[4 * i + 2] = static_cast<char>(colours[3 * i + 0]);
    }
}
