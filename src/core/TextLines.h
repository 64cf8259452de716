#pragma once
// The one reader and the one writer of the data's text lines.
//
// A text file of the data looks like this (CP1251 bytes):
//     "####\r\nЗаголовок\r\nтекст\r\n####\r\n\x1a"
// Reading: a line ends at CR, and an LF right after the CR is skipped; a lone LF is an ordinary
// character of the line. Ctrl-Z (26) ends the file. A line keeps its first 255 characters, the rest up
// to the line end is dropped. Reading past the end gives empty lines. Writing ends every line with
// CR LF.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

inline constexpr std::size_t kMaxLineLength = 255;

class LineReader {
public:
    // Opens the named file (a name as the windows build it, see Paths.h); IoError when it cannot be
    // read, is no regular file, or is larger than the limit for text files (FileIo.h).
    explicit LineReader(const std::string& name);
    // Reads from bytes already in memory.
    static LineReader FromBytes(std::string bytes);

    bool Eof() const { return pos_ >= end_; }
    // The next line; an empty line at or past the end.
    std::string ReadLine();
    // The same without a copy: a view into the reader's bytes, valid while the reader lives.
    std::string_view ReadLineView();

    // For readers that search the whole text instead of reading it line by line: the bytes before
    // the Ctrl-Z, the offset of the next line, and a jump to a line start found in Text().
    std::string_view Text() const { return std::string_view(data_).substr(0, end_); }
    std::size_t Position() const { return pos_; }
    void Seek(std::size_t lineStart) { pos_ = lineStart < end_ ? lineStart : end_; }

private:
    LineReader() = default;
    std::string data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0; // first Ctrl-Z or the size
};

// Line boundaries inside a LineReader's Text(), by the same rules, for searches over the whole text.
// Whether a line equal to `line` (at most 255 characters) begins at `pos`.
bool IsLineAt(std::string_view text, std::size_t pos, std::string_view line);
// Whether the bytes [pos, pos + length), which hold no CR, are inside one line as the reader returns
// it: not the LF skipped after a CR, and within the line's first 255 characters.
bool IsInLine(std::string_view text, std::size_t pos, std::size_t length);

// The line of `text` (bytes before any Ctrl-Z) that begins at `pos`, cut after 255 characters;
// `pos` moves to the start of the next line.
std::string_view LineAt(std::string_view text, std::size_t& pos);

// A text handed out in pieces of whole lines, for walks over files too large to hold: each piece
// begins at a line start and ends after a line's CR (and the LF that follows it) or at the text's
// end, so that LineAt, IsLineAt and IsInLine read each piece as the reader reads the whole text.
// Ctrl-Z ends the text; a line longer than 255 characters comes shortened to them, so that a piece
// is never much longer than one chunk, however long its lines are.
class LineChunks {
public:
    // Fills `to` with up to `size` bytes; 0 at the end of the text.
    using Source = std::function<std::size_t(char* to, std::size_t size)>;
    static constexpr std::size_t kDefaultChunkBytes = std::size_t{1} << 18;

    explicit LineChunks(Source source, std::size_t chunkBytes = kDefaultChunkBytes);
    // The named file; IoError as LineReader raises it.
    static LineChunks OfFile(const std::string& name, std::size_t chunkBytes = kDefaultChunkBytes);
    static LineChunks OfBytes(std::string bytes, std::size_t chunkBytes = kDefaultChunkBytes);

    // The next piece, valid until the next call; empty at the end.
    std::string_view Next();

private:
    Source source_;
    std::size_t chunk_;
    std::unique_ptr<char[]> buffer_;
    std::size_t kept_ = 0;  // bytes of the buffer that the next piece begins with
    std::size_t given_ = 0; // bytes at its start that the last piece handed out
    bool end_ = false;      // the source is done or a Ctrl-Z was read
    bool dropping_ = false; // within a long line's tail, which is skipped up to its CR
};

// Every line of a source as LineReader reads the whole text, for files too large to hold: one chunk
// is held at a time, and the tail of a line beyond its first 255 characters is skipped unheld.
// `visit` gets each line (cut after 255 characters), the offset in the source where it begins and
// the offset where the next line begins, and returns false to end the walk there. The walk returns
// where the text ends: at its first Ctrl-Z, the end of the source, or the line it was ended after.
using LineVisitor = std::function<bool(std::string_view line, std::uint64_t at, std::uint64_t next)>;
std::uint64_t WalkLines(const LineChunks::Source& source, const LineVisitor& visit,
                        std::size_t chunkBytes = std::size_t{1} << 20);

// Every line of a file until its end, by the rules above.
std::vector<std::string> ReadAllLines(const std::string& name);
std::vector<std::string> SplitLines(std::string bytes);

class LineWriter {
public:
    // Creates or truncates the named file; IoError when it cannot be created.
    explicit LineWriter(const std::string& name);
    // Writes to a file already open for writing, which it then owns; `path` names it in errors.
    LineWriter(int fd, const std::filesystem::path& path);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void WriteLine(const std::string& line);
    // Flushes and closes; IoError when the data could not be written.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Lines joined with CR LF after each one, as the writer writes them.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace snedaria
