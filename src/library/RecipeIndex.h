#pragma once
// What the lookups learn from the library's files, kept so that a lookup does not read them again:
// where each line of list.lst and of each index file begins, and, for each recipe database, where
// the first record of every title goes on after its title line. The files are walked a piece at a
// time and never held: the index keeps 24 bytes a line (a database: a record) and reads back from
// the open file the few lines a lookup needs, so a file of any size is indexed in bounded memory.
//
// A file is trusted only while it is the file that was read: the same file (device and inode), of
// the same size, with the same modification and change times. Anything else, and a file changed
// so recently that a change within the same clock tick could go unseen, is read again whole, so a
// lookup always answers what reading the file afresh would answer. A file that cannot be read
// fails as the fresh read fails.
#include "core/TextLines.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace snedaria {

// Lines of a file by their text, kept without the text: a table sorted by hash of where each line
// is, its length and a value. A lookup reads a candidate's text back from the file to compare it.
// Of lines with the same text the first added wins.
class LineTable {
public:
    // The text of `length` bytes at `at` in the file, into `to`; false when the file is shorter.
    using ReadBack = std::function<bool(std::uint64_t at, std::size_t length, char* to)>;

    void Add(std::string_view line, std::uint64_t at, std::uint64_t value);
    void Finish(); // after the last Add, before the first Find
    const std::uint64_t* Find(std::string_view line, const ReadBack& read) const;
    std::size_t size() const { return slots_.size(); }

private:
    struct Slot {
        std::uint64_t hash;
        std::uint64_t value;
        std::uint64_t place; // where the line begins, shifted up 8 bits, and its length (at most 255)
    };
    std::vector<Slot> slots_;
};

class RecipeIndex {
public:
    // The one index of the program.
    static RecipeIndex& Shared();

    // The two lines after the first line of the collections list `listName` that equals `title`
    // (empty past the end), or nothing when no line does.
    std::optional<std::pair<std::string, std::string>> LinesAfter(const std::string& listName,
                                                                  const std::string& title);
    // Whether a line of the file equals `line`.
    bool HoldsLine(const std::string& indexName, const std::string& line);

    // Finds the first record of `database` whose title line (the line after a start line) equals
    // `title`, and hands `read` a reader positioned on the line after that title line. `read` may be
    // called more than once, each time with a fresh reader, and must start over each time. With
    // `titleLineMustExist`, a start line that ends the text has no title; without it its title reads
    // as empty, as reading past the end gives. False when no record has the title.
    bool ReadRecord(const std::string& database, const std::string& title, bool titleLineMustExist,
                    const std::function<void(LineReader&)>& read);

    // Indexes the files of the data folder `dataRoot` that the lookups read, so that the first lookup
    // in each costs no more than the next. A lookup meanwhile waits for the file it needs; a file
    // that cannot be read is left for its lookup to report.
    void Prepare(const std::string& dataRoot);
    // The same on a thread of its own, for the window to go on meanwhile; a preparation still
    // running is stopped first.
    void PrepareInBackground(const std::string& dataRoot);
    // Stops a preparation in the background and waits for it: what it had finished stays.
    void StopPreparing();
    ~RecipeIndex();

    // How many times a file was walked whole; a lookup in an unchanged file adds nothing.
    std::size_t FilesRead() const;
    // Forgets everything.
    void Clear();
    // How old a file's times must be before the file is trusted unread (two seconds).
    void SetSettleTime(std::int64_t nanoseconds);

    struct FileKey {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0; // nanoseconds since the epoch
        bool trusted = false;                   // old enough that no change can hide in its tick
    };

private:
    struct Lines;
    class File;
    using Files = std::unordered_map<std::string, std::unique_ptr<Lines>>;
    // The index of the file: of its lines, or of a database's titles.
    const Lines& IndexOf(File& file, bool titles, const std::atomic<bool>* stop = nullptr);
    void Prepare(const std::string& dataRoot, const std::atomic<bool>* stop);

    mutable std::mutex mutex_;
    Files lines_, databases_;
    std::size_t filesRead_ = 0;
    std::int64_t settle_ = 2'000'000'000;
    std::thread preparing_;
    std::atomic<bool> stopPreparing_{false};
};

} // namespace snedaria
