#include "library/RecipeIndex.h"

#include "core/FileIo.h"
#include "core/Paths.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace snedaria {

void LineTable::Add(std::string_view line, std::uint64_t value) {
    slots_.push_back({std::hash<std::string_view>{}(line), value, static_cast<std::uint32_t>(text_.size()),
                      static_cast<std::uint32_t>(line.size())});
    text_.append(line);
}

void LineTable::Finish() {
    // Stable, so that of equal texts the first added comes first and stays.
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const Slot& a, const Slot& b) { return a.hash < b.hash; });
    std::vector<Slot> kept;
    kept.reserve(slots_.size());
    std::size_t groupStart = 0; // the first kept slot of the current hash
    for (const Slot& slot : slots_) {
        if (kept.empty() || kept.back().hash != slot.hash)
            groupStart = kept.size();
        const std::string_view text(text_.data() + slot.at, slot.length);
        bool seen = false;
        for (std::size_t i = groupStart; i < kept.size() && !seen; ++i)
            seen = std::string_view(text_.data() + kept[i].at, kept[i].length) == text;
        if (!seen)
            kept.push_back(slot);
    }
    slots_ = std::move(kept);
    slots_.shrink_to_fit();
}

const std::uint64_t* LineTable::Find(std::string_view line) const {
    const std::uint64_t hash = std::hash<std::string_view>{}(line);
    auto it = std::lower_bound(slots_.begin(), slots_.end(), hash,
                               [](const Slot& s, std::uint64_t h) { return s.hash < h; });
    for (; it != slots_.end() && it->hash == hash; ++it)
        if (std::string_view(text_.data() + it->at, it->length) == line)
            return &it->value;
    return nullptr;
}

namespace {

constexpr std::int64_t kNanos = 1'000'000'000;
// A file changed more recently than the settle time is read again at its next use: a change within
// the same tick of the file system's clock would leave its times as they were.
// Beyond this many files of one kind the index starts afresh (tests and tools open many folders).
constexpr std::size_t kMaxFiles = 64;

std::int64_t Nanos(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * kNanos + t.tv_nsec;
}

std::int64_t Now() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanos(now);
}

// The key of a regular file, or nothing for anything the index does not keep.
std::optional<RecipeIndex::FileKey> KeyOf(const struct stat& info, std::int64_t now, std::int64_t settle) {
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    RecipeIndex::FileKey key;
    key.device = info.st_dev;
    key.inode = info.st_ino;
    key.size = static_cast<std::uint64_t>(info.st_size);
    key.modified = Nanos(info.st_mtim);
    key.changed = Nanos(info.st_ctim);
    key.trusted = now - key.modified > settle && now - key.changed > settle;
    return key;
}

std::optional<RecipeIndex::FileKey> KeyOfPath(const std::string& path, std::int64_t settle) {
    const std::int64_t now = Now();
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return KeyOf(info, now, settle);
}

bool Unchanged(const std::optional<RecipeIndex::FileKey>& now, const RecipeIndex::FileKey& then) {
    return now && then.trusted && now->device == then.device && now->inode == then.inode &&
           now->size == then.size && now->modified == then.modified && now->changed == then.changed;
}

template <class Map> void Bound(Map& map) {
    if (map.size() >= kMaxFiles)
        map.clear();
}

} // namespace

struct RecipeIndex::Lines {
    FileKey key;
    std::string text;                                           // the bytes before any Ctrl-Z
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lines; // start and length of each line read
    LineTable table;                                            // a line's text to its number

    std::string Line(std::size_t i) const {
        return i < lines.size() ? text.substr(lines[i].first, lines[i].second) : std::string();
    }
};

struct RecipeIndex::Database {
    FileKey key;
    std::uint64_t end = 0; // where the text ends: the first Ctrl-Z or the size
    // A title to where its first record goes on after the title line. The top bit marks a start
    // line that ends the text, whose title is only what reading past the end gives.
    LineTable titles;
};

namespace {

constexpr std::uint64_t kPastEnd = std::uint64_t(1) << 63;

void IndexRecords(LineReader& reader, LineTable& titles) {
    const std::string_view text = reader.Text();
    const std::string_view start = kStartLine;
    std::size_t from = 0;
    while (from < text.size()) {
        const void* hit = memmem(text.data() + from, text.size() - from, start.data(), start.size());
        if (!hit)
            break;
        const std::size_t at = static_cast<const char*>(hit) - text.data();
        from = at + 1;
        // Only a whole line is a start line; the line after it is the title, and the reading goes
        // on after the title, so a title that reads as a start line opens nothing.
        if (!IsLineAt(text, at, start))
            continue;
        reader.Seek(at);
        reader.ReadLineView();
        const bool pastEnd = reader.Eof();
        const std::string_view title = reader.ReadLineView();
        const std::size_t next = reader.Position();
        titles.Add(title, next | (pastEnd ? kPastEnd : 0));
        from = next;
    }
    titles.Finish();
}

} // namespace

RecipeIndex& RecipeIndex::Shared() {
    static RecipeIndex index;
    return index;
}

std::size_t RecipeIndex::FilesRead() const {
    std::lock_guard lock(mutex_);
    return filesRead_;
}

void RecipeIndex::SetSettleTime(std::int64_t nanoseconds) {
    std::lock_guard lock(mutex_);
    settle_ = nanoseconds;
}

void RecipeIndex::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    databases_.clear();
}

const RecipeIndex::Lines& RecipeIndex::LinesOf(const std::string& name) {
    const std::string path = ResolvePath(name).string();
    const auto key = KeyOfPath(path, settle_);
    auto found = lines_.find(path);
    if (found != lines_.end() && Unchanged(key, found->second->key))
        return *found->second;
    if (found != lines_.end())
        lines_.erase(found);
    // Read afresh; a file that cannot be read fails here as any fresh read does.
    LineReader reader = LineReader::FromBytes(ReadFileBytes(name));
    ++filesRead_;
    auto lines = std::make_unique<Lines>();
    lines->key = key.value_or(FileKey{});
    lines->text = std::string(reader.Text());
    const char* base = reader.Text().data();
    while (!reader.Eof()) {
        const std::string_view line = reader.ReadLineView();
        const auto at = static_cast<std::uint32_t>(line.data() - base);
        lines->table.Add(line, lines->lines.size());
        lines->lines.emplace_back(at, static_cast<std::uint32_t>(line.size()));
    }
    lines->table.Finish();
    Bound(lines_);
    return *lines_.emplace(path, std::move(lines)).first->second;
}

std::optional<std::pair<std::string, std::string>> RecipeIndex::LinesAfter(const std::string& listName,
                                                                           const std::string& title) {
    std::lock_guard lock(mutex_);
    const Lines& lines = LinesOf(listName);
    const std::uint64_t* number = lines.table.Find(title);
    if (!number)
        return std::nullopt;
    return std::pair(lines.Line(*number + 1), lines.Line(*number + 2));
}

bool RecipeIndex::HoldsLine(const std::string& indexName, const std::string& line) {
    std::lock_guard lock(mutex_);
    return LinesOf(indexName).table.Find(line) != nullptr;
}

bool RecipeIndex::ReadRecord(const std::string& database, const std::string& title, bool titleLineMustExist,
                             const std::function<void(LineReader&)>& read) {
    std::lock_guard lock(mutex_);
    const std::string path = ResolvePath(database).string();
    auto accept = [&](std::uint64_t value) { return !(titleLineMustExist && (value & kPastEnd)); };

    // The index of an unchanged file says where the record is; its lines are then read from the
    // open file, a little more each time until the reader stops short of what was read.
    auto found = databases_.find(path);
    if (found != databases_.end()) {
        const Database& db = *found->second;
        struct File {
            int fd;
            ~File() {
                if (fd >= 0)
                    ::close(fd);
            }
            // A FIFO swapped in since the file was read is not waited on; its key then differs.
        } file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
        const std::int64_t now = Now();
        struct stat info;
        if (file.fd >= 0 && ::fstat(file.fd, &info) == 0 && Unchanged(KeyOf(info, now, settle_), db.key)) {
            const std::uint64_t* value = db.titles.Find(title);
            if (!value || !accept(*value))
                return false;
            const std::uint64_t from = *value & ~kPastEnd;
            for (std::size_t chunk = 64 * 1024;; chunk *= 4) {
                const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, db.end - from));
                std::string bytes(want, '\0');
                std::size_t got = 0;
                while (got < want) {
                    const ssize_t n =
                        ::pread(file.fd, bytes.data() + got, want - got, static_cast<off_t>(from + got));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        break;
                    got += static_cast<std::size_t>(n);
                }
                if (got < want)
                    break; // the file changed under us after all: it is read afresh below
                LineReader reader = LineReader::FromBytes(std::move(bytes));
                read(reader);
                // A reader that reached the end of the bytes may have needed more of them.
                if (reader.Position() < want || from + want == db.end)
                    return true;
            }
        }
        databases_.erase(found);
    }

    const auto key = KeyOfPath(path, settle_);
    LineReader reader = LineReader::FromBytes(ReadFileBytes(database));
    ++filesRead_;
    auto db = std::make_unique<Database>();
    db->key = key.value_or(FileKey{});
    db->end = reader.Text().size();
    IndexRecords(reader, db->titles);
    const std::uint64_t* value = db->titles.Find(title);
    const bool hit = value && accept(*value);
    if (hit) {
        reader.Seek(*value & ~kPastEnd);
        read(reader);
    }
    Bound(databases_);
    databases_.emplace(path, std::move(db));
    return hit;
}

} // namespace snedaria
