#pragma once
// The user's files that a data folder's settings kept somewhere the program no longer writes.
//
// A data folder's Brosk.ini may name an empty, relative or absolute WorkDir (four lines make it the
// current folder). The program keeps the user's files in the user's own folder instead
// (DataFolderWorkDir), so a User.db or Ozenka.inf that an earlier run wrote where such a file said
// would no longer be found. At start the program looks there, offers to copy what it finds into
// the user's folder, and remembers the answer in a small marker file there ("Offered.inf"), so
// each such folder is asked about once. A file the user's folder already has is never replaced.
#include "core/AppState.h"
#include "library/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace snedaria {

inline constexpr const char* kOfferMarker = "Offered.inf";

struct LeftBehindFiles {
    std::filesystem::path from;    // the folder the data folder's settings named
    std::filesystem::path to;      // the user's folder
    std::vector<std::string> copy; // found there and not yet in the user's folder ("User.db")
    std::vector<std::string> kept; // found there, but the user's folder has its own
    bool Empty() const { return copy.empty() && kept.empty(); }
};

// What there is to offer after LocateAndReadSettings gave `findings` and `state`: nothing when the
// data folder's WorkDir was followed, when the named folder is the user's folder, when it holds
// neither file, or when the marker says this folder was asked about already. Only regular files
// count; a symbolic link there is not offered (it could stand for any file of the user's).
LeftBehindFiles FindLeftBehindFiles(const SettingsFindings& findings, const AppState& state);

// The question for the user (CP1251): the two folders, the files to copy and those kept.
std::string LeftBehindQuestion(const LeftBehindFiles& files);

// Copies each file of `files.copy` into the user's folder, never over a file that is there by then.
// IoError naming the file when one cannot be read or written; the files copied before stay.
void CopyLeftBehindFiles(const LeftBehindFiles& files);

// Writes the answer for `files.from` into the marker in the user's folder.
void RememberLeftBehindAnswer(const LeftBehindFiles& files, bool copied);

} // namespace snedaria
