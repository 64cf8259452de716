// snedaria-data: checks and conversions for the people who write the cookbook's data folder.
//   snedaria-data decode-gif pizza.gif pizza.bmp
#include "core/Errors.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace {

using snedaria::tools::AllCommands;
using snedaria::tools::Command;

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: snedaria-data COMMAND ARGUMENTS\n");
    for (const Command& command : AllCommands())
        std::fprintf(to, "  %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()),
                     command.name.data(), static_cast<int>(command.arguments.size()),
                     command.arguments.data(), static_cast<int>(command.summary.size()),
                     command.summary.data());
}

} // namespace

namespace snedaria::tools {

RegisterCommand::RegisterCommand(const Command& command) {
    auto& commands = Registry();
    auto at = std::lower_bound(commands.begin(), commands.end(), command,
                               [](const Command& a, const Command& b) { return a.name < b.name; });
    commands.insert(at, command);
}

const std::vector<Command>& AllCommands() {
    return Registry();
}

} // namespace snedaria::tools

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return snedaria::tools::kExitOk;
    }
    if (argc >= 2 && std::string(argv[1]) == "--version") {
        std::printf("snedaria-data %s\n", SNEDARIA_VERSION);
        return snedaria::tools::kExitOk;
    }
    if (argc >= 2) {
        for (const Command& command : AllCommands()) {
            if (command.name != argv[1])
                continue;
            int status;
            try {
                status = command.run(std::vector<std::string>(argv + 2, argv + argc));
            } catch (const snedaria::AppError& e) {
                // A failure no command caught: named as the windows name it.
                snedaria::tools::PutError(argv[1], e);
                return snedaria::tools::kExitFailed;
            } catch (const std::bad_alloc&) {
                // A data folder can make a command want more memory than there is (a file of
                // gigabytes, a bad picture); that ends the command, not in a crash.
                std::fprintf(stderr, "snedaria-data %s: out of memory\n", argv[1]);
                return snedaria::tools::kExitFailed;
            }
            if (status == snedaria::tools::kExitUsage)
                PrintUsage(stderr);
            return status;
        }
    }
    PrintUsage(stderr);
    return snedaria::tools::kExitUsage;
}
