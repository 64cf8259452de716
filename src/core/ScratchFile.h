#pragma once
// The short-lived files that lists, memos and prints are loaded from ("temp.###", "Temp.$$$", the
// print scratch): created empty, filled with the wanted lines, read back and erased.
//
// A scratch file never lives in the data folder or the working folder, where a link or a file of
// somebody else could stand under its name: it is created exclusively, under a unique name, in a
// folder that only the user can enter (0700), $XDG_RUNTIME_DIR/snedaria or, without a runtime
// folder, "scratch" in the user's data folder (Paths.h, DriveRoot). So a read-only data folder or a
// read-only or full working folder still shows every list. A scratch file is removed when it is
// done with, also on a failure; one that a killed run left behind is removed by the next run.
#include "core/TextLines.h"

#include <filesystem>
#include <string>
#include <vector>

namespace snedaria {

// The private folder of scratch files, made when it is missing; IoError when it cannot be made or
// is not the user's own private folder.
std::filesystem::path ScratchFolder();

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
    // Makes the file and gives its descriptor, which the writer takes over.
    int Create(const std::string& name);

    std::filesystem::path path_;
    int lockFd_ = -1; // held while the file lives, so that another run's clean-up leaves it alone
    LineWriter writer_;
};

// The lines after their way through a scratch file named for `name`.
std::vector<std::string> ThroughScratchFile(const std::string& name, const std::vector<std::string>& lines);

} // namespace snedaria
