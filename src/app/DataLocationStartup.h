#pragma once
// Start-up's word about the data folder's own settings, before the windows are made: what of them
// the program does not follow is said, and the user's files that they kept elsewhere are offered
// for copying into the user's folder (library/SettingsUserFiles.h), through the standard message
// dialog, so that the cookbook window then reads them.
#include <ostream>

namespace snedaria {

// Reads the settings as the main window will, writes a note to `notes` for a data root that was
// not followed, and asks about the user's files left behind. A settings file that cannot be read
// is left to the main window's start-up, which reports it.
void ReviewDataFolderSettings(std::ostream& notes);

} // namespace snedaria
