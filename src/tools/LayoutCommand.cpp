// snedaria-data layout: the table of every file the program reads, in markdown, as
// docs/ARCHITECTURE.md ("The data layout") shows it.
#include "tools/Commands.h"
#include "tools/DataLayoutTable.h"

#include <cstdio>

namespace snedaria::tools {
namespace {

int LayoutCommand(const std::vector<std::string>& args) {
    if (!args.empty())
        return kExitUsage;
    std::fputs(DataLayoutMarkdown().c_str(), stdout);
    return kExitOk;
}

const RegisterCommand kLayout{
    {"layout", "", "print the table of every file the program reads (markdown)", LayoutCommand}};

} // namespace
} // namespace snedaria::tools
