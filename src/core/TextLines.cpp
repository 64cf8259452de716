#include "core/TextLines.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace snedaria {

namespace {
constexpr char kCtrlZ = 26;
}

LineReader::LineReader(const std::string& name) : LineReader(FromBytes(ReadFileBytes(name))) {}

LineReader LineReader::FromBytes(std::string bytes) {
    LineReader reader;
    reader.data_ = std::move(bytes);
    std::size_t z = reader.data_.find(kCtrlZ);
    reader.end_ = z == std::string::npos ? reader.data_.size() : z;
    return reader;
}

std::string LineReader::ReadLine() {
    return std::string(ReadLineView());
}

std::string_view LineReader::ReadLineView() {
    return LineAt(Text(), pos_);
}

std::string_view LineAt(std::string_view text, std::size_t& pos) {
    const std::size_t end = text.size();
    if (pos >= end)
        return {};
    const void* cr = std::memchr(text.data() + pos, '\r', end - pos);
    std::size_t stop = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : end;
    std::size_t length = stop - pos;
    std::string_view line = text.substr(pos, length < kMaxLineLength ? length : kMaxLineLength);
    pos = stop;
    if (pos < end) { // at the CR
        ++pos;
        if (pos < end && text[pos] == '\n')
            ++pos;
    }
    return line;
}

LineChunks::LineChunks(Source source, std::size_t chunkBytes)
    : source_(std::move(source)), chunk_(chunkBytes < 1 ? 1 : chunkBytes),
      // What a piece may carry into the next one: the tail of the last chunk after its last line,
      // or the first characters of a long line and its CR.
      buffer_(new char[chunk_ + std::max(chunk_, kMaxLineLength + 1)]) {}

LineChunks LineChunks::OfFile(const std::string& name, std::size_t chunkBytes) {
    auto file = std::make_shared<InputFile>(InputFile::Named(name, kWalkedFileBytes));
    return LineChunks([file](char* to, std::size_t size) { return file->Read(to, size); }, chunkBytes);
}

LineChunks LineChunks::OfBytes(std::string bytes, std::size_t chunkBytes) {
    auto text = std::make_shared<std::string>(std::move(bytes));
    auto at = std::make_shared<std::size_t>(0);
    return LineChunks(
        [text, at](char* to, std::size_t size) {
            std::size_t n = std::min(size, text->size() - *at);
            std::memcpy(to, text->data() + *at, n);
            *at += n;
            return n;
        },
        chunkBytes);
}

std::string_view LineChunks::Next() {
    char* buffer = buffer_.get();
    std::memmove(buffer, buffer + given_, kept_ - given_);
    kept_ -= given_;
    given_ = 0;
    // What is kept holds no CR but maybe its last byte: one line so far. When it is longer than what
    // counts of it, only that is kept, with its CR if it came.
    auto shorten = [&] {
        if (kept_ <= kMaxLineLength)
            return;
        if (buffer[kept_ - 1] == '\r') {
            buffer[kMaxLineLength] = '\r';
            kept_ = kMaxLineLength + 1;
        } else {
            kept_ = kMaxLineLength;
            dropping_ = true;
        }
    };
    shorten();
    for (;;) {
        if (end_) { // all that is left is the last piece
            given_ = kept_;
            return std::string_view(buffer, kept_);
        }
        char* fresh = buffer + kept_;
        std::size_t n = source_(fresh, chunk_);
        if (n == 0)
            end_ = true;
        if (const void* z = std::memchr(fresh, kCtrlZ, n)) {
            n = static_cast<std::size_t>(static_cast<const char*>(z) - fresh);
            end_ = true;
        }
        if (dropping_) {
            const void* cr = std::memchr(fresh, '\r', n);
            if (!cr)
                continue;
            const std::size_t skipped = static_cast<std::size_t>(static_cast<const char*>(cr) - fresh);
            std::memmove(fresh, fresh + skipped, n - skipped);
            n -= skipped;
            dropping_ = false;
        }
        kept_ += n;
        if (end_ || kept_ < 2)
            continue;
        // The piece ends after the last CR whose next byte is known, and after that byte if it is
        // the LF of the pair.
        if (const void* cr = ::memrchr(buffer, '\r', kept_ - 1)) {
            std::size_t cut = static_cast<std::size_t>(static_cast<const char*>(cr) - buffer) + 1;
            if (buffer[cut] == '\n')
                ++cut;
            given_ = cut;
            return std::string_view(buffer, cut);
        }
        shorten();
    }
}

std::uint64_t WalkLines(const LineChunks::Source& source, const LineVisitor& visit, std::size_t chunkBytes) {
    const std::size_t chunk = chunkBytes < 1 ? 1 : chunkBytes;
    // What a chunk may carry into the next: a line's first characters and its CR.
    std::unique_ptr<char[]> buffer(new char[chunk + kMaxLineLength + 1]);
    char* const buf = buffer.get();
    std::uint64_t base = 0; // the offset of buf[0] in the source
    std::size_t have = 0;
    bool end = false;
    // A line longer than the buffer keeps: its counted characters and where it begins. While it is
    // pending, the buffer begins inside it.
    std::string head;
    std::uint64_t headAt = 0;
    bool pending = false;
    for (;;) {
        if (!end) {
            std::size_t n = source(buf + have, chunk);
            if (n == 0)
                end = true;
            if (const void* z = std::memchr(buf + have, kCtrlZ, n)) {
                n = static_cast<std::size_t>(static_cast<const char*>(z) - (buf + have));
                end = true;
            }
            have += n;
        }
        std::size_t pos = 0;
        for (;;) {
            const void* cr = pos < have ? std::memchr(buf + pos, '\r', have - pos) : nullptr;
            std::size_t stop, next;
            if (cr) {
                stop = static_cast<std::size_t>(static_cast<const char*>(cr) - buf);
                if (stop + 1 == have && !end)
                    break; // whether an LF follows is not known yet
                next = stop + 1 < have && buf[stop + 1] == '\n' ? stop + 2 : stop + 1;
            } else if (end && (pos < have || pending)) {
                stop = next = have;
            } else {
                break;
            }
            const bool more = pending
                                  ? visit(head, headAt, base + next)
                                  : visit(std::string_view(buf + pos, std::min(stop - pos, kMaxLineLength)),
                                          base + pos, base + next);
            pending = false;
            pos = next;
            if (!more)
                return base + next;
        }
        if (end)
            return base + have;
        std::size_t rest = have - pos;
        if (!pending && rest > kMaxLineLength + 1) {
            head.assign(buf + pos, kMaxLineLength);
            headAt = base + pos;
            pending = true;
        }
        if (pending) { // of what is skipped only a CR at the very end still matters
            const std::size_t keep = rest > 0 && buf[have - 1] == '\r' ? 1 : 0;
            pos = have - keep;
            rest = keep;
        }
        std::memmove(buf, buf + pos, rest);
        base += pos;
        have = rest;
    }
}

namespace {

// A line begins at the start of the text and after each CR, or after the LF that follows a CR.
bool IsLineStart(std::string_view text, std::size_t pos) {
    if (pos == 0)
        return true;
    if (text[pos - 1] == '\r')
        return pos == text.size() || text[pos] != '\n';
    return text[pos - 1] == '\n' && pos >= 2 && text[pos - 2] == '\r';
}

} // namespace

bool IsLineAt(std::string_view text, std::size_t pos, std::string_view line) {
    if (line.size() > kMaxLineLength || pos > text.size() || text.size() - pos < line.size() ||
        text.compare(pos, line.size(), line) != 0)
        return false;
    std::size_t after = pos + line.size();
    return (after == text.size() || text[after] == '\r') && IsLineStart(text, pos);
}

bool IsInLine(std::string_view text, std::size_t pos, std::size_t length) {
    if (length > kMaxLineLength || pos > text.size() || text.size() - pos < length)
        return false;
    // The line must begin at `earliest` or later to hold the bytes among its first 255 characters,
    // so the backward look for its beginning never goes further than that.
    std::size_t earliest = pos + length > kMaxLineLength ? pos + length - kMaxLineLength : 0;
    // A line that begins there may follow a CR LF, so the look starts two bytes before it.
    std::size_t lowest = earliest < 2 ? 0 : earliest - 2;
    for (std::size_t i = pos; i > lowest; --i) {
        if (text[i - 1] == '\r') {
            std::size_t start = i < text.size() && text[i] == '\n' ? i + 1 : i;
            return pos >= start && start >= earliest;
        }
    }
    return earliest == 0;
}

std::vector<std::string> SplitLines(std::string bytes) {
    LineReader reader = LineReader::FromBytes(std::move(bytes));
    std::vector<std::string> lines;
    while (!reader.Eof())
        lines.push_back(reader.ReadLine());
    return lines;
}

std::vector<std::string> ReadAllLines(const std::string& name) {
    return SplitLines(ReadFileBytes(name));
}

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

struct LineWriter::Impl {
    std::unique_ptr<std::FILE, CloseFile> file;
    bool failed = false;
    int err = 0;
    std::string about; // the file, as an error names it
};

LineWriter::LineWriter(const std::string& name) : impl_(std::make_unique<Impl>()) {
    auto path = ResolvePath(name);
    impl_->about = AboutFile(path);
    impl_->file.reset(std::fopen(path.c_str(), "wb"));
    if (!impl_->file) {
        int err = errno;
        const std::string& about = impl_->about;
        if (err == ENOENT && !path.parent_path().empty())
            throw IoError(IoError::Kind::PathNotFound, "Path not found", about);
        IoError e = IoError::FromErrno(err, true);
        throw IoError(e.kind(), e.what(), about);
    }
}

LineWriter::LineWriter(int fd, const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
    impl_->about = AboutFile(path);
    impl_->file.reset(::fdopen(fd, "wb"));
    if (!impl_->file) {
        int err = errno;
        ::close(fd);
        const std::string& about = impl_->about;
        IoError e = IoError::FromErrno(err, true);
        throw IoError(e.kind(), e.what(), about);
    }
}

LineWriter::~LineWriter() = default;

void LineWriter::WriteLine(const std::string& line) {
    std::FILE* file = impl_->file.get();
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
        std::fwrite("\r\n", 1, 2, file) != 2) {
        impl_->failed = true;
        impl_->err = errno;
    }
}

void LineWriter::Close() {
    if (!impl_->file)
        return;
    bool failed = impl_->failed || std::fflush(impl_->file.get()) != 0;
    int err = impl_->err ? impl_->err : errno;
    if (std::fclose(impl_->file.release()) != 0)
        failed = true;
    if (failed) {
        IoError e = IoError::FromErrno(err ? err : EIO, true);
        throw IoError(e.kind(), e.what(), impl_->about);
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace snedaria
