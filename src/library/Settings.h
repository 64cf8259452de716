#pragma once
// Start-up's reading of the settings file and its counts, without windows.
//
// "Brosk.ini" holds five lines, read with the text-line rules; a missing line reads as empty:
//     1   music: exactly "0" switches the background music off
//     0   sound cues: exactly "0" switches them off
//         reserved, ignored
//         DataRoot (empty: the current folder; else ending in "\")
//     c:\broskar\   WorkDir
// It is looked for in "c:\broskar\" first, then in the current folder.
#include "core/AppState.h"

#include <string>
#include <vector>

namespace snedaria {

// Applies the lines of the settings file (only the first five count).
void ApplySettings(AppState& state, const std::vector<std::string>& lines);

inline constexpr const char* kUserWorkDir = "c:\\broskar\\";

// What the settings file of a data folder asked for and the program did not follow, so that start-up
// can say so. Empty when the user's own file was read.
struct SettingsFindings {
    bool fromDataFolder = false; // no file of the user's own: the current folder's file was read
    bool workDirReplaced = false;
    std::string namedWorkDir; // the WorkDir line given in place of "c:\broskar\"
    bool dataRootIgnored = false;
    std::string namedDataRoot; // the DataRoot line given in place of the folder itself
};

// Sets WorkDir to "c:\broskar\", looks for the file there and then in the current folder (WorkDir
// empty), and applies it; IoError "File not found" when it is in neither place. The working folder
// named by the file is created when it does not exist yet.
//
// The user's own file (in "c:\broskar\") may name any data and working folder. The current folder's
// file belongs to a data folder, which may come from anybody: its WorkDir is taken only when it
// stays in the user's folder (DataFolderWorkDir), and its DataRoot only when it stays inside the data
// folder (DataFolderDataRoot); the findings tell what was given instead.
SettingsFindings LocateAndReadSettings(AppState& state);

// The working folder a data folder's settings may choose: a folder on a drive letter (which maps into
// the user's data folder, Paths.h) that ".." does not leave. Anything else (the data folder itself,
// an absolute or relative path of this machine) would let the data folder's own files, links among
// them, stand for User.db and Ozenka.inf; "c:\broskar\" is used instead.
std::string DataFolderWorkDir(const std::string& workDir);

// The data root a data folder's settings may choose: the folder itself (empty) or a folder inside it.
// An absolute name, a drive letter or a ".." that leaves the folder would make a folder somebody
// shares read files elsewhere on this machine; the folder itself (empty) is used instead.
std::string DataFolderDataRoot(const std::string& dataRoot);

// The number of lines of an article file that are exactly "####".
int CountSeparators(const std::string& name);

// DataRoot + one of the tunes "midi\Tovla1.mid" .. "midi\Tovla8.mid" (library/DataLayout.h), drawn
// with equal chance from a generator seeded from the clock.
std::string ChooseTune(const std::string& dataRoot);

} // namespace snedaria
