#pragma once
// Where the program finds the cookbook it runs in, and the command line that may say so. The
// program runs inside its data folder, as it always did from its shortcut; the folder is the first
// of these that the user or the installation gave:
//   1. the command line's "--data DIR" ("--data ." for the current folder);
//   2. SNEDARIA_DATA when it is set and not empty (a data author's own folder);
//   3. the installed data folder, "../share/snedaria" beside the executable's folder, so an
//      installation under any prefix finds its own data;
//   4. the data folder the program was built with (a run from the build tree).
// The current folder is never taken because it happens to hold a "base.lst": a folder that anybody
// may have made would otherwise become the cookbook whenever the program is started there.
#include <filesystem>
#include <string>
#include <vector>

namespace snedaria {

struct DataFolderPlaces {
    std::string option;                  // the value of --data, empty when not given
    std::string environment;             // the value of SNEDARIA_DATA, empty when unset
    std::filesystem::path current;       // the current folder, for a relative option or variable
    std::filesystem::path executableDir; // the folder of the running executable
    std::filesystem::path built;         // the data folder of the build
};

// The first of the places above that applies. The option's and the environment's folders count as
// given; the installed one when it holds "base.lst"; the built-in one is the last resort.
std::filesystem::path FindDataFolder(const DataFolderPlaces& places);

// The program's command line, read before the window system starts, so that --help and --version
// work without a display.
struct CommandLine {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    std::string dataFolder;             // --data DIR
    std::string error;                  // for Usage: what was wrong, for the message
    std::vector<std::string> qtOptions; // the window system's own options, passed on to it
};

// `arguments` without the program's name. Besides the program's own options it passes on the
// window system's ("-platform offscreen", "-style=fusion", "--reverse"); anything else is Usage.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts printed for --help, --version and a command line that is not understood.
std::string HelpText();
std::string VersionText();
std::string UsageText(const std::string& error);

} // namespace snedaria
