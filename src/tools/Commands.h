#pragma once
// The subcommands of snedaria-data, the data authors' tool. Each lives in a source file of its own
// (src/tools/<Name>Command.cpp, picked up by the build) and registers itself with one
// `const RegisterCommand` object, so that adding a command touches no other file. A command gets the words
// after its name; file names among them are ordinary paths of this system (UTF-8), not names as the windows
// build them.
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::tools {

// Exit codes shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // the command ran and the data is wrong, or a file could not be used
constexpr int kExitUsage = 2;  // the call itself is wrong; main prints the usage

struct Command {
    std::string_view name;
    std::string_view arguments; // as the usage shows them
    std::string_view summary;
    int (*run)(const std::vector<std::string>& args);
};

// Every registered command, in the order the usage lists them (by name).
const std::vector<Command>& AllCommands();

struct RegisterCommand {
    explicit RegisterCommand(const Command& command);
};

} // namespace snedaria::tools
