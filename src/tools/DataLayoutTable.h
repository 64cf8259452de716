#pragma once
// The table of the data layout (library/DataLayout.h) as the documentation shows it: one markdown
// row a file, in the table's order. The section "The data layout" of docs/ARCHITECTURE.md holds this
// text, and a test keeps the two the same; "snedaria-data layout" prints it.
#include <string>

namespace snedaria::tools {

std::string DataLayoutMarkdown();

} // namespace snedaria::tools
