// docs/ARCHITECTURE.md shows the table of the data layout as the code has it.
#include "library/DataLayout.h"
#include "support/DataTool.h"
#include "tools/DataLayoutTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBegin = "<!-- snedaria-data layout -->\n";
constexpr const char* kEnd = "<!-- end of snedaria-data layout -->";

// The text between the markers, or what follows an absent one.
std::string DocumentedTable() {
    const fs::path doc = fs::path(SNEDARIA_FIXTURES).parent_path().parent_path() / "docs" / "ARCHITECTURE.md";
    std::ifstream in(doc, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const auto begin = text.find(kBegin);
    if (begin == std::string::npos)
        return "no table in " + doc.string();
    const auto from = begin + std::string(kBegin).size();
    return text.substr(from, text.find(kEnd, from) - from);
}

// The file names of a markdown table: the first cell of each row, in backquotes.
std::set<std::string> FileNames(const std::string& table) {
    std::set<std::string> names;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("| `", 0) == 0)
            names.insert(line.substr(3, line.find('`', 3) - 3));
    return names;
}

TEST(DataLayoutDocTest, TheDocumentListsTheFilesOfTheTable) {
    std::set<std::string> inCode;
    for (const auto& file : snedaria::layout::DataFiles())
        inCode.insert(file.name);
    EXPECT_EQ(FileNames(DocumentedTable()), inCode);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Row by row, so that a failure shows the row that differs.
TEST(DataLayoutDocTest, TheDocumentShowsTheTableAsTheToolPrintsIt) {
    const auto documented = Lines(DocumentedTable()), printed = Lines(snedaria::tools::DataLayoutMarkdown());
    for (std::size_t i = 0; i < std::min(documented.size(), printed.size()); ++i)
        ASSERT_EQ(documented[i], printed[i]) << "row " << i + 1 << " differs: paste the output of "
                                             << "\"snedaria-data layout\" into docs/ARCHITECTURE.md";
    EXPECT_EQ(documented.size(), printed.size());
}

TEST(DataLayoutDocTest, TheToolPrintsTheTable) {
    const auto run = testing_support::RunDataTool("layout", testing_support::ToolErrors::Apart);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, snedaria::tools::DataLayoutMarkdown());
    EXPECT_EQ(testing_support::RunDataTool("layout data", testing_support::ToolErrors::Discarded).status, 2);
}

} // namespace
