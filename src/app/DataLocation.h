#pragma once
// Where the program finds the cookbook it runs in. The program runs inside its data folder, as it
// always did from its shortcut; the folder is, in this order:
//   1. SNEDARIA_DATA when it is set and not empty (a data author's own folder);
//   2. the current folder when it holds the contents list "base.lst";
//   3. the installed data folder, "../share/snedaria" beside the executable's folder, so an
//      installation under any prefix finds its own data;
//   4. the data folder the program was built with (a run from the build tree).
#include <filesystem>
#include <string>

namespace snedaria {

struct DataFolderPlaces {
    std::string environment;             // the value of SNEDARIA_DATA, empty when unset
    std::filesystem::path current;       // the current folder
    std::filesystem::path executableDir; // the folder of the running executable
    std::filesystem::path built;         // the data folder of the build
};

// The first of the places above that applies. A place counts when it holds "base.lst", except the
// environment's folder, which counts as given and the built-in one, the last resort.
std::filesystem::path FindDataFolder(const DataFolderPlaces& places);

} // namespace snedaria
