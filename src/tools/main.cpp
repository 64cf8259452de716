// snedaria-data: checks and conversions for the people who write the cookbook's data folder.
//   snedaria-data decode-gif pizza.gif pizza.bmp
#include "tools/Commands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using snedaria::tools::Command;

// One row a command; a new command is a new source file and a new row.
constexpr Command kCommands[] = {
    {"decode-gif", "IN.gif OUT.bmp", "write the BMP image that the picture control shows for IN.gif",
     snedaria::tools::DecodeGifCommand},
};

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: snedaria-data COMMAND ARGUMENTS\n");
    for (const Command& command : kCommands)
        std::fprintf(to, "  %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()),
                     command.name.data(), static_cast<int>(command.arguments.size()),
                     command.arguments.data(), static_cast<int>(command.summary.size()),
                     command.summary.data());
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return snedaria::tools::kExitUsage;
    }
    if (argc >= 2) {
        for (const Command& command : kCommands) {
            if (command.name != argv[1])
                continue;
            const int status = command.run(std::vector<std::string>(argv + 2, argv + argc));
            if (status == snedaria::tools::kExitUsage)
                PrintUsage(stderr);
            return status;
        }
    }
    PrintUsage(stderr);
    return snedaria::tools::kExitUsage;
}
