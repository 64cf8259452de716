#pragma once
// Whole-file helpers over ResolvePath, raising IoError with the standard texts and the file named.
//
// Every file the program reads comes from a data folder that may have been made by anybody, so a
// read takes regular files only (a FIFO, a device or a folder is refused at once, before anything
// waits on it) and refuses a file larger than the limit of its kind. The limits are far above any
// real file of a cookbook.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace snedaria {

inline constexpr std::uintmax_t kMiB = std::uintmax_t{1} << 20;
// Text files: recipe databases, lists, indexes, article files, tables, the user's own files.
inline constexpr std::uintmax_t kMaxTextFileBytes = 256 * kMiB;
// GIF and BMP pictures (the largest legal GIF picture decodes to 134 MB; its file is far smaller).
inline constexpr std::uintmax_t kMaxPictureBytes = 64 * kMiB;
// WAV cues and MIDI tunes, handed whole to the sound library.
inline constexpr std::uintmax_t kMaxSoundBytes = 256 * kMiB;
// TrueType fonts, handed whole to the window system.
inline constexpr std::uintmax_t kMaxFontBytes = 32 * kMiB;
// Files that are walked a piece at a time and never held whole (recipe databases, indexes, the
// contents list): any size.
inline constexpr std::uintmax_t kWalkedFileBytes = UINTMAX_MAX;

// A regular file read a piece at a time, with the checks and the limit of ReadFileBytes, for readers
// that walk a file of many megabytes without holding it.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path, std::uintmax_t limit = kMaxTextFileBytes);
    // A name as the windows build it, see Paths.h.
    static InputFile Named(const std::string& name, std::uintmax_t limit = kMaxTextFileBytes);
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    ~InputFile();

    std::uintmax_t Size() const { return size_; }
    // Up to `size` bytes into `to`; 0 at the end. IoError when the read fails or the file has grown
    // past the limit.
    std::size_t Read(char* to, std::size_t size);
    // Up to `size` bytes from `offset`, without moving the reading above; fewer only at the end.
    std::size_t ReadAt(char* to, std::size_t size, std::uintmax_t offset);
    // What fstat said of the file when it was opened: its identity, size and times.
    const struct stat& Status() const { return status_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    [[noreturn]] void ReadFailed() const;
    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    std::uintmax_t read_ = 0;
    struct stat status_ {};
    int fd_ = -1;
};

// All bytes of the named file (a name as the windows build it, see Paths.h).
std::string ReadFileBytes(const std::string& name, std::uintmax_t limit = kMaxTextFileBytes);
// The same for a path of this file system, as ResolvePath gives it.
std::string ReadPathBytes(const std::filesystem::path& path, std::uintmax_t limit = kMaxTextFileBytes);

// The path of a file that a library opens itself (sounds, fonts), once it is known to be a regular
// file within the limit; IoError as ReadFileBytes raises it otherwise.
std::filesystem::path CheckedInputPath(const std::string& name, std::uintmax_t limit);

// Creates or truncates the named file and writes the bytes.
void WriteFileBytes(const std::string& name, const std::string& bytes);

// Erases the named file; a missing file is an IoError.
void EraseFile(const std::string& name);

bool FileExists(const std::string& name);
// Whether nothing at all stands under the name (a broken link counts as nothing), so that a reader
// of a file a data folder may lack can do without it. A folder, a FIFO or a device under the name is
// not missing: reading it is refused as ReadFileBytes refuses it.
bool FileMissing(const std::string& name);

// One version of a file on disk: a rewrite compares them to tell that nobody replaced or wrote the
// file meanwhile (a rename gives another inode; a write, another size or change time).
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at `path`, links followed; one that does not exist when there is none.
FileStamp StampOf(const std::filesystem::path& path);

// The file a user file's name stands for (a name as the windows build it), its symbolic links
// followed to their target, which may not exist yet; IoError when the links run in a loop.
std::filesystem::path UserFileTarget(const std::string& name);

// Replaces a user file safely: the whole new content goes into a temporary file beside it, is
// flushed to disk, and is renamed over the old file in one step. A symlinked file is replaced at its
// target, so the link stays a link. The old file's permissions are kept; a new file gets 0600 less
// the umask. Any failure removes the temporary file, leaves the old file as it was and raises
// IoError. Temporaries that an earlier, killed run left behind are removed first.
//
// `stillCurrent`, when given, is asked last, once the new content is on disk and just before the
// rename: false gives up, removing the temporary and leaving the file as someone else made it, and
// the function returns false. `written`, when given, receives the stamp of the new file.
bool RewriteFileSafely(const std::string& name, const std::string& bytes,
                       const std::function<bool()>& stillCurrent = {}, FileStamp* written = nullptr);

// Removes the temporaries of RewriteFileSafely for the named file that no running save holds.
void RemoveStaleTemporaries(const std::string& name);

// How a message names a file: its absolute path, in CP1251 like every text of the windows.
std::string AboutFile(const std::filesystem::path& path);

// Removes the regular files of this user in `dir` whose names `wanted` picks and that no process
// holds locked: the program's temporaries and scratch files are locked from their creation to
// their end, and a killed process's lock goes with it.
void RemoveUnheldFiles(const std::filesystem::path& dir,
                       const std::function<bool(const std::string&)>& wanted);

} // namespace snedaria
