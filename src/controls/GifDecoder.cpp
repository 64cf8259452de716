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
    // An end code before the first finished row still gives a picture of the declared size.
    if (bitmap_.empty())
        AllocateBitmap();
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
    pass_ = 0;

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
    block_ = nullptr;
    blockLeft_ = 0;
    currentRow_ = 0;
    // A root is one pixel, its code's low byte (roots above 255 exist for code size 9).
    for (int root = 0; root <= maxRoot_; ++root) {
        suffix_[root] = first_[root] = static_cast<std::uint8_t>(root);
        length_[root] = 1;
    }
}

void TGif::ReadBlock() {
    const int length = ReadByte();
    if (length == 0)
        throw EGifException(EGifException::Code::NoData);
    if (inEnd_ - in_ < length)
        throw EGifException(EGifException::Code::UnexpectedEof);
    block_ = in_;
    in_ += length;
    blockLeft_ = length;
}

// The hot loop keeps the code reader, the table and the row position in locals, and reads and
// writes at one place each: every pixel is a byte store, which the compiler must otherwise assume may
// change any member.
void TGif::DecodeImage() {
    InitDecoder();

    const int clearCode = clearCode_;
    const int endCode = endCode_;
    const int maxRoot = maxRoot_;
    const int firstSlot = endCode + 1;
    const int width = width_;
    int codeSize = codeSize_;
    int nextSlot = nextSlot_;
    int topSlot = topSlot_;
    std::uint16_t* const prefix = prefix_;
    std::uint8_t* const suffix = suffix_;
    std::uint8_t* const first = first_;
    std::uint16_t* const length = length_;
    std::uint8_t* const row = rowBuffer_;

    std::uint64_t bits = 0; // bits taken from the sub-blocks, lowest first
    int bitCount = 0;       // valid bits in bits
    const std::uint8_t* block = nullptr;
    int blockLeft = 0;

    int x = 0;            // pixels of the row filled
    int old = -1;         // the code before this one; none at the start and after a clear
    bool cleared = false; // the codes so far since the last clear were clear codes
    bool full = false;    // the table has 4096 entries: only a clear code may come next

    // Every pass of this loop takes one code, that is at least 3 bits, from the input, so the input
    // bounds it.
    for (;;) {
        // Codes are packed lowest bit first. A new sub-block is read only when a code needs its
        // bits, never ahead: whatever follows the end code (the 0 sub-block, the trailer, or nothing
        // at all) is never looked at. Within a sub-block that is already read, bytes are taken as
        // far as the buffer holds them.
        while (bitCount < codeSize) {
            if (blockLeft <= 0) {
                ReadBlock();
                block = block_;
                blockLeft = blockLeft_;
            }
            do {
                bits |= static_cast<std::uint64_t>(*block++) << bitCount;
                bitCount += 8;
                --blockLeft;
            } while (blockLeft > 0 && bitCount <= 56);
        }
        int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;

        if (full && code != clearCode)
            throw EGifException(EGifException::Code::BadBitSize);
        full = false;

        if (code == clearCode) {
            codeSize = minCodeSize_ + 1;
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
        cleared = false;

        if (old < 0) {
            // The first code after a clear (or of a stream that does not open with one) adds no
            // entry; a code not in the table there is taken as pixel 0.
            if (code >= nextSlot)
                code = 0;
            old = code;
        } else {
            // A new entry: the previous string followed by the first pixel of this one. The one
            // code not yet in the table that a stream may use is that very entry, whose first
            // pixel is the previous string's.
            if (code > nextSlot)
                throw EGifException(EGifException::Code::BadCode);
            const std::uint8_t lead = first[old];
            prefix[nextSlot] = static_cast<std::uint16_t>(old);
            suffix[nextSlot] = code < nextSlot ? first[code] : lead;
            first[nextSlot] = lead;
            length[nextSlot] = static_cast<std::uint16_t>(length[old] + 1);
            ++nextSlot;
            // Once the table is complete, the width stays at 12 bits and a clear must follow.
            if (nextSlot >= topSlot) {
                if (codeSize < kMaxCodeBits) {
                    topSlot <<= 1;
                    ++codeSize;
                } else {
                    full = true;
                }
            }
            old = code;
        }

        // The code's string, walked from its last pixel to its first, straight into the row when
        // it fits. The walk takes exactly as many steps as the string's recorded length, so no
        // table content can make it write out of place.
        if (code <= maxRoot) {
            row[x++] = static_cast<std::uint8_t>(code);
        } else {
            const int n = length[code];
            if (n > width - x) {
                x = WriteAcrossRows(code, n, x);
                continue;
            }
            std::uint8_t* dst = row + x + n - 1;
            for (int i = n - 1; i > 0; --i) {
                *dst-- = suffix[code];
                code = prefix[code];
            }
            *dst = static_cast<std::uint8_t>(code);
            x += n;
        }
        if (x == width) {
            StoreRow();
            x = 0;
        }
    }
}

int TGif::WriteAcrossRows(int code, int n, int x) {
    std::uint8_t* dst = stack_ + n - 1;
    for (int i = n - 1; i > 0; --i) {
        *dst-- = suffix_[code];
        code = prefix_[code];
    }
    *dst = static_cast<std::uint8_t>(code);
    for (const std::uint8_t* src = stack_; src < stack_ + n;) {
        const int part = std::min(static_cast<int>(stack_ + n - src), width_ - x);
        std::memcpy(rowBuffer_ + x, src, part);
        src += part;
        x += part;
        if (x == width_) {
            StoreRow();
            x = 0;
        }
    }
    return x;
}

void TGif::StoreRow() {
    if (rowFinished_)
        rowFinished_();
    // Data beyond the last row (or past the last interlace pass) has nowhere to go.
    if (currentRow_ >= height_)
        return;
    if (bitmap_.empty())
        AllocateBitmap();
    // BMP rows run from the bottom of the picture up.
    const std::size_t at = kPixelOffset + static_cast<std::size_t>(height_ - 1 - currentRow_) * stride_;
    std::memcpy(&bitmap_[at], rowBuffer_, width_);
    if (!interlaced_) {
        ++currentRow_;
        return;
    }
    currentRow_ += kPassStep[pass_];
    while (currentRow_ >= height_) {
        if (++pass_ == kPassCount) {
            currentRow_ = height_;
            return;
        }
        currentRow_ = kPassStart[pass_];
    }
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
