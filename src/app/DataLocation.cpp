#include "app/DataLocation.h"

#include "library/DataLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fs = std::filesystem;

namespace snedaria {

namespace {

bool HoldsContents(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / layout::kContentsList, ec);
}

// A folder the user gave, absolute and without a trailing "/" ("." is the current folder itself).
fs::path Given(const std::string& folder, const fs::path& current) {
    fs::path path = (current / folder).lexically_normal();
    if (!path.has_filename() && path != path.root_path())
        path = path.parent_path();
    return path;
}

// The options of the window system that take a value, and those that do not (Qt's documented
// command-line options for every application, and those of its X11 platform).
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "qwindowicon",
                                                                  "qwindowtitle",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "display",
                                                                  "geometry",
                                                                  "name",
                                                                  "title",
                                                                  "visual",
                                                                  "ncols",
                                                                  "cmap"};
constexpr std::array<std::string_view, 6> kQtSwitches = {"reverse", "widgetcount", "nograb",
                                                         "dograb",  "sync",        "qmljsdebugger"};

template <std::size_t N> bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

fs::path FindDataFolder(const DataFolderPlaces& places) {
    if (!places.option.empty())
        return Given(places.option, places.current);
    if (!places.environment.empty())
        return Given(places.environment, places.current);
    if (!places.executableDir.empty()) {
        const fs::path installed = (places.executableDir / ".." / "share" / "snedaria").lexically_normal();
        if (HoldsContents(installed))
            return installed;
    }
    return places.built;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    auto usage = [&line](std::string error) {
        line.action = CommandLine::Action::Usage;
        line.error = std::move(error);
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == "--data" || argument.starts_with("--data=")) {
            const bool joined = argument != "--data";
            if (!joined && i + 1 == arguments.size())
                return usage("--data needs a folder");
            line.dataFolder = joined ? argument.substr(7) : arguments[++i];
            if (line.dataFolder.empty())
                return usage("--data needs a folder");
            continue;
        }
        // The window system's options: "-name", "--name", with a value after it or after "=".
        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            return usage("unexpected argument '" + argument + "'");
        const std::size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (Among(kQtOptionsWithValue, bare) && equals == std::string_view::npos) {
            if (i + 1 == arguments.size())
                return usage("option '" + argument + "' needs a value");
            line.qtOptions.push_back(argument);
            line.qtOptions.push_back(arguments[++i]);
        } else if (Among(kQtOptionsWithValue, bare) || Among(kQtSwitches, bare)) {
            line.qtOptions.push_back(argument);
        } else {
            return usage("unknown option '" + argument + "'");
        }
    }
    return line;
}

std::string HelpText() {
    return "Usage: snedaria [--data DIR] [Qt options]\n"
           "A Russian-language home cookbook.\n"
           "\n"
           "  --data DIR   run on the cookbook in the data folder DIR; --data . runs on the\n"
           "               current folder\n"
           "  --help       print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "Without --data the cookbook is the folder SNEDARIA_DATA names, else the installed one.\n"
           "The window system's own options (-platform, -style, -display...) are passed on to it.\n";
}

std::string VersionText() {
    return std::string("snedaria ") + SNEDARIA_VERSION + "\n";
}

std::string UsageText(const std::string& error) {
    return "snedaria: " + error + "\nUsage: snedaria [--data DIR] [--help] [--version]\n";
}

} // namespace snedaria
