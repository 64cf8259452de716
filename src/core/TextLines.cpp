#include "core/TextLines.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"

#include <cerrno>
#include <cstdio>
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
    if (pos_ >= end_)
        return {};
    std::size_t cr = data_.find('\r', pos_);
    std::size_t stop = cr == std::string::npos || cr > end_ ? end_ : cr;
    std::size_t length = stop - pos_;
    std::string_view line =
        std::string_view(data_).substr(pos_, length < kMaxLineLength ? length : kMaxLineLength);
    pos_ = stop;
    if (pos_ < end_) { // at the CR
        ++pos_;
        if (pos_ < end_ && data_[pos_] == '\n')
            ++pos_;
    }
    return line;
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

struct LineWriter::Impl {
    std::FILE* file = nullptr;
    bool failed = false;
    int err = 0;
    std::string about; // the file, as an error names it
};

LineWriter::LineWriter(const std::string& name) : impl_(new Impl) {
    auto path = ResolvePath(name);
    impl_->about = AboutFile(path);
    impl_->file = std::fopen(path.c_str(), "wb");
    if (!impl_->file) {
        int err = errno;
        std::string about = std::move(impl_->about);
        delete impl_;
        impl_ = nullptr;
        if (err == ENOENT && !path.parent_path().empty())
            throw IoError(IoError::Kind::PathNotFound, "Path not found", about);
        IoError e = IoError::FromErrno(err, true);
        throw IoError(e.kind(), e.what(), about);
    }
}

LineWriter::LineWriter(int fd, const std::filesystem::path& path) : impl_(new Impl) {
    impl_->about = AboutFile(path);
    impl_->file = ::fdopen(fd, "wb");
    if (!impl_->file) {
        int err = errno;
        ::close(fd);
        std::string about = std::move(impl_->about);
        delete impl_;
        impl_ = nullptr;
        IoError e = IoError::FromErrno(err, true);
        throw IoError(e.kind(), e.what(), about);
    }
}

LineWriter::~LineWriter() {
    if (impl_ && impl_->file)
        std::fclose(impl_->file);
    delete impl_;
}

void LineWriter::WriteLine(const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), impl_->file) != line.size() ||
        std::fwrite("\r\n", 1, 2, impl_->file) != 2) {
        impl_->failed = true;
        impl_->err = errno;
    }
}

void LineWriter::Close() {
    if (!impl_->file)
        return;
    bool failed = impl_->failed || std::fflush(impl_->file) != 0;
    int err = impl_->err ? impl_->err : errno;
    if (std::fclose(impl_->file) != 0)
        failed = true;
    impl_->file = nullptr;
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
