#pragma once
// A change of a user file (User.db, Ozenka.inf) that loses nobody else's: another copy of the
// program may save the same file at the same moment, and a sync tool may bring a newer file from
// another machine while the program runs.
//
// Copies of the program take turns. A change holds an advisory lock on a file beside the user file
// ("User.db.lock", never removed, so that no two copies ever lock two different files of one name)
// from its reading to its rename, so two saves at once follow each other and the second one reads
// the first one's record. A program that takes no lock (a sync tool) is caught by the file's stamp:
// just before the rename the file must still be the one that was read, or it is read again and the
// change is made again on the new bytes, so that both changes survive.
//
// A window keeps a FileView: the version of the file its list shows. A change made with it says
// whether the file was still that version, or the list must be read again.
#include "core/FileIo.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace snedaria {

struct FileView {
    FileStamp shown;       // the version the window last read or wrote itself
    bool outdated = false; // set by a change: the file it changed was not `shown`
};

// The new bytes of the file made from its bytes, or nothing to leave it as it is. Its bytes are
// nothing when there is no file (see MissingFile). It may be called more than once for one change,
// each time with newer bytes, and must depend on them alone.
using UserFileChange = std::function<std::optional<std::string>(const std::optional<std::string>& bytes)>;

enum class MissingFile {
    IsAnError, // a file that is not there ends the change with the IoError of its reading
    IsNoFile,  // the change is asked what to make when there is no file
};

// Makes the change under the lock. `view`, when given, tells whether the file was the version it
// shows, and then shows the version written (or read, when the change leaves the file as it is).
// IoError when the file cannot be read or written, when another copy of the program holds the lock
// longer than the patience, or when the file keeps changing under every try.
void UpdateUserFile(const std::string& name, MissingFile missing, const UserFileChange& change,
                    FileView* view = nullptr);

// The bytes of the user file, nothing when there is none; `view`, when given, then shows that
// version. IoError when it is there and cannot be read.
std::optional<std::string> ReadUserFile(const std::string& name, FileView* view = nullptr);

// How long a change waits for another copy of the program to let go of the file before it gives
// up and says so (3 seconds unless set).
void SetUserFileLockPatience(std::chrono::milliseconds patience);
std::chrono::milliseconds UserFileLockPatience();

// The lock file beside a user file's target.
std::filesystem::path LockFileOf(const std::filesystem::path& target);

} // namespace snedaria
