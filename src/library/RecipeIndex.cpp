#include "library/RecipeIndex.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace snedaria {

void LineTable::Add(std::string_view line, std::uint64_t at, std::uint64_t value) {
    slots_.push_back({std::hash<std::string_view>{}(line), value, at << 8 | line.size()});
}

void LineTable::Finish() {
    // Stable, so that of equal texts the first added comes first.
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const Slot& a, const Slot& b) { return a.hash < b.hash; });
    slots_.shrink_to_fit();
}

const std::uint64_t* LineTable::Find(std::string_view line, const ReadBack& read) const {
    if (line.size() > kMaxLineLength)
        return nullptr;
    const std::uint64_t hash = std::hash<std::string_view>{}(line);
    auto it = std::lower_bound(slots_.begin(), slots_.end(), hash,
                               [](const Slot& s, std::uint64_t h) { return s.hash < h; });
    char text[kMaxLineLength];
    for (; it != slots_.end() && it->hash == hash; ++it) {
        const std::size_t length = it->place & 0xff;
        if (length == line.size() && read(it->place >> 8, length, text) &&
            std::string_view(text, length) == line)
            return &it->value;
    }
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

bool Unchanged(const std::optional<RecipeIndex::FileKey>& now, const RecipeIndex::FileKey& then) {
    return now && then.trusted && now->device == then.device && now->inode == then.inode &&
           now->size == then.size && now->modified == then.modified && now->changed == then.changed;
}

template <class Map> void Bound(Map& map) {
    if (map.size() >= kMaxFiles)
        map.clear();
}

} // namespace

// An open file of the index, by the name the windows build: the lookups read from it what the index
// says is there, and a file that changes while it is read is walked again under the same name.
class RecipeIndex::File {
public:
    explicit File(const std::string& name)
        : path(ResolvePath(name).string()), input(std::filesystem::path(path), kWalkedFileBytes) {}

    FileKey Key(std::int64_t settle) const { return *KeyOf(input.Status(), Now(), settle); }

    // The text of a line the table found, for its comparison; past the text's end is no line.
    LineTable::ReadBack Reader(std::uint64_t end) {
        return [this, end](std::uint64_t at, std::size_t length, char* to) {
            return at + length <= end && input.ReadAt(to, length, at) == length;
        };
    }

    // Hands `read` a reader of the text from `from` to `end`: a little of it first, more each time the
    // reader went to the end of what it was given, so that a record is read without its file.
    void ReadFrom(std::uint64_t from, std::uint64_t end, const std::function<void(LineReader&)>& read) {
        for (std::size_t chunk = 64 * 1024;; chunk *= 4) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, end - from));
            std::string bytes(want, '\0');
            const std::size_t got = input.ReadAt(bytes.data(), want, from);
            bytes.resize(got); // a file cut short under us: what is still there
            LineReader reader = LineReader::FromBytes(std::move(bytes));
            read(reader);
            // A reader that reached the end of the bytes may have needed more of them.
            if (reader.Position() < want || from + want >= end || got < want)
                return;
        }
    }

    // Every line of the file from its start.
    std::uint64_t Walk(const LineVisitor& visit) {
        std::uint64_t at = 0;
        return WalkLines(
            [&](char* to, std::size_t size) {
                const std::size_t n = input.ReadAt(to, size, at);
                at += n;
                return n;
            },
            visit);
    }

    const std::string path;
    InputFile input;
};

struct RecipeIndex::Lines {
    FileKey key;
    std::uint64_t end = 0; // where the text ends: the first Ctrl-Z or the size
    // A line's text to where the line after it begins; of a database, a title to where its first
    // record goes on after the title line. The top bit marks a start line that ends the text, whose
    // title is only what reading past the end gives.
    LineTable table;
};

namespace {

constexpr std::uint64_t kPastEnd = std::uint64_t(1) << 63;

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

namespace {

// Thrown out of a walk that a stopped preparation gives up; what it walked is not kept.
struct Stopped {};

bool Go(const std::atomic<bool>* stop) {
    if (stop && stop->load(std::memory_order_relaxed))
        throw Stopped{};
    return true;
}

} // namespace

const RecipeIndex::Lines& RecipeIndex::IndexOf(File& file, bool titles, const std::atomic<bool>* stop) {
    Files& files = titles ? databases_ : lines_;
    const FileKey key = file.Key(settle_);
    auto found = files.find(file.path);
    if (found != files.end() && Unchanged(key, found->second->key))
        return *found->second;
    auto index = std::make_unique<Lines>();
    index->key = key;
    // Only a whole line is a start line; the line after it is the title, and the reading goes on
    // after the title, so a title that reads as a start line opens nothing.
    bool titleNext = false;
    index->end = file.Walk([&](std::string_view line, std::uint64_t at, std::uint64_t next) {
        if (!titles || titleNext)
            index->table.Add(line, at, next);
        titleNext = titles && !titleNext && line == kStartLine;
        return Go(stop);
    });
    if (titleNext) // a start line that ends the text: its title reads as empty
        index->table.Add({}, index->end, index->end | kPastEnd);
    ++filesRead_;
    index->table.Finish();
    Bound(files);
    auto& slot = files[file.path];
    slot = std::move(index);
    return *slot;
}

std::optional<std::pair<std::string, std::string>> RecipeIndex::LinesAfter(const std::string& listName,
                                                                           const std::string& title) {
    std::lock_guard lock(mutex_);
    File file(listName);
    const Lines& lines = IndexOf(file, false);
    const std::uint64_t* next = lines.table.Find(title, file.Reader(lines.end));
    if (!next)
        return std::nullopt;
    std::pair<std::string, std::string> after;
    file.ReadFrom(*next, lines.end, [&](LineReader& reader) {
        after.first = reader.ReadLine();
        after.second = reader.ReadLine();
    });
    return after;
}

bool RecipeIndex::HoldsLine(const std::string& indexName, const std::string& line) {
    std::lock_guard lock(mutex_);
    File file(indexName);
    const Lines& lines = IndexOf(file, false);
    return lines.table.Find(line, file.Reader(lines.end)) != nullptr;
}

bool RecipeIndex::ReadRecord(const std::string& database, const std::string& title, bool titleLineMustExist,
                             const std::function<void(LineReader&)>& read) {
    std::lock_guard lock(mutex_);
    File file(database);
    const Lines& db = IndexOf(file, true);
    const std::uint64_t* value = db.table.Find(title, file.Reader(db.end));
    if (!value || (titleLineMustExist && (*value & kPastEnd)))
        return false;
    file.ReadFrom(*value & ~kPastEnd, db.end, read);
    return true;
}

void RecipeIndex::Prepare(const std::string& dataRoot) {
    Prepare(dataRoot, nullptr);
}

void RecipeIndex::Prepare(const std::string& dataRoot, const std::atomic<bool>* stop) {
    // The lock is taken file by file, so that a lookup waits for one file at most.
    auto index = [&](const std::string& name, bool database) {
        try {
            std::lock_guard lock(mutex_);
            File file(name);
            IndexOf(file, database, stop);
        } catch (const std::exception&) {
            // A file that cannot be read, or read into memory: the lookup that needs it says so.
        }
    };
    try {
        for (const auto& file : layout::kIndexFiles)
            index(dataRoot + file.file, false);
        index(dataRoot + layout::kCollectionsList, false);
        for (const char* database : layout::kRecipeDatabases)
            index(dataRoot + layout::kDatabaseFolder + database, true);
    } catch (const Stopped&) {
    }
}

void RecipeIndex::PrepareInBackground(const std::string& dataRoot) {
    StopPreparing();
    preparing_ = std::thread([this, dataRoot] { Prepare(dataRoot, &stopPreparing_); });
}

void RecipeIndex::StopPreparing() {
    if (!preparing_.joinable())
        return;
    stopPreparing_ = true;
    preparing_.join();
    stopPreparing_ = false;
}

RecipeIndex::~RecipeIndex() {
    StopPreparing();
}

} // namespace snedaria
