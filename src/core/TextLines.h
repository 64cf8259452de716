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
#include <string>
#include <vector>

namespace snedaria {

inline constexpr std::size_t kMaxLineLength = 255;

class LineReader {
public:
    // Opens the named file (a name as the windows build it, see Paths.h); IoError when it cannot be read.
    explicit LineReader(const std::string& name);
    // Reads from bytes already in memory.
    static LineReader FromBytes(std::string bytes);

    bool Eof() const { return pos_ >= end_; }
    // The next line; an empty line at or past the end.
    std::string ReadLine();

private:
    LineReader() = default;
    std::string data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0; // first Ctrl-Z or the size
};

// Every line of a file until its end, by the rules above.
std::vector<std::string> ReadAllLines(const std::string& name);
std::vector<std::string> SplitLines(std::string bytes);

class LineWriter {
public:
    // Creates or truncates the named file; IoError when it cannot be created.
    explicit LineWriter(const std::string& name);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void WriteLine(const std::string& line);
    // Flushes and closes; IoError when the data could not be written.
    void Close();

private:
    struct Impl;
    Impl* impl_;
};

// Lines joined with CR LF after each one, as the writer writes them.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace snedaria
