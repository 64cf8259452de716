#pragma once
// The data authors' check of a data folder: every file the program reads, read with the program's
// own readers, and every problem the user would run into, with the file and line where it stands.
//
// It looks at the text lines themselves (a line longer than 255 characters, a lone LF, a byte that
// is not CP1251, a file that is UTF-8), at the contents list and what each entry opens, the
// collections list, the index files, the recipe records, the article files, the slide films, the
// bar-code table, the tables of measures, and the pictures, sounds, tunes and fonts start-up needs.
#include <filesystem>
#include <string>
#include <vector>

namespace snedaria::tools {

struct DataProblem {
    std::string file; // relative to the data folder, UTF-8, folders joined with "/"
    int line = 0;     // from 1, as the program counts lines; 0 when it is about the file as a whole
    std::string text; // UTF-8
};

struct DataCheckReport {
    std::vector<DataProblem> problems; // ordered by file, then line
    int filesChecked = 0;              // distinct files read or looked at
    // What an editor would mend, though the program reads it well (EditorialCheck.h); ordered as
    // `problems`.
    std::vector<DataProblem> editorial = {};
    // Files of the data layout that the folder lacks and the program does without (a folder made
    // before them): said once each, never a problem.
    std::vector<DataProblem> notes = {};
};

// Checks the data folder. The program runs in its data folder, so the folder is the current folder
// while the check runs (names such as "db\base.dba" resolve there); the previous current folder is
// restored afterwards. Throws std::filesystem::filesystem_error when the folder cannot be entered.
DataCheckReport CheckDataFolder(const std::filesystem::path& folder);

// "FILE:LINE: text".
std::string FormatProblem(const DataProblem& problem);

// The last line of the output: how many problems in how many files, or none.
std::string FormatSummary(const DataCheckReport& report);

} // namespace snedaria::tools
