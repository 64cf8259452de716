#pragma once
// The short-lived files that lists, memos and prints are loaded from ("temp.###", "Temp.$$$", the
// print scratch): created empty, filled with the wanted lines, read back and erased.
//
// A scratch file never lives in the data folder or the working folder, where a link or a file of
// somebody else could stand under its name: it is created exclusively, under a unique name, in a
// folder that only the user can enter (0700), $XDG_RUNTIME_DIR/snedaria or, without a runtime
// folder of the user's own, "scratch" in the user's data folder (Paths.h, DriveRoot). So a read-only
// data folder or a read-only or full working folder still shows every list. A scratch file is
// removed when it is done with, also on a failure; one that a killed run left behind is removed by
// the next run.
//
// Every file that the program hands to somebody else (a print job to the print server, a printed PDF
// to the user) is a PrivateFile: made here, once, and passed on by its descriptor.
#include "core/TextLines.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snedaria {

// $XDG_RUNTIME_DIR when it is the user's own: a real folder (no link) owned by the user that nobody
// else may enter or write. A runtime folder inherited from another user (as after `su`), open to
// others or standing behind a link is not used: nothing is written there.
std::optional<std::filesystem::path> OwnRuntimeFolder();

// The private folder of scratch files, made when it is missing; IoError when it cannot be made or
// is not the user's own private folder.
std::filesystem::path ScratchFolder();

// A new file of the user's alone, open for reading and writing: created exclusively with mode 0600,
// so never through a link and never over a file that stands under its name. It is written through
// its descriptor and handed on by it; nobody opens it again by its name. A file that is not kept is
// erased when it goes, also after a failure.
class PrivateFile {
public:
    // In the private scratch folder, named `stem`.XXXXXX`extension`; locked while it lives, so that
    // another run's clean-up of the folder leaves it alone.
    static PrivateFile InScratchFolder(const std::string& stem, const std::string& extension = {});
    // In `folder` (made absolute), under the first of name(1), name(2), ... under which nothing
    // stands yet.
    static PrivateFile FirstFree(const std::filesystem::path& folder,
                                 const std::function<std::string(int)>& name);

    PrivateFile(PrivateFile&& other) noexcept;
    PrivateFile& operator=(PrivateFile&&) = delete;
    PrivateFile(const PrivateFile&) = delete;
    ~PrivateFile();

    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }
    std::uintmax_t Written() const { return written_; }

    // Appends all of the bytes; false when the file would not take them all. The first failure is
    // kept and raised by Finish, so a writer that cannot throw (a Qt device) may go on calling this.
    bool Write(const char* data, std::size_t size) noexcept;
    // Flushes the file to disk and checks that it holds just what was written, and something:
    // IoError naming the file otherwise ("Disk write error" for a full disk or a torn file).
    void Finish();
    // Closes the file, checking that the close went well; IoError naming the file otherwise.
    void Close();
    // The file stays when this goes.
    void Keep() { keep_ = true; }

private:
    PrivateFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    [[noreturn]] void Fail(int err) const;

    std::filesystem::path path_;
    int fd_ = -1;
    bool keep_ = false;
    std::uintmax_t written_ = 0;
    int error_ = 0; // of the first write that failed
};

class ScratchFile {
public:
    // `name` says what the file is for ("temp.###"); only its last part counts, as the start of the
    // file's unique name in the private folder.
    explicit ScratchFile(const std::string& name = "temp.###");
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void WriteLine(const std::string& line) { writer_.WriteLine(line); }
    void WriteLines(const std::vector<std::string>& lines);
    LineWriter& Writer() { return writer_; }
    // Closes the file, reads its lines back and erases it.
    std::vector<std::string> LoadAndErase();
    // Closes the file, IoError when what was written did not reach it, and erases it.
    void Erase();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::optional<PrivateFile> file_; // erased with this, or by LoadAndErase
    std::filesystem::path path_;
    LineWriter writer_; // writes through a descriptor of its own of the file
};

// The lines after their way through a scratch file named for `name`.
std::vector<std::string> ThroughScratchFile(const std::string& name, const std::vector<std::string>& lines);

} // namespace snedaria
