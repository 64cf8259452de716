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

// Sets WorkDir to "c:\broskar\", looks for the file there and then in the current folder (WorkDir
// empty), and applies it; IoError "File not found" when it is in neither place. The working folder
// named by the file is created when it does not exist yet.
//
// The user's own file (in "c:\broskar\") may name any working folder. The current folder's file
// belongs to a data folder, which may come from anybody: its WorkDir is taken only when it stays in
// the user's folder (DataFolderWorkDir).
void LocateAndReadSettings(AppState& state);

// The working folder a data folder's settings may choose: a folder on a drive letter (which maps into
// the user's data folder, Paths.h) that ".." does not leave. Anything else (the data folder itself,
// an absolute or relative path of this machine) would let the data folder's own files, links among
// them, stand for User.db and Ozenka.inf; "c:\broskar\" is used instead.
std::string DataFolderWorkDir(const std::string& workDir);

// The number of lines of an article file that are exactly "####".
int CountSeparators(const std::string& name);

// DataRoot + one of the tunes "midi\Tovla1.mid" .. "midi\Tovla8.mid" (library/DataLayout.h), drawn
// with equal chance from a generator seeded from the clock.
std::string ChooseTune(const std::string& dataRoot);

} // namespace snedaria
